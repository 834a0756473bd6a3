/*
 * Holds a number as whole units and a count of fractional digits, so parsing and printing never
 * pass through binary floating point. Parse builds the pair and keeps its limits, at most 28
 * fractional digits and units below 2^96; ToString turns it back into text.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <stdexcept>

#include "base/Text.h"

namespace {

constexpr int MaxScale = 28;
constexpr __int128 Limit = __int128(1) << 96;

__int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

Decimal Decimal::Parse(std::string_view text) {
    text = Strings::Trim(text);
    Decimal parsed;
    bool negative = false, digits = false, fraction = false;
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // Commas count as separators only before the point; a later comma, or a second point,
        // reaches the throw below.
        if (c == ',' && !fraction) continue;
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9') throw std::invalid_argument("Not a decimal number: " + std::string(text));
        digits = true;
        // Further digits are checked but then cut off, not rounded.
        if (fraction && parsed._scale == MaxScale) continue;
        parsed._units = parsed._units * 10 + (c - '0');
        if (parsed._units >= Limit) throw std::out_of_range("Too large for a decimal number: " + std::string(text));
        if (fraction) ++parsed._scale;
    }
    // Catches texts such as "", "-" and "." that pass the loop without one digit.
    if (!digits) throw std::invalid_argument("Not a decimal number: " + std::string(text));
    if (negative) parsed._units = -parsed._units;
    return parsed;
}

std::string Decimal::ToString() const {
    __int128 units = _units < 0 ? -_units : _units;
    int scale = _scale;
    while (scale > 0 && units % 10 == 0) units /= 10, --scale;
    std::string digits;
    // Runs at least once, so zero prints as "0".
    do {
        digits.insert(digits.begin(), char('0' + int(units % 10)));
        units /= 10;
    } while (units > 0);
    if (scale > 0) {
        // Pads so that a digit stands before the point: 5 units at scale 2 become "005", then
        // "0.05".
        if (int(digits.size()) <= scale) digits.insert(0, size_t(scale - int(digits.size()) + 1), '0');
        digits.insert(digits.size() - size_t(scale), ".");
    }
    return (_units < 0 && digits != "0" ? "-" : "") + digits;
}

double Decimal::ToDouble() const {
    return double(_units) / double(PowerOfTen(_scale));
}

bool Decimal::operator==(const Decimal& other) const {
    const int scale = std::max(_scale, other._scale);
    return _units * PowerOfTen(scale - _scale) == other._units * PowerOfTen(scale - other._scale);
}
