#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TextStyle.h"

/// A stretch of text that looks the same throughout.
struct TextRun {
    std::u32string text;
    float size = 0;
    bool bold = false, italic = false, strikethrough = false, underline = false;
    /// Nothing is the text's own colour.
    std::optional<Color> color;
    std::optional<std::string> link;
};

/// Splits text at the tags that `TextStyle::RichText` lists. A tag left open lasts to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style);
