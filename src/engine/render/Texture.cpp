/*
 * Keeps pixels in one array, bottom row first, and tracks what has changed. Writes go through
 * `Edit`, which widens the pending area and raises the version; `TakeChangedArea` hands that area
 * over and empties it. A render texture's pixels are first fetched from the backend, if there is
 * one, and then copied into a plain texture.
 */
#include "engine/render/Texture.h"

#include <cairo.h>

#include <utility>

#include "engine/render/Graphics.h"

// `_pixels` is sized from the clamped members, so they must stay declared before it.
Texture::Texture(int width, int height, Color32 fill)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _pixels(size_t(_width) * size_t(_height), fill) {}

TexturePtr Texture::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

Color32 Texture::Pixel(int x, int y) const {
    return _pixels[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) Edit({x, y, 1, 1})[y * _width + x] = color;
}

void Texture::Fill(Color32 color) {
    std::ranges::fill(Edit(), color);
}

std::span<Color32> Texture::Edit(PixelRect area) {
    // An empty pending area must not join the union, or its zero corner would stretch the result
    // to the origin.
    const PixelRect old = _changed.Empty() ? area : _changed;
    const int left = std::max(std::min(old.x, area.x), 0), bottom = std::max(std::min(old.y, area.y), 0);
    const int right = std::min(std::max(old.x + old.width, area.x + area.width), _width);
    const int top = std::min(std::max(old.y + old.height, area.y + area.height), _height);
    // Marking (2, 3) and then (5, 1), one pixel each, leaves x 2, y 1, width 4, height 3.
    _changed = {left, bottom, right - left, top - bottom};
    ++_version;
    return _pixels;
}

PixelRect Texture::TakeChangedArea() const {
    // Taking the area resets it, so a second caller gets an empty one until the next edit.
    return std::exchange(_changed, {});
}

bool Texture::SavePng(const std::string& path) const {
    std::vector<uint32_t> rows;
    // Cairo wants the top row first and colours premultiplied: red 255 at alpha 128 is stored as
    // 128.
    for (int y = _height - 1; y >= 0; --y) {
        for (const Color32 c : Pixels().subspan(size_t(y) * _width, _width)) {
            rows.push_back(uint32_t(c.a) << 24 | (c.r * c.a / 255) << 16 | (c.g * c.a / 255) << 8 | c.b * c.a / 255);
        }
    }
    // The surface borrows the memory of `rows`, which must stay alive and unresized until the
    // surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(rows.data()),
                                                                   CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return saved;
}

RenderTexturePtr RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

TexturePtr RenderTexture::ReadBack() {
    if (RenderBackend* backend = Graphics::Backend()) backend->ReadBack(*this);
    const TexturePtr copy = Texture::Create(Width(), Height());
    std::ranges::copy(Pixels(), copy->Edit().begin());
    return copy;
}
