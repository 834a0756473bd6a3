#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/Ref.h"

/// A function with an identity and, when its target is `Tracked`, an owner with which it ends.
///
///     Callback<int>(this, &Panel::OnScored)   // equal to another made from the same two
///     Callback<int>(&OnScored)                // likewise for a free or static function
///     Callback<int>(this, [this](int) {...})  // owned; equal only to its own copies
///     Callback<int>([](int) {...})            // unowned; equal only to its own copies
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function)
        : _function(std::make_shared<Function>(function)) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
        if (!*_function) _function = nullptr;
    }

    template <class T, class F>
    requires(std::is_invocable_v<F&, T*, Args...>&& std::is_member_function_pointer_v<F> ||
             std::is_invocable_v<F&, Args...>) Callback(T* target, F function)
        : _target(target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            _target = static_cast<const Tracked*>(target);
            _owner = target->Life();
        }
        if constexpr (std::is_member_function_pointer_v<F>) {
            Identify(function);
            _function = std::make_shared<Function>([=](Args... args) { (target->*function)(args...); });
        } else {
            _function = std::make_shared<Function>(std::move(function));
        }
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return _function && !_owner.Ended(); }

    /// Does nothing when empty or when the owner is gone.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto keepAlive = _function;
        (*keepAlive)(args...);
    }

    bool operator==(const Callback& other) const {
        if (_identity == Identity{}) return _function == other._function;
        return _identity == other._identity && _target == other._target && _owner == other._owner;
    }

    bool BelongsTo(const Tracked* owner) const { return _target == owner; }

private:
    using Function = std::function<void(Args...)>;
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class F>
    void Identify(F pointer) {
        static_assert(sizeof(F) <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof(F));
    }

    std::shared_ptr<Function> _function;
    const void* _target = nullptr;
    Identity _identity{};
    Lifetime _owner;
};

using Action = Callback<>;

/// Ordered listeners; duplicates are kept. Raising calls a snapshot, so listeners may add and remove freely.
/// An exception from a listener reaches the raiser and skips the rest.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& old) { return !old; });
        _listeners.push_back(std::move(listener));
    }
    template <class T, class F>
    void Add(T* target, F function) {
        Add(Listener(target, std::move(function)));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
    }
    template <class T, class F>
    void Remove(T* target, F method) {
        Remove(Listener(target, method));
    }
    void RemoveAll(const Tracked* owner) {
        std::erase_if(_listeners, [=](const Listener& listener) { return listener.BelongsTo(owner); });
    }
    void Clear() { _listeners.clear(); }

    /// Listeners whose owners are alive.
    int Count() const { return int(std::count_if(_listeners.begin(), _listeners.end(), IsLive)); }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) listener(args...);
    }

private:
    static bool IsLive(const Listener& listener) { return bool(listener); }

    std::vector<Listener> _listeners;
};
