#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EnumEntry {
    std::string name;
    int value;
};

/// Reads an enumerator list such as "A, B = 4, C".
std::vector<EnumEntry> ParseEnumerators(std::string_view list);

/// Declares, at namespace scope, an `enum class` whose names are known at run time. Values must be decimal literals.
#define NAMED_ENUM(Type, ...)                                                         \
    enum class Type { __VA_ARGS__ };                                                  \
    inline const std::vector<EnumEntry>& EnumEntries(Type) {                          \
        static const std::vector<EnumEntry> entries = ParseEnumerators(#__VA_ARGS__); \
        return entries;                                                               \
    }                                                                                 \
    static_assert(true)

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries(value)) {
        if (entry.value == int(value)) return entry.name;
    }
    return std::to_string(int(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries(E{})) {
        if (entry.name == name) return E(entry.value);
    }
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries(E{})) values.push_back(E(entry.value));
    return values;
}
