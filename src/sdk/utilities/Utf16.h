#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utf16 {

/// Broken UTF-8 becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);
/// Nothing when half of a surrogate pair stands alone.
std::optional<std::string> ToUtf8(std::u16string_view text);

}  // namespace Utf16
