#pragma once

#include <map>
#include <string_view>

#include "engine/render/Texture.h"

/// How a surface is drawn: vertex colour x `Tint` x the main texture, then lit. Shared by pointer, so a change shows
/// on every renderer that uses it: `Material{.Tint = gold, .Gloss = 0.8f}.Share()`.
struct Material {
    /// The name of the texture that is drawn. Others are only kept for whoever asks for them.
    static constexpr std::string_view MainTextureName = "_MainTex";

    Color Tint;
    /// Ignores light and shadow.
    bool Unlit = false;
    /// Blends by alpha, after everything solid, and casts no shadow. A tint with alpha below 1 does the same.
    bool Transparent = false;
    bool DoubleSided = false;
    /// The strength of the sun's highlight, 0 to 1.
    float Gloss = 0.15f;
    Vec2 TextureScale{1}, TextureOffset{0};
    /// The gradient shown when this is the sky.
    Color SkyTop = Color::Hex(0x62bfff), SkyHorizon = Color::Hex(0xdff4ff), SkyGround = Color::Hex(0xffe3d1);
    std::map<std::string, TexturePtr, std::less<>> Textures;

    /// A new shared copy.
    std::shared_ptr<Material> Share() const { return std::make_shared<Material>(*this); }
    static std::shared_ptr<Material> Sky(Color top, Color horizon, Color ground);
    static std::shared_ptr<Material> Textured(TexturePtr texture, bool unlit = false);

    /// Null when there is none of that name.
    TexturePtr GetTexture(std::string_view name = MainTextureName) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    void SetMainTexture(TexturePtr texture) { SetTexture(MainTextureName, std::move(texture)); }
};

using MaterialPtr = std::shared_ptr<Material>;
