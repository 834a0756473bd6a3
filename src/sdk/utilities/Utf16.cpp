/*
 * Converts between UTF-8 and 16-bit units by way of whole code points. Decoding to units cannot
 * fail, while the way back refuses unpaired surrogates.
 */
#include "sdk/utilities/Utf16.h"

#include "base/Text.h"

namespace {

// A code point beyond 16 bits is split over two units, ten bits in each.
constexpr char32_t FirstPaired = 0x10000, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, TenBits = 0x3FF;

bool IsSurrogate(char32_t unit, char32_t half) {
    return (unit & ~TenBits) == half;
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    for (const char32_t code : Strings::DecodeUtf8(text)) {
        if (code < FirstPaired) {
            units += char16_t(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; the lower bits
            // 0x200 give 0xDE00. The subtraction does not touch the low ten bits, so the next line
            // can skip it.
            units += char16_t(HighSurrogate + ((code - FirstPaired) >> 10));
            units += char16_t(LowSurrogate + (code & TenBits));
        }
    }
    return units;
}

std::optional<std::string> Utf16::ToUtf8(std::u16string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A valid pair is consumed whole below, so a low half met here has no high half before it.
        if (IsSurrogate(code, LowSurrogate)) return std::nullopt;
        if (IsSurrogate(code, HighSurrogate)) {
            if (++i == text.size() || !IsSurrogate(text[i], LowSurrogate)) return std::nullopt;
            code = FirstPaired + ((code & TenBits) << 10) + (text[i] & TenBits);
        }
        codes += code;
    }
    return Strings::EncodeUtf8(codes);
}
