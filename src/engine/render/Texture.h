#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/Math.h"

/// A colour in bytes, not premultiplied.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Byte(float value) { return value > 0 ? uint8_t(std::min(value, 1.f) * 255 + 0.5f) : 0; }
};

/// Whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

enum class TextureFilter { Point, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture kept on the CPU. Row 0 is the bottom one, where v is 0. The renderer copies what changed when it next
/// draws the texture, and frees its copy once the texture is gone.
class Texture : public Tracked {
public:
    TextureFilter Filter = TextureFilter::Linear;
    TextureWrap Wrap = TextureWrap::Clamp;

    /// Each side is at least 1.
    Texture(int width, int height, Color32 fill = Colors::Clear);
    static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = Colors::Clear);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    /// Coordinates outside the picture read its edge, and writing there does nothing.
    Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    std::span<const Color32> Pixels() const { return _pixels; }
    /// All the pixels, row by row, for writing. Marks the given area, or everything, as changed.
    std::span<Color32> Edit(PixelRect area);
    std::span<Color32> Edit() { return Edit({0, 0, _width, _height}); }

    /// Rises with every change.
    uint64_t Version() const { return _version; }
    /// For the renderer: what changed since it last asked.
    PixelRect TakeChangedArea() const;

    /// False when the file could not be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    int _width, _height;
    std::vector<Color32> _pixels;
    uint64_t _version = 0;
    mutable PixelRect _changed;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that a camera draws into. Show it like any other; its picture lives with the renderer, so its own pixels
/// are only brought up to date by `ReadBack`.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    /// A plain copy of the picture as it is now. With no renderer it holds the last camera's background colour.
    TexturePtr ReadBack();
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;
