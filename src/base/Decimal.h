#pragma once

#include <string>
#include <string_view>

/// A base-ten number of up to 28 fractional digits and a magnitude below 2^96, as money and tuning values want it:
/// 0.1 is exactly a tenth. Only what text editing needs: parse, compare and print.
class Decimal {
public:
    Decimal() = default;
    Decimal(long long whole) : _units(whole) {}

    /// Blanks around it, an optional sign, digits with optional "," group separators (skipped) and an optional "."
    /// with more digits. Throws `std::invalid_argument` when the text is no number, `std::out_of_range` when it is too
    /// large; fractional digits beyond the 28th are dropped.
    static Decimal Parse(std::string_view text);

    /// The shortest form that reads back as the same number: "1.5", "-20", "0".
    std::string ToString() const;
    double ToDouble() const;

    /// By value: 1.50 equals 1.5.
    bool operator==(const Decimal& other) const;

private:
    __int128 _units = 0;
    /// The number is `_units` / 10^`_scale`.
    int _scale = 0;
};
