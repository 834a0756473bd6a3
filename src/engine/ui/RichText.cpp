/*
 * Turns marked-up UTF-8 text into runs of uniform look. ParseRichText goes from one '<' to the
 * next and keeps a list of the tags open at that point. Each accepted tag ends the current run and
 * starts another, which begins as the plain style and has the open tags applied in the order they
 * were opened, so a later colour or size wins. Whatever is not accepted as a tag stays in the text
 * as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "base/Text.h"

namespace {

struct Tag {
    std::string name, value;
};

// Splits at the first '='. The name is lowered but the value keeps its case, so Color = "Red"
// gives color and Red. Without '=' the value is empty and substr(0, npos) takes everything as the
// name.
Tag ReadTag(std::string_view inside) {
    const size_t equals = inside.find('=');
    std::string_view value = equals == std::string_view::npos ? "" : Strings::Trim(inside.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return {Strings::Lower(Strings::Trim(inside.substr(0, equals))), std::string(value)};
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> Named[] = {{"white", Colors::White},
                                                                   {"black", Colors::Black},
                                                                   {"grey", Colors::Grey},
                                                                   {"gray", Colors::Grey},
                                                                   {"red", Colors::Red},
                                                                   {"green", Colors::Green},
                                                                   {"blue", Colors::Blue},
                                                                   {"yellow", Colors::Yellow},
                                                                   {"magenta", Colors::Magenta},
                                                                   {"cyan", Colors::Cyan},
                                                                   {"orange", Color::Hex(0xffa500)},
                                                                   {"purple", Color::Hex(0xa020f0)}};
    for (const auto& [name, color] : Named) {
        if (Strings::Lower(text) == name) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit, and the whole colour is
    // refused. At most eight digits get here, which fit 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With nine characters the last two digits are alpha: #ff000080 gives 0xff0000 at 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    // The bool counts as 1 and cuts off the percent sign; 150% of a base size of 48 gives 72.
    const auto number = Strings::Parse<float>(text.substr(0, text.size() - percent));
    if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
    return percent ? baseSize * *number / 100 : *number;
}

/// False, with the run as it was, for anything that is not a tag.
bool Apply(const Tag& tag, float baseSize, TextRun& run) {
    if (tag.name == "b") return run.bold = true;
    if (tag.name == "i") return run.italic = true;
    if (tag.name == "s") return run.strikethrough = true;
    if (tag.name == "u") return run.underline = true;
    if (tag.name == "link") {
        run.link = tag.value;
        return true;
    }
    if (const auto color = tag.name == "color" ? ParseColor(tag.value) : std::nullopt) {
        run.color = color;
        return true;
    }
    if (const auto size = tag.name == "size" ? ParseSize(tag.value, baseSize) : std::nullopt) {
        run.size = *size;
        return true;
    }
    return false;
}

/// Opens or closes a tag; false when it does neither.
bool Track(const Tag& tag, std::vector<Tag>& open) {
    if (!tag.name.starts_with('/')) {
        // A throwaway run tests name and value together, so a tag with a malformed value never
        // gets into the open list. The base size of 1 does not matter, as the result is dropped.
        TextRun trial;
        const bool known = Apply(tag, 1, trial);
        if (known) open.push_back(tag);
        return known;
    }
    // Searching backwards closes the innermost tag of that name. Tags opened after it stay open:
    // b, i, /b leaves i.
    const auto match = std::ranges::find(open.rbegin(), open.rend(), tag.name.substr(1), &Tag::name);
    if (match == open.rend()) return false;
    // A reverse iterator's base() lies one past its element, hence the step first.
    open.erase(std::next(match).base());
    return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style) {
    const TextRun plain{
        .size = style.Size, .bold = style.Bold, .italic = style.Italic, .strikethrough = style.Strikethrough};
    std::vector<TextRun> runs{plain};
    std::vector<Tag> open;
    size_t runStart = 0;
    for (size_t at = text.find('<'); style.RichText && at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find_first_of("<>", at + 1);
        // Another '<' before any '>' makes this one plain text, and the search resumes at the
        // next.
        if (end == std::string_view::npos || text[end] != '>') continue;
        if (!Track(ReadTag(text.substr(at + 1, end - at - 1)), open)) continue;
        runs.back().text = Strings::DecodeUtf8(text.substr(runStart, at - runStart));
        runStart = end + 1;
        runs.push_back(plain);
        for (const Tag& tag : open) Apply(tag, style.Size, runs.back());
    }
    // The last run always exists, so even empty text yields one run. Runs between adjacent tags
    // may be empty.
    runs.back().text = Strings::DecodeUtf8(text.substr(runStart));
    return runs;
}
