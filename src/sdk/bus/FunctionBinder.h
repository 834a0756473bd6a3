#pragma once

#include <any>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/bus/Errors.h"

/// Named function slots that a service fills and any caller runs by key. Main thread only.
///
///     Bind("RC_GetInt", [](const std::string& key, int fallback) { return fallback; });
///     int gap = Get<int>("RC_GetInt", "InterstitialShowGap", 30);
///
/// A key has one slot per shape: an action (no result) or a query, with up to three arguments. Arguments and results
/// must be of exactly the type the other side names, or `std::any`; every kind of text travels as a `std::string`.
namespace QuellarSDK::FunctionBinder {

namespace Detail {

enum class Kind { Action, Query };
using Arguments = std::span<const std::any>;
using Function = std::function<std::any(Arguments)>;

void Store(std::string_view key, Kind kind, size_t arity, Function function);
bool IsBound(std::string_view key, Kind kind, size_t arity);
std::any Call(std::string_view key, Kind kind, Arguments arguments);

template <class T>
std::any Box(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return value;
    }
}

template <class T>
T Unbox(const std::any& boxed, std::string_view key) {
    if constexpr (std::is_same_v<T, std::any>) {
        return boxed;
    } else {
        if (const T* value = std::any_cast<T>(&boxed)) return *value;
        if (boxed.has_value() || std::is_arithmetic_v<T>) throw InvalidCast(key);
        return T{};
    }
}

template <class Result, class... Args, size_t... Index>
Function Erase(std::string key, std::function<Result(Args...)> function, std::index_sequence<Index...>) {
    return [key, function]([[maybe_unused]] Arguments arguments) -> std::any {
        if constexpr (std::is_void_v<Result>) {
            if (function) function(Unbox<std::decay_t<Args>>(arguments[Index], key)...);
            return {};
        } else {
            return Box(function(Unbox<std::decay_t<Args>>(arguments[Index], key)...));
        }
    };
}

template <class Result, class... Args>
void Bind(std::string_view key, std::function<Result(Args...)> function) {
    static_assert(sizeof...(Args) <= 3);
    Store(key, std::is_void_v<Result> ? Kind::Action : Kind::Query, sizeof...(Args),
          Erase(std::string(key), std::move(function), std::index_sequence_for<Args...>()));
}

}  // namespace Detail

/// Replaces what the key had in the function's shape.
template <class F>
void Bind(std::string_view key, F function) {
    Detail::Bind(key, std::function(std::move(function)));
}

/// Throws `MissingKey` when no action with that many arguments is bound.
template <class... Args>
void Run(std::string_view key, const Args&... arguments) {
    Detail::Call(key, Detail::Kind::Action, std::array<std::any, sizeof...(Args)>{Detail::Box(arguments)...});
}

/// False, and nothing runs, when no action with that many arguments is bound.
template <class... Args>
bool SafeRun(std::string_view key, const Args&... arguments) {
    if (!Detail::IsBound(key, Detail::Kind::Action, sizeof...(Args))) return false;
    Run(key, arguments...);
    return true;
}

/// Throws `MissingKey` when no such query is bound and `InvalidCast` when its result is no T. An empty result is an
/// empty T, unless T is a number or a bool.
template <class T, class... Args>
T Get(std::string_view key, const Args&... arguments) {
    const std::array<std::any, sizeof...(Args)> boxed{Detail::Box(arguments)...};
    return Detail::Unbox<T>(Detail::Call(key, Detail::Kind::Query, boxed), key);
}

/// Looks only at the action without arguments and the queries with up to two.
bool ContainsKey(std::string_view key);

}  // namespace QuellarSDK::FunctionBinder
