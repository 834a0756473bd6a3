/*
 * Compares version numbers and mixes or replaces characters in text. The text functions share one
 * path: UTF-8 is decoded to 16-bit units, the units are changed in place, and the result is
 * encoded again, which throws if a surrogate pair has been broken.
 */
#include "sdk/utilities/StringUtilities.h"

#include <stdexcept>

#include "base/Text.h"
#include "sdk/utilities/Utf16.h"

namespace StringUtilities {
namespace {

// Vectors compare element by element, so "1.10" gives {1, 10} and ranks above "1.9", which plain
// text order would put last.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& text : Strings::Split(version, '.')) {
        const auto part = Strings::Parse<int32_t>(text);
        if (!part) throw std::invalid_argument("\"" + std::string(version) + "\" is not a version number");
        parts.push_back(*part);
    }
    return parts;
}

// The remainder is 0 to 56, hence 'A' to 'y': 'a' and 'b' give 97 + 98 = 195, 195 % 57 = 24, and
// 65 + 24 is 'Y'.
char16_t Blend(char16_t first, char16_t second) {
    return char16_t((first + second) % 57 + 'A');
}

std::string ToUtf8(std::u16string_view units) {
    const auto text = Utf16::ToUtf8(units);
    if (!text) throw std::invalid_argument("The change splits a character in two");
    return *text;
}

}  // namespace

bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    return VersionParts(thisVersion) >= VersionParts(fromVersion);
}

bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    return VersionParts(thisVersion) <= VersionParts(fromVersion);
}

std::string ScrambleBy(std::string_view source, std::string_view scrambler) {
    // An empty key would make the modulo below divide by zero.
    if (scrambler.empty()) return std::string(source);
    std::u16string units = Utf16::FromUtf8(source);
    const std::u16string key = Utf16::FromUtf8(scrambler);
    for (size_t i = 0; i < units.size(); ++i) units[i] = Blend(units[i], key[i % key.size()]);
    return ToUtf8(units);
}

std::string ShrinkWithBlending(std::string_view source, size_t size) {
    if (size == 0) return {};
    const std::u16string units = Utf16::FromUtf8(source);
    std::u16string folded = units.substr(0, size);
    // Runs only for text longer than `size`; shorter text comes back unchanged. "abc" with size 2
    // starts as "ab", then 'c' is blended into 'a', giving "Zb".
    for (size_t i = size; i < units.size(); ++i) folded[i % size] = Blend(folded[i % size], units[i]);
    return ToUtf8(folded);
}

std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                 const std::function<char16_t(char16_t)>& doFunc) {
    std::u16string units = Utf16::FromUtf8(source);
    for (char16_t& unit : units) {
        if (startIndex < unit && unit < endIndex) unit = doFunc(unit);
    }
    return ToUtf8(units);
}

}  // namespace StringUtilities
