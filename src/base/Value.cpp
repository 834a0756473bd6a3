/*
 * Converts a `Value` between the types it can hold and implements `Dictionary` as a list of
 * entries in insertion order, searched from the front. Text conversions go through Strings, while
 * lists and dictionaries are printed by Json::Write. That calls ToString back only for floats, so
 * the two do not recurse endlessly.
 */
#include "base/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/Text.h"

namespace {

template <class To, class From>
std::optional<To> ConvertNumber(From from) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_same_v<To, bool>) {
        return from != 0;
    } else {
        // A long double holds every int64 exactly, so the range check cannot be fooled by rounding.
        const auto wide = static_cast<long double>(from);
        // Rounded before the range check, with halves going to the even neighbour in the default
        // mode: 2.5 gives 2, and 2147483647.5 rounds up out of int32.
        const long double rounded = std::is_integral_v<To> ? std::nearbyint(wide) : wide;
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(rounded >= Limits::lowest() && rounded <= Limits::max())) return std::nullopt;
        return To(rounded);
    }
}

}  // namespace

Value::Value(DictionaryPtr dictionary) {
    // A null pointer leaves the value empty, because `operator==` and Json's ToTree dereference a
    // held pointer unchecked.
    if (dictionary) _data = std::move(dictionary);
}

Value::Value(Dictionary dictionary) : _data(std::make_shared<Dictionary>(std::move(dictionary))) {}

// The order of the branches decides: a value of the wanted type comes back as it is, text is
// parsed, and empty values, lists and dictionaries convert to nothing. Text is stricter than
// numbers: for int32 the double 2.5 gives 2, but the string "2.5" gives nothing.
template <class T>
std::optional<T> Value::To() const {
    return std::visit(
        [&]<class Held>(const Held& held) -> std::optional<T> {
            if constexpr (std::is_same_v<Held, T>) {
                return held;
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return Strings::Parse<T>(held);
            } else if constexpr (!std::is_arithmetic_v<Held>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ToString();
            } else {
                return ConvertNumber<T>(held);
            }
        },
        _data);
}
template std::optional<bool> Value::To() const;
template std::optional<int32_t> Value::To() const;
template std::optional<int64_t> Value::To() const;
template std::optional<float> Value::To() const;
template std::optional<double> Value::To() const;
template std::optional<std::string> Value::To() const;

std::string Value::ToString() const {
    if (IsEmpty()) return "";
    if (const auto* text = If<std::string>()) return *text;
    if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
    if (const auto* number = If<float>()) return Strings::Number(*number);
    if (const auto* number = If<double>()) return Strings::Number(*number);
    // Floats and bools have returned by now, so the number is an integer and the conversion
    // succeeds.
    if (IsNumber()) return std::to_string(*To<int64_t>());
    return Json::Write(*this);
}

bool Value::operator==(const Value& other) const {
    // Compares contents, where comparing the pointers would tell equal dictionaries apart.
    // Otherwise the held types must match too, so an int64 1 differs from a double 1.0.
    if (Is<DictionaryPtr>() && other.Is<DictionaryPtr>()) return **If<DictionaryPtr>() == **other.If<DictionaryPtr>();
    return _data == other._data;
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    // For a repeated key the last value wins, in the place of the first.
    for (const auto& [key, value] : entries) (*this)[key] = value;
}

// The caller vouches that no key repeats; Find would never reach a second entry.
Dictionary Dictionary::FromDistinct(std::vector<Entry> entries) {
    Dictionary dictionary;
    dictionary._entries = std::move(entries);
    return dictionary;
}

const Value* Dictionary::Find(std::string_view key) const {
    return const_cast<Dictionary*>(this)->Find(key);
}

// The pointer leads into the entry list, so adding or removing entries can invalidate it.
Value* Dictionary::Find(std::string_view key) {
    for (auto& [name, value] : _entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

Value& Dictionary::operator[](std::string_view key) {
    Value* found = Find(key);
    // A missing key is added at the end with an empty value, so even reading through this operator
    // can grow the dictionary.
    return found ? *found : _entries.emplace_back(key, Value{}).second;
}

bool Dictionary::Remove(std::string_view key) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
}

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries) {
    return std::make_shared<Dictionary>(entries);
}
