#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace StringUtilities {

/// Compares the dotted parts as numbers; with equal parts, the longer version is the greater.
/// Throws `std::invalid_argument` on a part that is no integer.
bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

// These three take and give UTF-8, but count and mix 16-bit character codes.

/// Mixes each character with the scrambler's into one of 'A' to 'y'. An empty scrambler changes nothing.
std::string ScrambleBy(std::string_view source, std::string_view scrambler);
/// Folds whatever lies beyond `size` characters back onto the start.
std::string ShrinkWithBlending(std::string_view source, size_t size);
/// Replaces the characters whose codes lie strictly between the two bounds.
std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                 const std::function<char16_t(char16_t)>& doFunc);

}  // namespace StringUtilities
