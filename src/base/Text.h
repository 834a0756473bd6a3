#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None depends on the locale.
namespace Strings {

/// The shortest text that reads back as the same number: "0.1", "3", "1E+20", "NaN".
std::string Number(float value);
std::string Number(double value);

/// T is bool, int32_t, int64_t, float or double. Blanks around it and a sign are allowed; a bool is "true" or "false"
/// in any case. Nothing when the text is anything else or does not fit.
template <class T>
std::optional<T> Parse(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

/// Each broken sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// At most `limit` characters (code points), for the log, the console or the screen: a longer text keeps as many of
/// its first characters as leave room for "..." after them. It is cut between characters, never inside one, and in a
/// text that is cut a broken sequence counts as one character and comes out as U+FFFD. A text that fits comes back
/// as it is.
std::string Shortened(std::string_view text, size_t limit);

}  // namespace Strings
