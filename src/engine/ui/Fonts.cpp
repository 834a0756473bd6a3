#include "engine/ui/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include "base/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace {

using Bitmap = GlyphAtlas::Bitmap;

constexpr std::array FacePatterns{"Quicksand:bold", "Noto Color Emoji", "DejaVu Sans:bold", "WenQuanYi Micro Hei"};
constexpr int EmojiFace = 1;
constexpr float EmojiWidth = 1.2f;
/// Glyphs are drawn at a ladder of sizes, so that text that grows and shrinks reuses a few of them.
constexpr float StepsPerOctave = 4, SmallestSize = 8, LargestSize = 256;
/// After this many pages the cache starts afresh, which bounds its memory.
constexpr int MostPages = 6;

/// A glyph's pixels, where their bottom left corner lies from the pen, and the size of one in ems.
struct Raster {
    Bitmap bitmap;
    Vec2 origin;
    float pixelSize = 0;
};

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
    return a > 0 ? Color{r / a, g / a, b / a, a / (255 * side * side)} : Colors::White.WithAlpha(0);
}

class Library {
public:
    Library() {
        FT_Init_FreeType(&_freeType);
        FT_Stroker_New(_freeType, &_stroker);
        LocateFiles();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_freeType);
    }

    Fonts::Glyph Find(char32_t character, bool preferEmoji) {
        const auto [entry, isNew] = _glyphs.try_emplace(character * 2 + preferEmoji);
        if (isNew) entry->second = Search(character, preferEmoji);
        return entry->second;
    }

    Fonts::Picture Render(const Fonts::Glyph& glyph, float pixelsPerEm, float spread) {
        const float wanted = pixelsPerEm > SmallestSize ? std::min(pixelsPerEm, LargestSize) : SmallestSize;
        const int size = int(std::round(std::exp2(std::ceil(std::log2(wanted) * StepsPerOctave) / StepsPerOctave)));
        const int spreadQuarters = glyph.isEmoji ? 0 : int(std::round(spread * float(size) * 4));
        if (_atlas.PagesBegun() > MostPages) {
            _atlas = {};
            _pictures.clear();
        }
        const auto [entry, isNew] = _pictures.try_emplace({glyph.face, glyph.index, size, spreadQuarters});
        if (FT_Face face = isNew ? Open(glyph.face) : nullptr) {
            entry->second = Store(glyph.isEmoji ? DrawEmoji(face, glyph.index, size)
                                                : DrawOutline(face, glyph.index, size, spreadQuarters));
        }
        return entry->second;
    }

private:
    struct Face {
        std::string path;
        FT_Face handle = nullptr;
    };

    void LocateFiles() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return;
        for (size_t i = 0; i < _faces.size(); ++i) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FacePatterns[i]));
            FcDefaultSubstitute(pattern);
            FcResult result;
            if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
                FcChar8* path = nullptr;
                if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
                    _faces[i].path = reinterpret_cast<const char*>(path);
                }
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
        }
        FcConfigDestroy(config);
        if (_faces.front().path.empty()) Log::Trouble("No font is installed, so no text can be shown.");
    }

    FT_Face Open(int index) {
        Face& face = _faces[index];
        if (face.handle || face.path.empty()) return face.handle;
        if (FT_New_Face(_freeType, face.path.c_str(), 0, &face.handle) != 0) {
            Log::Trouble("Cannot read the font " + face.path);
            face = {};
        }
        return face.handle;
    }

    Fonts::Glyph Search(char32_t character, bool preferEmoji) {
        const auto indexIn = [&](int face) { return Open(face) ? FT_Get_Char_Index(Open(face), character) : 0; };
        if (preferEmoji && indexIn(EmojiFace)) return Describe(EmojiFace, indexIn(EmojiFace));
        for (int face = 0; face < std::ssize(_faces); ++face) {
            if (const uint32_t index = indexIn(face)) return Describe(face, index);
        }
        return Open(0) ? Describe(0, 0) : Fonts::Glyph{};
    }

    Fonts::Glyph Describe(int faceIndex, uint32_t index) {
        FT_Face face = Open(faceIndex);
        if (!FT_IS_SCALABLE(face)) return {faceIndex, index, EmojiWidth, true};
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {faceIndex, index, float(advance) / float(face->units_per_EM)};
    }

    Raster DrawOutline(FT_Face face, uint32_t index, int size, int spreadQuarters) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (spreadQuarters > 0) {
            FT_Stroker_Set(_stroker, spreadQuarters * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&glyph, _stroker, false, true);
        }
        Raster raster;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
            raster = {FromCoverage(drawn.bitmap), Vec2(drawn.left, drawn.top - int(drawn.bitmap.rows)),
                      1.f / float(size)};
        }
        FT_Done_Glyph(glyph);
        return raster;
    }

    /// The emoji font holds pictures of one size, which are scaled down here and centred on the line.
    static Raster DrawEmoji(FT_Face face, uint32_t index, int size) {
        if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
        const FT_Bitmap& source = face->glyph->bitmap;
        if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0) return {};

        const int width = std::min(int(std::ceil(float(size) * EmojiWidth)), int(source.width));
        const float step = float(source.width) / float(width), pixelSize = EmojiWidth / float(width);
        Bitmap bitmap{width, int(std::ceil(float(source.rows) / step))};
        for (int y = bitmap.height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) bitmap.pixels.push_back(MeanColor(source, Vec2(x, y) * step, step));
        }
        const float bottom = (Fonts::Ascent - Fonts::Descent) / 2 / pixelSize - float(bitmap.height) / 2;
        return {std::move(bitmap), {0, bottom}, pixelSize};
    }

    Fonts::Picture Store(const Raster& raster) {
        const GlyphAtlas::Place place = _atlas.Add(raster.bitmap);
        const Vec2 min = (raster.origin - float(GlyphAtlas::Margin)) * raster.pixelSize;
        const Vec2 size = place.uv.Size() * float(GlyphAtlas::PageSize) * raster.pixelSize;
        return {place.page, {min.x, min.y, size.x, size.y}, place.uv};
    }

    FT_Library _freeType = nullptr;
    FT_Stroker _stroker = nullptr;
    std::array<Face, FacePatterns.size()> _faces;
    std::unordered_map<uint32_t, Fonts::Glyph> _glyphs;
    std::map<std::tuple<int, uint32_t, int, int>, Fonts::Picture> _pictures;
    GlyphAtlas _atlas;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

Fonts::Glyph Fonts::Find(char32_t character, bool preferEmoji) {
    return TheLibrary().Find(character, preferEmoji);
}

Fonts::Picture Fonts::Render(const Glyph& glyph, float pixelsPerEm, float spread) {
    return TheLibrary().Render(glyph, pixelsPerEm, spread);
}
