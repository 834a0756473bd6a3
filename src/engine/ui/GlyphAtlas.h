#pragma once

#include "engine/render/Texture.h"

/// Packs small pictures onto shared pages, shelf by shelf.
class GlyphAtlas {
public:
    /// Rows from the bottom.
    struct Bitmap {
        int width = 0, height = 0;
        std::vector<Color32> pixels;
    };
    struct Place {
        TexturePtr page;
        /// Includes `Margin` clear pixels on each side, so that edges fade out instead of being cut.
        Rect uv;
    };
    static constexpr int PageSize = 1024, Margin = 1;

    /// No page when the bitmap is empty or larger than one.
    Place Add(const Bitmap& bitmap);
    int PagesBegun() const { return _pagesBegun; }

private:
    TexturePtr _page;
    int _x = 0, _y = 0, _shelfHeight = 0, _pagesBegun = 0;
};
