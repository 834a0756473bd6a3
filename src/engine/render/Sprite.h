#pragma once

#include "engine/render/Texture.h"

/// The rim of a nine-sliced sprite that does not stretch, in the texture's pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr SpriteBorder All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorder&) const = default;
};

/// A texture as images and sprite renderers show it. One pixel is one canvas unit.
struct Sprite {
    TexturePtr Picture;
    SpriteBorder Border;
    std::string Name;

    static std::shared_ptr<const Sprite> Create(TexturePtr picture, SpriteBorder border = {}, std::string name = {}) {
        return std::make_shared<const Sprite>(Sprite{std::move(picture), border, std::move(name)});
    }
    Vec2 Size() const { return Picture ? Picture->Size() : Vec2(0); }
    bool IsSliced() const { return Border != SpriteBorder{}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;
