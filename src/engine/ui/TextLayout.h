#pragma once

#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

class QuadSink;

/// Text broken into lines and placed in a box. Positions are measured from the middle of the box, y up.
class TextLayout {
public:
    /// A side of 0 sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    const TextStyle& Style() const { return _style; }
    Vec2 Box() const { return _box; }
    /// False once a font's fallbacks have changed since it was made.
    bool HasCurrentGlyphs() const { return _fontGeneration == Font::Generation(); }
    /// The size of the lines together.
    Vec2 Size() const { return _size; }
    int LineCount() const { return int(_lines.size()); }
    /// The font size after shrinking to fit.
    float FontSize() const { return _style.Size * _scale; }

    /// Where a caret stands before that character of the first line.
    float CaretX(size_t character) const;
    std::optional<std::string> LinkAt(Vec2 point) const;
    std::optional<Vec2> LinkPosition(std::string_view id) const;

    void Paint(QuadSink& sink, Vec2 center, Color color) const;

private:
    struct Letter {
        char32_t character;
        Fonts::Glyph glyph;
        size_t run;
        /// At full size.
        float advance;
        float x = 0;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, fontSize = 0;
        float baseline = 0;
    };
    enum class Coat { Shadow, Outline, Face };

    void Shape();
    /// False when the text overflows its box or a word had to be split.
    bool BreakLines(float scale);
    void AddLine(size_t begin, size_t end);
    void ShrinkToFit();
    void Align();
    Rect CellOf(const Letter& letter, const Line& line) const;
    void PaintCoat(QuadSink& sink, Coat coat, Vec2 origin, Color color) const;

    TextStyle _style;
    Vec2 _box, _size;
    uint64_t _fontGeneration;
    float _scale = 1;
    std::vector<TextRun> _runs;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};
