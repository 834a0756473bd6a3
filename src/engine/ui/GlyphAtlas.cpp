/*
 * Copies each picture with its margin onto the current page, left to right along shelves as high
 * as their tallest picture, and returns that page and texture part.
 */
#include "engine/ui/GlyphAtlas.h"

GlyphAtlas::Place GlyphAtlas::Add(const Bitmap& bitmap) {
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    if (bitmap.pixels.empty() || width > PageSize || height > PageSize) return {};
    // A full shelf ends before the page is tested: at `_x` 1000, a width of 30 would reach 1030,
    // so the next shelf starts below.
    if (_x + width > PageSize) {
        _y += _shelfHeight;
        _x = _shelfHeight = 0;
    }
    if (!_page || _y + height > PageSize) {
        _page = Texture::Create(PageSize, PageSize, Colors::White.WithAlpha(0));
        _x = _y = _shelfHeight = 0;
        ++_pagesBegun;
    }

    const auto pixels = _page->Edit({_x, _y, width, height});
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.pixels[row * bitmap.width], bitmap.width,
                    &pixels[(_y + Margin + row) * PageSize + _x + Margin]);
    }
    const float unit = 1.f / PageSize;
    const Rect uv{float(_x) * unit, float(_y) * unit, float(width) * unit, float(height) * unit};
    _x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {_page, uv};
}
