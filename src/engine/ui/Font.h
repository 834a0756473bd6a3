#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Font;
using FontPtr = std::shared_ptr<Font>;

/// A typeface, named as Fontconfig names one, and the fonts that stand in for it, in order, for the characters it
/// lacks. The fallback list belongs to the font, so every label set in it gains what is added. After every font's
/// own list comes the engine's last resort, a Chinese face, so that no label shows Chinese as boxes.
class Font {
public:
    explicit Font(std::string face) : _face(std::move(face)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Face() const { return _face; }
    const std::vector<FontPtr>& FallbackFonts() const { return _fallbackFonts; }
    /// Searched after those already there. Text that was laid out before is laid out again.
    void AddFallbackFont(FontPtr font);

    /// What a label that has no font of its own is set in: the game's typeface, falling back on colour emoji and
    /// DejaVu Sans.
    static const FontPtr& Default();
    /// The font of the resource at that path, a text file that holds the name of its face. Every load of one path
    /// gives the same font; null when there is no such resource.
    static FontPtr Load(std::string_view path);
    /// Counts the changes to fallback lists, so that text laid out before one knows to look its glyphs up again.
    static uint64_t Generation();

private:
    std::string _face;
    std::vector<FontPtr> _fallbackFonts;
};
