#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

/// The faces of the fonts, found through Fontconfig. Each font file is opened when a character first needs it, and each
/// glyph is drawn into an atlas when it is first shown at a size. Lengths are in ems.
namespace Fonts {

inline constexpr float Ascent = 1, Descent = 0.25f;

struct Glyph {
    int face = 0;
    uint32_t index = 0;
    float advance = 0;
    /// A colour picture, which takes no tint and no outline.
    bool isEmoji = false;
};

/// Looked for in the font, its fallbacks and then the last resort; a null font is the default one.
Glyph Find(char32_t character, bool preferEmoji = false, const Font* font = nullptr);

struct Picture {
    /// Null for a glyph that leaves no mark.
    TexturePtr texture;
    /// Measured from the pen on the baseline.
    Rect bounds;
    Rect uv;
};

/// The glyph for showing at about that many pixels per em, grown all round by `spread`.
Picture Render(const Glyph& glyph, float pixelsPerEm, float spread = 0);

}  // namespace Fonts
