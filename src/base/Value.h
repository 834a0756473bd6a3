#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Enum.h"

class Dictionary;
class Value;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using ValueList = std::vector<Value>;

/// Empty, a bool, an int32, an int64, a float, a double, a text, a list or a dictionary; it keeps which.
class Value {
public:
    Value() = default;
    Value(bool value) : _data(value) {}
    Value(int32_t value) : _data(value) {}
    Value(int64_t value) : _data(value) {}
    Value(float value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(ValueList list) : _data(std::move(list)) {}
    /// Shares the dictionary; a null pointer gives the empty value.
    Value(DictionaryPtr dictionary);
    Value(Dictionary dictionary);

    bool IsEmpty() const { return _data.index() == 0; }
    bool IsNumber() const { return Is<int32_t>() || Is<int64_t>() || Is<float>() || Is<double>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_data);
    }
    /// The content if it is exactly a T (`DictionaryPtr` for a dictionary), else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_data);
    }
    /// Converts to bool, int32_t, int64_t, float, double or std::string. Texts are parsed and fractions round half to
    /// even; nothing when the content does not convert or does not fit.
    template <class T>
    std::optional<T> To() const;

    /// Shortest round-trip numbers, "True" and "False", "" when empty, JSON for lists and dictionaries.
    std::string ToString() const;
    /// Same kind and same content.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, ValueList, DictionaryPtr> _data;
};

/// Text keys in insertion order. Look-up is linear: these hold dozens of entries, not thousands.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);
    /// Takes entries whose keys are known to be distinct.
    static Dictionary FromDistinct(std::vector<Entry> entries);

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Appends an empty value when the key is new.
    Value& operator[](std::string_view key);
    bool Remove(std::string_view key);
    void Clear() { _entries.clear(); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Dictionary&) const = default;

private:
    std::vector<Entry> _entries;
};

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries = {});

/// A name or key given as a text, or as any other value by the value's text form: 7 stands for "7", true for "True",
/// 'a' for "a", a named enumerator for its name. A text is only viewed, so take one as a parameter and keep nothing of
/// it past the call.
class TextKey {
public:
    TextKey(const char* text) : _text(text ? text : "") {}
    TextKey(std::string_view text) : _text(text) {}
    TextKey(const std::string& text) : _text(text) {}
    /// Only values with a text form: pointers and callables are refused rather than read as a bool.
    template <class T>
    requires(std::is_arithmetic_v<T> || (std::is_enum_v<T> && requires(T value) { EnumEntries(value); }) ||
             std::is_same_v<T, Value> || std::is_same_v<T, ValueList> || std::is_same_v<T, Dictionary> ||
             std::is_same_v<T, DictionaryPtr>) TextKey(const T& value)
        : _owned(TextOf(value)), _text(_owned), _owns(true) {}
    TextKey(const TextKey& other)
        : _owned(other._owned), _text(other._owns ? _owned : other._text), _owns(other._owns) {}
    TextKey& operator=(const TextKey&) = delete;

    operator std::string_view() const { return _text; }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            return Value(value).ToString();
        } else if constexpr (std::is_floating_point_v<T>) {
            return Value(double(value)).ToString();
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return EnumName(value);
        } else {
            return Value(value).ToString();
        }
    }

    std::string _owned;
    std::string_view _text;
    bool _owns = false;
};
