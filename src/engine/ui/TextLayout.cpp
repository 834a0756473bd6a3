/*
 * Lays out text in stages that must run in order: ParseRichText gives runs, Shape turns them into
 * letters, BreakLines cuts those into lines, and Align moves the lines to their place in the box.
 * Letters keep their full-size advance and _scale is applied on reading, so ShrinkToFit can break
 * the same letters again at other sizes without shaping them anew. Painting and lookups then just
 * read the finished letters and lines.
 */
#include "engine/ui/TextLayout.h"

#include <utility>

#include "engine/ui/QuadSink.h"

namespace {

constexpr char32_t EmojiSelector = 0xfe0f, Joiner = 0x200d;
constexpr float LineHeight = Fonts::Ascent + Fonts::Descent;
// In ems.
constexpr float BoldSpread = 0.018f, ItalicSlant = 0.2f, RuleThickness = 0.08f;
constexpr float StrikethroughHeight = 0.28f, UnderlineHeight = -0.14f;
/// Keeps a text that was sized to its own preferred size from wrapping or shrinking over a rounding error.
constexpr float Slack = 1.0005f;

/// Selectors, skin tones and the like. Emoji sequences are not composed: each shows as its first emoji.
bool IsInvisible(char32_t c) {
    return (c < U' ' && c != U'\n' && c != U'\t') || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) ||
           (c >= 0x1f3fb && c <= 0x1f3ff);
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n';
}

/// Ideographs and emoji need no blank between them for a line to end there.
bool MayEndLine(char32_t c) {
    return IsBlank(c) || c == U'-' || c >= 0x2e80;
}

void PaintGlyph(QuadSink& sink, const Fonts::Picture& picture, Vec2 pen, float size, float slant, Color color) {
    if (!picture.texture) return;
    const auto corner = [&](Vec2 at) {
        const Vec2 point = picture.bounds.Min() + picture.bounds.Size() * at;
        // Bounds are in ems from the pen. The slant shears by height, so with 0.2 a point half an
        // em up moves a tenth of an em right, while the baseline stays.
        return QuadSink::Corner{pen + Vec2(point.x + point.y * slant, point.y) * size,
                                picture.uv.Min() + picture.uv.Size() * at};
    };
    sink.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, color, picture.texture);
}

}  // namespace

// The font generation is noted before Shape looks up glyphs, so a change during shaping leaves the
// layout marked as out of date.
TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style), _box(box), _fontGeneration(Font::Generation()), _runs(ParseRichText(text, style)) {
    Shape();
    if (!BreakLines(1) && style.MinSize > 0 && style.MinSize < style.Size) ShrinkToFit();
    Align();
}

void TextLayout::Shape() {
    for (size_t index = 0; index < _runs.size(); ++index) {
        const TextRun& run = _runs[index];
        for (size_t i = 0; i < run.text.size(); ++i) {
            const char32_t character = run.text[i];
            // Whatever follows a joiner within the run is dropped, which leaves the first emoji of
            // a sequence.
            if (IsInvisible(character) || (i > 0 && run.text[i - 1] == Joiner)) continue;
            const bool asEmoji = i + 1 < run.text.size() && run.text[i + 1] == EmojiSelector;
            const Fonts::Glyph glyph = Fonts::Find(IsBlank(character) ? U' ' : character, asEmoji, _style.Font.get());
            // A tab is four spaces wide. Bold spreads a glyph on both sides, hence twice.
            const float ems = glyph.advance * (character == U'\t' ? 4.f : 1.f) + (run.bold ? 2 * BoldSpread : 0);
            _letters.push_back({character, glyph, index, ems * run.size});
        }
    }
}

// Fills lines greedily. With unit-wide letters in a box of 5, "ab cdefghi" overflows at e, so the
// line ends after the blank and c, d carry over as wordWidth 2. At h the word itself began the
// line, so it is split: "ab ", "cdefg", "hi".
bool TextLayout::BreakLines(float scale) {
    _scale = scale;
    _lines.clear();
    _size = {};
    const bool wraps = _style.Wrap && _box.x > 0;
    bool splitWord = false;
    size_t begin = 0, wordBegin = 0;
    float width = 0, wordWidth = 0;
    for (size_t i = 0; i < _letters.size(); ++i) {
        const char32_t character = _letters[i].character;
        const float advance = _letters[i].advance * scale;
        // Needing i > begin leaves at least one letter on each line, so a letter wider than the
        // box cannot loop forever. Blanks never cause a break and may hang over the edge.
        while (wraps && i > begin && !IsBlank(character) && width + advance > _box.x * Slack) {
            if (wordBegin == begin) {
                splitWord = true;
                wordBegin = i;
                wordWidth = 0;
            }
            AddLine(std::exchange(begin, wordBegin), wordBegin);
            width = wordWidth;
        }
        width += advance;
        wordWidth += advance;
        if (MayEndLine(character)) {
            wordBegin = i + 1;
            wordWidth = 0;
        }
        if (character == U'\n') {
            AddLine(std::exchange(begin, i + 1), i);
            width = 0;
        }
    }
    // Runs even for empty text, so there is always a first line, which CaretX relies on. A final
    // newline yields an empty last line.
    AddLine(begin, _letters.size());
    const auto fits = [&](int axis) { return _box[axis] <= 0 || _size[axis] <= _box[axis] * Slack; };
    return !splitWord && fits(0) && fits(1);
}

void TextLayout::AddLine(size_t begin, size_t end) {
    // An empty line has no letters to take a height from, so it uses the style's own size.
    Line line{begin, end, 0, begin == end ? FontSize() : 0};
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
        Letter& letter = _letters[i];
        letter.x = x;
        x += letter.advance * _scale;
        // Trailing blanks do not count towards the width, which keeps them out of alignment and
        // fitting.
        if (!IsBlank(letter.character)) line.width = x;
        line.fontSize = std::max(line.fontSize, _runs[letter.run].size * _scale);
    }
    const float gap = _lines.empty() ? 0 : (_style.LineSpacing - 1) * LineHeight * line.fontSize;
    // Baselines go down from 0 at the top of the text until Align shifts them. A LineSpacing of 1
    // adds no gap, 1.5 half a line height.
    line.baseline = -(_size.y + gap + Fonts::Ascent * line.fontSize);
    _size = {std::max(_size.x, line.width), -line.baseline + Fonts::Descent * line.fontSize};
    _lines.push_back(line);
}

void TextLayout::ShrinkToFit() {
    // Halves the interval eight times; from 48 down to 16 that leaves 32 / 256, or 0.125 units. If
    // nothing fits, the minimum size stands.
    float fitting = _style.MinSize / _style.Size, tooLarge = 1;
    for (int step = 0; step < 8; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (BreakLines(middle) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are made again at the one kept.
    BreakLines(fitting);
}

void TextLayout::Align() {
    // Drops lines from the bottom but keeps at least one. Letters of dropped lines stay in
    // _letters, so later code must go through _lines.
    while (_style.Truncate && _box.y > 0 && _lines.size() > 1 && _size.y > _box.y * Slack) {
        _lines.pop_back();
        _size.y = Fonts::Descent * _lines.back().fontSize - _lines.back().baseline;
    }
    const Vec2 factors = AlignmentFactors(_style.Align);
    // With a box 100 high, text 40 high and a factor of 0.5, the top is 50 - 30 = 20, and the text
    // spans 20 to -20. A box side of 0 aligns around the origin.
    const float top = _box.y / 2 - (_box.y - _size.y) * factors.y;
    for (Line& line : _lines) {
        line.baseline += top;
        const float left = (_box.x - line.width) * factors.x - _box.x / 2;
        for (size_t i = line.begin; i < line.end; ++i) _letters[i].x += left;
    }
}

float TextLayout::CaretX(size_t character) const {
    const Line& line = _lines.front();
    // No letters to measure from, so the caret stands where alignment would put them: at -100 for
    // a factor of 0 in a box 200 wide.
    if (line.end == 0) return _box.x * (AlignmentFactors(_style.Align).x - 0.5f);
    return character < line.end ? _letters[character].x : CellOf(_letters[line.end - 1], line).Max().x;
}

// The cell takes the height of the whole line, so small letters beside large ones are as easy to
// hit.
Rect TextLayout::CellOf(const Letter& letter, const Line& line) const {
    return {letter.x, line.baseline - Fonts::Descent * line.fontSize, letter.advance * _scale,
            LineHeight * line.fontSize};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : _lines) {
        for (size_t i = line.begin; i < line.end; ++i) {
            // The first cell that contains the point decides, even if its run has no link.
            if (CellOf(_letters[i], line).Contains(point)) return _runs[_letters[i].run].link;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> TextLayout::LinkPosition(std::string_view id) const {
    for (const Line& line : _lines) {
        for (size_t i = line.begin; i < line.end; ++i) {
            // Answers with the middle of the link's first letter still in a line; a link lost to
            // truncation is not found.
            if (_runs[_letters[i].run].link == id) return CellOf(_letters[i], line).Center();
        }
    }
    return std::nullopt;
}

void TextLayout::Paint(QuadSink& sink, Vec2 center, Color color) const {
    if (color.a <= 0) return;
    // What lies under the face fades faster than it, or it would show through and darken half-faded text.
    const Color under = Colors::White.WithAlpha(color.a * color.a);
    // Coats go from back to front, so the face must come last. At a text alpha of 0.5 those
    // beneath get 0.25.
    if (_style.ShadowColor.a > 0) {
        PaintCoat(sink, Coat::Shadow, center + _style.ShadowOffset * _scale, _style.ShadowColor * under);
    }
    if (_style.OutlineWidth > 0) PaintCoat(sink, Coat::Outline, center, _style.OutlineColor * under);
    PaintCoat(sink, Coat::Face, center, color);
}

void TextLayout::PaintCoat(QuadSink& sink, Coat coat, Vec2 origin, Color color) const {
    const float pixelsPerUnit = sink.PixelsPerUnit();
    // Written this way round so that NaN is turned away too.
    if (!(pixelsPerUnit > 0)) return;
    const float outline = coat == Coat::Face ? 0 : _style.OutlineWidth * _scale;
    for (const Line& line : _lines) {
        const float baseline = origin.y + line.baseline;
        if (!sink.MayShow(baseline - line.fontSize, baseline + 2 * line.fontSize)) continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = _letters[i];
            const TextRun& run = _runs[letter.run];
            const float size = run.size * _scale;
            if (size <= 0 || (letter.glyph.isEmoji && coat != Coat::Face)) continue;

            // A run's colour replaces the text's on the face and takes over its alpha; shadow and
            // outline keep their own colour.
            Color tint = coat == Coat::Face && run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
            if (letter.glyph.isEmoji) tint = Colors::White.WithAlpha(tint.a);
            const Vec2 pen(origin.x + letter.x, baseline);
            if (!IsBlank(letter.character)) {
                // Spread is in ems: an outline of 2.4 at size 48 gives 0.05. The shadow uses it
                // too, so it matches the outlined letter.
                const float spread = std::min(outline / size, 0.5f) + (run.bold ? BoldSpread : 0);
                PaintGlyph(sink, Fonts::Render(letter.glyph, size * pixelsPerUnit, spread), pen, size,
                           run.italic ? ItalicSlant : 0, tint);
            }
            const auto rule = [&](float height) {
                // An outline widens the rule on both sides: size 50 with an outline of 2 gives 4 +
                // 4 = 8.
                const float thickness = RuleThickness * size + 2 * outline;
                sink.AddRect({pen.x, baseline + height * size - thickness / 2, letter.advance * _scale, thickness},
                             tint);
            };
            // Outside the blank check, so the rules run on unbroken between words.
            if (run.strikethrough) rule(StrikethroughHeight);
            if (run.underline) rule(UnderlineHeight);
        }
    }
}
