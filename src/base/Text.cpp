/*
 * Converts numbers and UTF-8 to and from text and offers small string operations, all independent
 * of the locale. Number parsing and printing rest on from_chars and fmt. Letter case is changed
 * byte by byte, while Shortened decodes to code points first so that it can cut between
 * characters.
 */
#include "base/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Strings {
namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class T>
std::string Shortest(T value) {
    // Handled before formatting, since fmt gives "nan" and "inf", which Upper would turn into
    // "NAN" and "INF". Upper is there for the exponent: "1e+20" becomes "1E+20".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Upper(fmt::format("{}", value));
}

// Moves the 26 ASCII letters from one case to the other; bytes of longer UTF-8 sequences lie
// outside the range and stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = char(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string Number(float value) {
    return Shortest(value);
}
std::string Number(double value) {
    return Shortest(value);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = Lower(text);
        if (word != "true" && word != "false") return std::nullopt;
        return word == "true";
    } else {
        // from_chars takes no leading plus. "+-5" keeps its plus and so fails, instead of passing
        // as -5.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Refuses leftovers, as in "12px", and the "inf" and "nan" that from_chars accepts for
        // floating types.
        if (error != std::errc{} || stop != end || !std::isfinite(double(value))) return std::nullopt;
        return value;
    }
}
// The template's body is visible only here, so callers link to these instances; another type needs
// its own line.
template std::optional<bool> Parse(std::string_view);
template std::optional<int32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Gives at least one piece, even for empty text, so callers may read the first unchecked. "a,,b"
// gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined.append(i ? separator : "").append(pieces[i]);
    return joined;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string replaced;
    // An empty `what` would match at the start forever, so it leaves the text unchanged. Inserted
    // text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        replaced.append(text.substr(0, at)).append(with);
    }
    return replaced.append(text);
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        // The number of continuation bytes the lead byte announces; 0 marks a byte that cannot
        // begin a sequence.
        const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = lead & (0x3F >> length);
        int read = 0;
        // Stops before a byte that does not continue the sequence, so that byte is decoded on its
        // own: E2 followed by "A" gives U+FFFD and "A".
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 would decode to 0, which belongs in one byte.
        const bool whole = length > 0 && read == length && code >= smallest[length];
        decoded += whole && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : Replacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr uint8_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // Continuation bytes carry six bits each, the highest first: U+20AC has a tail of 2 and
        // becomes E2 82 AC.
        int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        encoded += char(leads[tail] | code >> 6 * tail);
        while (tail--) encoded += char(0x80 | (code >> 6 * tail & 0x3F));
    }
    return encoded;
}

std::string Shortened(std::string_view text, size_t limit) {
    constexpr std::string_view ellipsis = "...";
    // A text of no more bytes than the limit has no more characters either.
    if (text.size() <= limit) return std::string(text);
    std::u32string characters = DecodeUtf8(text);
    if (characters.size() <= limit) return std::string(text);
    // With a limit of 8, "abcdefghij" becomes "abcde..."; with a limit of 2 no character is kept
    // and only ".." remains.
    characters.resize(limit > ellipsis.size() ? limit - ellipsis.size() : 0);
    return EncodeUtf8(characters).append(ellipsis.substr(0, limit));
}

}  // namespace Strings
