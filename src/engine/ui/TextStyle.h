#pragma once

#include "engine/Math.h"
#include "engine/ui/Font.h"

/// Where something sits in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As fractions from the top left: 0, 0.5 or 1 on each axis.
inline Vec2 AlignmentFactors(Alignment alignment) {
    return {float(int(alignment) % 3) / 2, float(int(alignment) / 3) / 2};
}

/// How text is set. Lengths are in the units of whatever shows it.
struct TextStyle {
    /// None: set in `Font::Default()`.
    FontPtr Font;
    float Size = 48;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    /// Above zero, the text shrinks as far as this size to fit its rectangle.
    float MinSize = 0;
    /// Leaves out the lines that do not fit, instead of letting them overflow.
    bool Truncate = false;
    float LineSpacing = 1;
    bool Bold = false, Italic = false, Strikethrough = false;
    /// Reads <b>, <i>, <s>, <u>, <size=40>, <size=80%>, <color=#rrggbb[aa]>, <color=red> and <link=id>, each ended by
    /// its closing tag. Anything else in angle brackets is shown as it stands.
    bool RichText = true;

    float OutlineWidth = 0;
    Color OutlineColor = Colors::Black;
    Vec2 ShadowOffset{0};
    Color ShadowColor = Colors::Clear;

    bool operator==(const TextStyle&) const = default;
};
