/*
 * Numbers enumerators as C++ does: "A, B = 4, C" gives 0, 4 and 5.
 */
#include "base/Enum.h"

#include "base/Text.h"

std::vector<EnumEntry> ParseEnumerators(std::string_view list) {
    std::vector<EnumEntry> entries;
    int next = 0;
    for (const std::string& enumerator : Strings::Split(list, ',')) {
        const auto sides = Strings::Split(enumerator, '=');
        const std::string_view name = Strings::Trim(sides[0]);
        if (name.empty()) continue;
        // Throws `std::bad_optional_access` for anything but a decimal int32.
        if (sides.size() > 1) next = Strings::Parse<int32_t>(sides[1]).value();
        entries.push_back({std::string(name), next++});
    }
    return entries;
}
