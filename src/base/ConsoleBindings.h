#pragma once

#include <any>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Decimal.h"
#include "base/Enum.h"
#include "base/Text.h"

/// Developer commands for the in-game console. A static function, property or variable becomes a command through one
/// declaration beside it, anywhere in the program; the console finds every such declaration when it builds its
/// command panel. The declaration stands in a header next to the member, so that every file that includes it keeps
/// the command in the build:
///
///     void SetMaxTrackedLogCount(int maxTrackedLogCount);
///     IN_GAME_CONSOLE_BIND_METHOD("Set Buffered Log Count", "In Game Console", SetMaxTrackedLogCount,
///                                 "maxTrackedLogCount");
///
/// Parameter types come from the function's own signature; names, and defaults where there are any
/// (`Param("trackException", true)`), are given in the declaration.
namespace com::Quellar::InGameConsole {

/// The value types that the console can show and edit.
enum class ValueKind { Bool, UInt32, Int32, Int64, UInt64, Float, Double, Decimal, Text, Enum, Other };

/// A value's text, and the way back, as the console writes and reads them (never depending on the locale).
struct ValueType {
    ValueKind kind = ValueKind::Other;
    /// For an enumeration: its names, ordered by value.
    std::vector<std::string> names;
    /// "null" for an empty value.
    std::function<std::string(const std::any&)> toText;
    /// Throws `std::invalid_argument` or `std::out_of_range` on a text that is no such value. Floating-point and
    /// decimal numbers take "." as the decimal point and skip "," as a group separator.
    std::function<std::any(std::string_view)> parse;
};

struct ParameterInfo {
    std::string name;
    ValueType type;
    /// The declared default, as text; nothing when there is none.
    std::optional<std::string> defaultText;
};

/// A static function: called with one value per parameter (an empty value where the type has no editor, which
/// reaches the function as the type's default). The result is dropped.
struct MethodBinding {
    std::vector<ParameterInfo> parameters;
    std::function<void(const std::vector<std::any>&)> call;
};
/// A static property; either half may be missing.
struct PropertyBinding {
    ValueType type;
    std::function<std::any()> get;
    std::function<void(const std::any&)> set;
    /// The setter's one parameter.
    ParameterInfo setterParameter;
};
/// A static variable.
struct FieldBinding {
    ValueType type;
    std::function<std::any()> read;
    std::function<void(const std::any&)> write;
};
using MemberBinding = std::variant<MethodBinding, PropertyBinding, FieldBinding>;

// The four markers. Each keeps what it was declared with.

class InGameConsoleBindMethodAttribute {
public:
    InGameConsoleBindMethodAttribute(std::string label, std::string group)
        : _label(std::move(label)), _group(std::move(group)) {}
    const std::string& Label() const { return _label; }
    const std::string& Group() const { return _group; }

private:
    std::string _label, _group;
};
class InGameConsoleBindPropertyAttribute : public InGameConsoleBindMethodAttribute {
    using InGameConsoleBindMethodAttribute::InGameConsoleBindMethodAttribute;
};
class InGameConsoleBindFieldAttribute : public InGameConsoleBindMethodAttribute {
    using InGameConsoleBindMethodAttribute::InGameConsoleBindMethodAttribute;
};
class InGameConsoleBindAutoCallPropertyAttribute : public InGameConsoleBindMethodAttribute {
public:
    InGameConsoleBindAutoCallPropertyAttribute(std::string label, std::string group, bool updateOnUpdate,
                                               bool updateOnEnable)
        : InGameConsoleBindMethodAttribute(std::move(label), std::move(group)),
          _updateOnUpdate(updateOnUpdate),
          _updateOnEnable(updateOnEnable) {}
    bool UpdateOnUpdate() const { return _updateOnUpdate; }
    bool UpdateOnEnable() const { return _updateOnEnable; }

private:
    bool _updateOnUpdate, _updateOnEnable;
};
using Marker = std::variant<InGameConsoleBindMethodAttribute, InGameConsoleBindPropertyAttribute,
                            InGameConsoleBindAutoCallPropertyAttribute, InGameConsoleBindFieldAttribute>;

/// One declaration: where it stands, what marks it, and how to describe the member it marks.
struct Marking {
    /// The program's part it belongs to ("console", "sdk", ...): the folder below `src/` of `file`.
    std::string module;
    std::string file;
    int line = 0;
    Marker marker;
    /// Builds the member's description; what it throws is the scan's to handle.
    std::function<MemberBinding()> describe;
};

/// Every declaration in the program, by module (in name order), then by file, then by line, whatever the order in
/// which files were linked or initialised. Safe from any thread once `main` has begun.
std::vector<Marking> Markings();

/// What the declarations expand to; made during static initialisation.
struct Registration {
    explicit Registration(Marking marking);
};

// Value types

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return Strings::Number(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_constructible_v<std::string, const T&>) {
        return std::string(value);
    } else {
        return "?";
    }
}

/// Integers: blanks, an optional sign and decimal digits, within the type's range.
template <class T>
T ParseInteger(std::string_view text) {
    text = Strings::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::string whole = (negative ? "-" : "") + std::string(text);
    if (text.empty() || text[0] < '0' || text[0] > '9') throw std::invalid_argument("Not a whole number: " + whole);
    using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("Out of range: " + whole);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("Not a whole number: " + whole);
    if constexpr (std::is_signed_v<T>) {
        const unsigned long long limit = negative ? (unsigned long long)(std::numeric_limits<T>::max()) + 1
                                                  : (unsigned long long)(std::numeric_limits<T>::max());
        if (magnitude > limit) throw std::out_of_range("Out of range: " + whole);
        return negative ? T(-Wide(magnitude - 1) - 1) : T(magnitude);
    } else {
        if (negative && magnitude != 0) throw std::out_of_range("Out of range: " + whole);
        if (magnitude > std::numeric_limits<T>::max()) throw std::out_of_range("Out of range: " + whole);
        return T(magnitude);
    }
}

template <class T>
T ParseFloating(std::string_view text) {
    const std::string digits = Strings::Replace(text, ",", "");
    const auto value = Strings::Parse<T>(digits);
    if (!value) throw std::invalid_argument("Not a number: " + std::string(text));
    return *value;
}

template <class T>
ValueType TypeOf() {
    using V = std::decay_t<T>;
    ValueType type;
    type.toText = [](const std::any& value) {
        if (!value.has_value()) return std::string("null");
        if constexpr (std::is_default_constructible_v<V> && std::is_copy_constructible_v<V>) {
            if (const V* typed = std::any_cast<V>(&value)) return ValueText(*typed);
        }
        return std::string("?");
    };
    if constexpr (std::is_same_v<V, bool>) {
        type.kind = ValueKind::Bool;
        type.parse = [](std::string_view text) -> std::any {
            const auto value = Strings::Parse<bool>(text);
            if (!value) throw std::invalid_argument("Not True or False: " + std::string(text));
            return *value;
        };
    } else if constexpr (std::is_same_v<V, uint32_t> || std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                         std::is_same_v<V, uint64_t>) {
        type.kind = std::is_same_v<V, uint32_t>  ? ValueKind::UInt32
                    : std::is_same_v<V, int32_t> ? ValueKind::Int32
                    : std::is_same_v<V, int64_t> ? ValueKind::Int64
                                                 : ValueKind::UInt64;
        type.parse = [](std::string_view text) -> std::any { return ParseInteger<V>(text); };
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        type.kind = std::is_same_v<V, float> ? ValueKind::Float : ValueKind::Double;
        type.parse = [](std::string_view text) -> std::any { return ParseFloating<V>(text); };
    } else if constexpr (std::is_same_v<V, Decimal>) {
        type.kind = ValueKind::Decimal;
        type.parse = [](std::string_view text) -> std::any { return Decimal::Parse(text); };
    } else if constexpr (std::is_same_v<V, std::string>) {
        type.kind = ValueKind::Text;
        type.parse = [](std::string_view text) -> std::any { return std::string(text); };
    } else if constexpr (std::is_enum_v<V> && requires { EnumEntries(V{}); }) {
        type.kind = ValueKind::Enum;
        std::vector<EnumEntry> entries = EnumEntries(V{});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const EnumEntry& a, const EnumEntry& b) { return unsigned(a.value) < unsigned(b.value); });
        for (const EnumEntry& entry : entries) type.names.push_back(entry.name);
        type.parse = [](std::string_view text) -> std::any {
            const auto value = ParseEnum<V>(text);
            if (!value) throw std::invalid_argument("No such name: " + std::string(text));
            return *value;
        };
    }
    return type;
}

/// A parameter's name and, when it has one, its default.
struct Param {
    Param(const char* name) : name(name) {}
    template <class T>
    Param(const char* name, T defaultValue) : name(name), defaultValue(std::move(defaultValue)) {}

    std::string name;
    std::any defaultValue;
};

template <class T>
std::optional<std::string> DefaultText(const std::any& given) {
    using V = std::decay_t<T>;
    if (!given.has_value()) return std::nullopt;
    if (const auto* same = std::any_cast<V>(&given)) return ValueText(*same);
    if (const auto* text = std::any_cast<const char*>(&given)) return std::string(*text);
    if constexpr (std::is_arithmetic_v<V>) {
        if (const auto* number = std::any_cast<int>(&given)) return ValueText(V(*number));
        if (const auto* number = std::any_cast<double>(&given)) return ValueText(V(*number));
    }
    throw std::invalid_argument("The default of a parameter is not of its type");
}

template <class T>
std::decay_t<T> Argument(const std::any& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_default_constructible_v<V> && std::is_copy_constructible_v<V>) {
        if (const V* typed = std::any_cast<V>(&value)) return *typed;
        return V{};
    } else {
        static_assert(std::is_default_constructible_v<V>, "A console command cannot take this parameter type");
    }
}

template <class R, class... Args, class... Params>
MethodBinding DescribeMethod(R (*function)(Args...), Params... params) {
    static_assert(sizeof...(Params) == sizeof...(Args), "Name every parameter of a console command");
    MethodBinding binding;
    const std::vector<Param> given{Param(params)...};
    [&]<size_t... I>(std::index_sequence<I...>) {
        (binding.parameters.push_back({given[I].name, TypeOf<Args>(), DefaultText<Args>(given[I].defaultValue)}), ...);
        binding.call = [function](const std::vector<std::any>& arguments) {
            if (arguments.size() != sizeof...(Args)) throw std::invalid_argument("Wrong number of arguments");
            function(Argument<Args>(arguments[I])...);
        };
    }
    (std::index_sequence_for<Args...>{});
    return binding;
}

/// `getter` and `setter` may each be null.
template <class T>
PropertyBinding DescribeProperty(T (*getter)(), void (*setter)(T)) {
    PropertyBinding binding{TypeOf<T>(), nullptr, nullptr, {"value", TypeOf<T>(), std::nullopt}};
    if (getter) binding.get = [getter] { return std::any(std::decay_t<T>(getter())); };
    if (setter) binding.set = [setter](const std::any& value) { setter(Argument<T>(value)); };
    return binding;
}
template <class T>
PropertyBinding DescribeProperty(T (*getter)(), std::nullptr_t) {
    return DescribeProperty<T>(getter, static_cast<void (*)(T)>(nullptr));
}
template <class T>
PropertyBinding DescribeProperty(std::nullptr_t, void (*setter)(T)) {
    return DescribeProperty<T>(static_cast<T (*)()>(nullptr), setter);
}

template <class T>
FieldBinding DescribeField(T* variable) {
    return {TypeOf<T>(), [variable] { return std::any(*variable); },
            [variable](const std::any& value) { *variable = Argument<T>(value); }};
}

std::string ModuleOf(std::string_view file);

}  // namespace com::Quellar::InGameConsole

#define IN_GAME_CONSOLE_BINDING_NAME2(member, line) inGameConsoleBinding_##member##_##line
#define IN_GAME_CONSOLE_BINDING_NAME(member, line) IN_GAME_CONSOLE_BINDING_NAME2(member, line)
#define IN_GAME_CONSOLE_BINDING(member, marker, ...)                                                          \
    inline const ::com::Quellar::InGameConsole::Registration IN_GAME_CONSOLE_BINDING_NAME(member, __LINE__) { \
        ::com::Quellar::InGameConsole::Marking {                                                              \
            ::com::Quellar::InGameConsole::ModuleOf(__FILE__), __FILE__, __LINE__, marker,                    \
                [] { return ::com::Quellar::InGameConsole::MemberBinding(__VA_ARGS__); }                      \
        }                                                                                                     \
    }

/// A static function; then one name (or `Param(name, default)`) per parameter.
#define IN_GAME_CONSOLE_BIND_METHOD(label, group, function, ...)                                                       \
    IN_GAME_CONSOLE_BINDING(function, (::com::Quellar::InGameConsole::InGameConsoleBindMethodAttribute{label, group}), \
                            ::com::Quellar::InGameConsole::DescribeMethod(&function __VA_OPT__(, ) __VA_ARGS__))
/// A static property: its getter and setter functions, either of which may be `nullptr`.
#define IN_GAME_CONSOLE_BIND_PROPERTY(label, group, getter, setter)                                                    \
    IN_GAME_CONSOLE_BINDING(getter, (::com::Quellar::InGameConsole::InGameConsoleBindPropertyAttribute{label, group}), \
                            ::com::Quellar::InGameConsole::DescribeProperty(getter, setter))
/// A static property whose value the panel shows by itself: each time it is shown, or every frame while it is.
#define IN_GAME_CONSOLE_BIND_AUTO_CALL_PROPERTY(label, group, updateOnUpdate, updateOnEnable, getter, setter) \
    IN_GAME_CONSOLE_BINDING(getter,                                                                           \
                            (::com::Quellar::InGameConsole::InGameConsoleBindAutoCallPropertyAttribute{       \
                                label, group, updateOnUpdate, updateOnEnable}),                               \
                            ::com::Quellar::InGameConsole::DescribeProperty(getter, setter))
/// A static variable.
#define IN_GAME_CONSOLE_BIND_FIELD(label, group, variable)                                                            \
    IN_GAME_CONSOLE_BINDING(variable, (::com::Quellar::InGameConsole::InGameConsoleBindFieldAttribute{label, group}), \
                            ::com::Quellar::InGameConsole::DescribeField(&variable))
