/*
 * Finds the glyph that shows a character in a font and draws it into a shared atlas at a limited
 * set of sizes. A lookup turns the font into a chain of faces, asks each in turn through FreeType,
 * and yields a face number and glyph index; rendering takes that pair, rasterises it once per size
 * and spread, and hands back the stored picture. One `Library`, built on first use, holds the
 * FreeType and Fontconfig handles, the faces and the caches. Fonts themselves hold only a name and
 * a fallback list, and announce changes through a shared counter that makes the lookup caches
 * start over.
 */
#include "engine/ui/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Resources.h"
#include "engine/ui/GlyphAtlas.h"

namespace {

// Raised when a fallback is added and when a font is destroyed. `Library::Find` compares it with
// the value it last saw.
uint64_t FontGeneration = 0;

using Bitmap = GlyphAtlas::Bitmap;

constexpr const char *TypefacePattern = "Quicksand:bold", *EmojiPattern = "Noto Color Emoji",
                     *LastResortPattern = "WenQuanYi Micro Hei";
constexpr std::array DefaultFallbackPatterns{EmojiPattern, "DejaVu Sans:bold"};
// In ems, both the advance of an emoji and the width its picture is scaled to, so the two agree.
constexpr float EmojiWidth = 1.2f;
/// Glyphs are drawn at a ladder of sizes, so that text that grows and shrinks reuses a few of them.
constexpr float StepsPerOctave = 4, SmallestSize = 8, LargestSize = 256;
/// After this many pages the cache starts afresh, which bounds its memory.
constexpr int MostPages = 6;

/// A glyph's pixels, where their bottom left corner lies from the pen, and the size of one in ems.
struct Raster {
    Bitmap bitmap;
    // In bitmap pixels, not ems; `Store` converts it with `pixelSize`.
    Vec2 origin;
    float pixelSize = 0;
};

// Coverage becomes the alpha of white pixels, so that a tint can colour them. Rows are read from
// the last to the first because FreeType's start at the top and a `Bitmap`'s at the bottom. They
// are stepped by `pitch`, which may exceed the width.
Bitmap FromCoverage(const FT_Bitmap& source) {
    Bitmap bitmap{int(source.width), int(source.rows)};
    bitmap.pixels.reserve(size_t(source.width) * source.rows);
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels.emplace_back(255, 255, 255, source.buffer[y * source.pitch + x]);
    }
    return bitmap;
}

/// The mean of the premultiplied BGRA pixels under a square, counted from the top left.
Color32 MeanColor(const FT_Bitmap& source, Vec2 from, float side) {
    // The length that a pixel and the square share along one axis. A square from 1.5 with side 2
    // takes 0.5 of pixel 1, all of pixel 2 and 0.5 of pixel 3.
    const auto overlap = [&](int pixel, float start) {
        return std::min(float(pixel + 1), start + side) - std::max(float(pixel), start);
    };
    float b = 0, g = 0, r = 0, a = 0;
    for (int y = int(from.y); y < int(source.rows) && float(y) < from.y + side; ++y) {
        for (int x = int(from.x); x < int(source.width) && float(x) < from.x + side; ++x) {
            const uint8_t* pixel = source.buffer + y * source.pitch + x * 4;
            const float weight = overlap(x, from.x) * overlap(y, from.y);
            b += pixel[0] * weight, g += pixel[1] * weight, r += pixel[2] * weight, a += pixel[3] * weight;
        }
    }
    // Dividing by the summed alpha undoes the premultiplication: red 128 with alpha 128 gives full
    // red at about half opacity. Alpha is averaged over the whole square, so any part beyond the
    // picture's edge counts as transparent.
    return a > 0 ? Color{r / a, g / a, b / a, a / (255 * side * side)} : Colors::White.WithAlpha(0);
}

class Library {
public:
    Library() {
        FT_Init_FreeType(&_freeType);
        FT_Stroker_New(_freeType, &_stroker);
        // Must come before the first `FaceOf`, which finds nothing without a configuration.
        _config = FcInitLoadConfigAndFonts();
        if (FaceOf(TypefacePattern) < 0) Log::Trouble("No font is installed, so no text can be shown.");
        _emojiFace = FaceOf(EmojiPattern);
        _lastResortFace = FaceOf(LastResortPattern);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (_config) FcConfigDestroy(_config);
        // The stroker belongs to the FreeType library and goes first. Closing the library also
        // closes the faces opened from it.
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_freeType);
    }

    Fonts::Glyph Find(char32_t character, bool preferEmoji, const Font& font) {
        // Checked before the lookup, since a new font may sit at the address of one that is gone.
        // Pictures stay, because their keys hold face numbers and no font.
        if (_generation != Font::Generation()) {
            _generation = Font::Generation();
            _chains.clear();
            _glyphs.clear();
        }
        // The lowest bit of the key carries the emoji preference: character 65 is kept under 130,
        // or 131 when emoji is preferred.
        const auto [entry, isNew] = _glyphs.try_emplace({&font, character * 2 + preferEmoji});
        if (isNew) entry->second = Search(character, preferEmoji, ChainOf(font));
        return entry->second;
    }

    Fonts::Picture Render(const Fonts::Glyph& glyph, float pixelsPerEm, float spread) {
        // Written so that a NaN also ends up at the smallest size.
        const float wanted = pixelsPerEm > SmallestSize ? std::min(pixelsPerEm, LargestSize) : SmallestSize;
        // Rounds up to the next quarter octave: 44 has a logarithm of 5.46, which goes up to 5.5
        // and gives 45 pixels.
        const int size = int(std::round(std::exp2(std::ceil(std::log2(wanted) * StepsPerOctave) / StepsPerOctave)));
        // Ems become quarter pixels, so nearly equal spreads share a picture: 0.05 at size 45
        // gives 9, or 2.25 pixels. Emoji take no outline and so have one entry per size.
        const int spreadQuarters = glyph.isEmoji ? 0 : int(std::round(spread * float(size) * 4));
        // Pictures point into the atlas, so both are emptied together, and before the new entry is
        // made, which would otherwise be erased.
        if (_atlas.PagesBegun() > MostPages) {
            _atlas = {};
            _pictures.clear();
        }
        const auto [entry, isNew] = _pictures.try_emplace({glyph.face, glyph.index, size, spreadQuarters});
        // If the face cannot be opened, the empty picture stays in the cache and is not tried
        // again.
        if (FT_Face face = isNew ? Open(glyph.face) : nullptr) {
            entry->second = Store(glyph.isEmoji ? DrawEmoji(face, glyph.index, size)
                                                : DrawOutline(face, glyph.index, size, spreadQuarters));
        }
        return entry->second;
    }

private:
    // `handle` is null until `Open` first needs the file. An empty path marks a file that could
    // not be read.
    struct Face {
        std::string path;
        FT_Face handle = nullptr;
    };

    /// Whether the match is of a family that the pattern names, or the pattern names none.
    static bool IsOfFamily(FcPattern* wanted, FcPattern* match) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(wanted, FC_FAMILY, 0, &family) != FcResultMatch) return true;
        FcChar8* found = nullptr;
        // A match can carry several family names, so each is compared. Fontconfig offers its
        // nearest font when the wanted one is absent, which is why the name needs checking at all.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
            if (FcStrCmpIgnoreCase(family, found) == 0) return true;
        }
        return false;
    }

    /// The face that Fontconfig matches to the pattern, or -1. Patterns that match one file share its face.
    int FaceOf(const std::string& pattern) {
        // The entry starts as -1, so a failed search is remembered and its warning is logged only
        // once.
        const auto [known, isNew] = _faceOfPattern.try_emplace(pattern, -1);
        if (!isNew || !_config) return known->second;
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
        if (!wanted) return -1;
        FcDefaultSubstitute(wanted);
        FcResult result;
        std::string path;
        if (FcPattern* match = FcFontMatch(_config, wanted, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
                path = reinterpret_cast<const char*>(file);
            FcChar8* standIn = nullptr;
            if (!path.empty() && !IsOfFamily(wanted, match) &&
                FcPatternGetString(match, FC_FAMILY, 0, &standIn) == FcResultMatch) {
                Log::Warning(fmt::format("No font \"{}\" is installed, so {} stands in for it", pattern,
                                         reinterpret_cast<const char*>(standIn)));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
        if (path.empty()) return -1;
        // The number given to a new file is the index at which the next line stores it; the two
        // must stay together.
        const auto [face, isNewFile] = _faceOfPath.try_emplace(path, int(_faces.size()));
        if (isNewFile) _faces.push_back({path});
        return known->second = face->second;
    }

    /// The faces to look in, in order: the font's, its fallbacks' with theirs, then the last resort.
    const std::vector<int>& ChainOf(const Font& font) {
        const auto [entry, isNew] = _chains.try_emplace(&font);
        if (!isNew) return entry->second;
        std::vector<int>& chain = entry->second;
        // Ends the walk when fonts fall back on each other in a circle.
        std::vector<const Font*> seen;
        const auto add = [&](int face) {
            if (face >= 0 && std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
        };
        // Goes depth first: if A falls back on B and C, and B on D, the order is A, B, D, C.
        const auto walk = [&](const auto& self, const Font& each) -> void {
            if (std::find(seen.begin(), seen.end(), &each) != seen.end()) return;
            seen.push_back(&each);
            add(FaceOf(each.Face()));
            for (const FontPtr& fallback : each.FallbackFonts()) {
                if (fallback) self(self, *fallback);
            }
        };
        walk(walk, font);
        add(_lastResortFace);
        return chain;
    }

    FT_Face Open(int index) {
        if (index < 0) return nullptr;
        Face& face = _faces[size_t(index)];
        if (face.handle || face.path.empty()) return face.handle;
        if (FT_New_Face(_freeType, face.path.c_str(), 0, &face.handle) != 0) {
            Log::Trouble("Cannot read the font " + face.path);
            // Clearing the path keeps later calls from trying the file, and logging the trouble,
            // again.
            face = {};
        }
        return face.handle;
    }

    Fonts::Glyph Search(char32_t character, bool preferEmoji, const std::vector<int>& chain) {
        const auto indexIn = [&](int face) { return Open(face) ? FT_Get_Char_Index(Open(face), character) : 0; };
        // Goes ahead of the chain, so the emoji wins even where the typeface has the character
        // too.
        if (preferEmoji && indexIn(_emojiFace)) return Describe(_emojiFace, indexIn(_emojiFace));
        for (const int face : chain) {
            if (const uint32_t index = indexIn(face)) return Describe(face, index);
        }
        // Index 0 is a face's own sign for a missing character, here taken from the first face of
        // the chain.
        return !chain.empty() && Open(chain.front()) ? Describe(chain.front(), 0) : Fonts::Glyph{};
    }

    // The face must be one that opens, which `Search` checks first. A face without scalable
    // outlines is treated as colour pictures.
    Fonts::Glyph Describe(int faceIndex, uint32_t index) {
        FT_Face face = Open(faceIndex);
        if (!FT_IS_SCALABLE(face)) return {faceIndex, index, EmojiWidth, true};
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // The advance was loaded in font units, so it holds for every size: 600 units of 1000 are
        // 0.6 em.
        return {faceIndex, index, float(advance) / float(face->units_per_EM)};
    }

    Raster DrawOutline(FT_Face face, uint32_t index, int size, int spreadQuarters) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (spreadQuarters > 0) {
            // The radius is in 64ths of a pixel, so a quarter pixel is 16: 9 quarters make 144, or
            // 2.25 pixels.
            FT_Stroker_Set(_stroker, spreadQuarters * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph with its outer border, which fills as a solid, grown letter
            // instead of a hollow line.
            FT_Glyph_StrokeBorder(&glyph, _stroker, false, true);
        }
        Raster raster;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
            // The bottom edge is the top less the rows: 30 and 38 give -8, below the baseline. The
            // cast keeps the unsigned row count from wrapping the result.
            raster = {FromCoverage(drawn.bitmap), Vec2(drawn.left, drawn.top - int(drawn.bitmap.rows)),
                      1.f / float(size)};
        }
        // Needed whether or not the conversion worked: on success it replaced the glyph, on
        // failure it left the old one.
        FT_Done_Glyph(glyph);
        return raster;
    }

    /// The emoji font holds pictures of one size, which are scaled down here and centred on the line.
    static Raster DrawEmoji(FT_Face face, uint32_t index, int size) {
        if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
        const FT_Bitmap& source = face->glyph->bitmap;
        if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0) return {};

        // Capped at the source's width, so pictures are never enlarged. At size 32 the width is
        // 39; a source 78 wide then has a step of 2.
        const int width = std::min(int(std::ceil(float(size) * EmojiWidth)), int(source.width));
        const float step = float(source.width) / float(width), pixelSize = EmojiWidth / float(width);
        Bitmap bitmap{width, int(std::ceil(float(source.rows) / step))};
        for (int y = bitmap.height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) bitmap.pixels.push_back(MeanColor(source, Vec2(x, y) * step, step));
        }
        // The line's middle lies 0.375 em above the baseline. With 39 pixels to 1.2 em that is
        // 12.2 pixels, so a picture 39 high starts 7.3 below the baseline.
        const float bottom = (Fonts::Ascent - Fonts::Descent) / 2 / pixelSize - float(bitmap.height) / 2;
        return {std::move(bitmap), {0, bottom}, pixelSize};
    }

    Fonts::Picture Store(const Raster& raster) {
        const GlyphAtlas::Place place = _atlas.Add(raster.bitmap);
        // The bounds take in the atlas margin around the bitmap, to match the area that `uv`
        // covers.
        const Vec2 min = (raster.origin - float(GlyphAtlas::Margin)) * raster.pixelSize;
        const Vec2 size = place.uv.Size() * float(GlyphAtlas::PageSize) * raster.pixelSize;
        return {place.page, {min.x, min.y, size.x, size.y}, place.uv};
    }

    FT_Library _freeType = nullptr;
    FT_Stroker _stroker = nullptr;
    FcConfig* _config = nullptr;
    std::vector<Face> _faces;
    std::unordered_map<std::string, int> _faceOfPattern, _faceOfPath;
    int _emojiFace = -1, _lastResortFace = -1;
    /// Kept by font until any font's fallbacks change or a font goes, so that an address is never taken for another.
    uint64_t _generation = 0;
    std::unordered_map<const Font*, std::vector<int>> _chains;
    std::map<std::pair<const Font*, uint32_t>, Fonts::Glyph> _glyphs;
    std::map<std::tuple<int, uint32_t, int, int>, Fonts::Picture> _pictures;
    GlyphAtlas _atlas;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

Fonts::Glyph Fonts::Find(char32_t character, bool preferEmoji, const Font* font) {
    return TheLibrary().Find(character, preferEmoji, font ? *font : *Font::Default());
}

Fonts::Picture Fonts::Render(const Glyph& glyph, float pixelsPerEm, float spread) {
    return TheLibrary().Render(glyph, pixelsPerEm, spread);
}

Font::~Font() {
    ++FontGeneration;
}

void Font::AddFallbackFont(FontPtr font) {
    _fallbackFonts.push_back(std::move(font));
    ++FontGeneration;
}

const FontPtr& Font::Default() {
    static const FontPtr font = [] {
        auto typeface = std::make_shared<Font>(TypefacePattern);
        // The order counts: a character that the typeface lacks is sought among the emoji before
        // DejaVu Sans.
        for (const char* fallback : DefaultFallbackPatterns)
            typeface->AddFallbackFont(std::make_shared<Font>(fallback));
        return typeface;
    }();
    return font;
}

FontPtr Font::Load(std::string_view path) {
    // Holds its fonts until the program ends. The transparent comparison lets a `string_view` be
    // looked up without building a string.
    static std::map<std::string, FontPtr, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    const std::string text = Resources::LoadText(path).value_or("");
    const std::string_view face = Strings::Trim(text);
    // A blank file counts as missing too. Nothing is remembered for a failure, so the next call
    // reads the path again.
    if (face.empty()) return nullptr;
    return loaded[std::string(path)] = std::make_shared<Font>(std::string(face));
}

uint64_t Font::Generation() {
    return FontGeneration;
}
