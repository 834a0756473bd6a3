/*
 * Builds the table that links each level name to its number, and cuts the family back out of a
 * name.
 */
#include "core/config/LevelIDs.h"

#include "core/utilities/Extensions.h"

const std::vector<EnumEntry>& EnumEntries(LevelIDs) {
    static const std::vector<EnumEntry> entries = [] {
        constexpr int FamilyCount = 29;
        std::vector<EnumEntry> all;
        for (int number = 1; number <= FamilyCount; ++number) {
            const std::string family = Utilities::Extensions::UpperCaseAlphabeticAddition("A", number - 1);
            // Family 2 starts at 200, so `Bc` is 200 + 2 = 202, while `Ac` is 0 + 2 = 2.
            const int first = number == 1 ? 0 : 100 * number;
            for (char variant = 'a'; variant <= 'z'; ++variant)
                all.push_back({family + variant, first + variant - 'a'});
        }
        return all;
    }();
    return entries;
}

std::string LevelFamily(LevelIDs id) {
    std::string name = EnumName(id);
    name.pop_back();
    return name;
}
