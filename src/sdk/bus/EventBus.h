#pragma once

#include <any>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "sdk/bus/Errors.h"

/// The string-keyed event bus on which the SDK's services meet each other and the game. Main thread only.
///
///     QuellarSDK::AddListener("RConf_FetchingCompleted", this, &GameManager::OnConfigured);
///     QuellarSDK::AddListener("RConf_FetchingCompleted", &ReadValues, 0);  // at the front
///
/// A send with data reaches only the listeners that take `const std::any&`, a send without only the others.
namespace QuellarSDK {

using Listener = Callback<>;
using DataListener = Callback<const std::any&>;
using TextListener = Callback<const std::string&>;

inline constexpr std::string_view NO_FILTER_KEY = "_NF";
/// A second key under an event's name.
struct Filter {
    std::string_view key = NO_FILTER_KEY;
};

/// Belongs to the slot (name and filter), not to a listener: every `AddListener` sets it anew, and a `Once` slot that
/// has been dispatched reaches nobody.
enum class Trigger { Always, Once };

/// An `order` is the index the listener takes; one past the end, such as this, appends.
inline constexpr size_t Last = size_t(-1);

void AddListener(std::string_view name, Listener listener, size_t order = Last);
void AddListener(std::string_view name, DataListener listener, size_t order = Last);
void AddListener(std::string_view name, DataListener listener, Trigger trigger);
void AddListener(std::string_view name, Filter filter, Listener listener, Trigger trigger = Trigger::Always,
                 size_t order = Last);
void AddListener(std::string_view name, Filter filter, DataListener listener, Trigger trigger = Trigger::Always,
                 size_t order = Last);
/// Kept with the slot, but no send reaches it. With a filter and a trigger, a lambda that takes a `std::any` fits this
/// form as well as the one above: wrap it in a `DataListener`.
void AddListener(std::string_view name, Filter filter, TextListener listener, Trigger trigger);

/// Removes the last equal listener. Logs and throws `MissingKey` when nobody has ever listened under these keys.
void RemoveListener(std::string_view name, const Listener& listener);
void RemoveListener(std::string_view name, const DataListener& listener);
void RemoveListener(std::string_view name, Filter filter, const Listener& listener);
void RemoveListener(std::string_view name, Filter filter, const DataListener& listener);

/// The listener ends with a `Tracked` target.
template <class T, class F>
void AddListener(std::string_view name, T* target, F function, size_t order = Last) requires std::is_class_v<T> {
    AddListener(name, {target, std::move(function)}, order);
}
template <class T, class F>
void RemoveListener(std::string_view name, T* target, F method) requires std::is_class_v<T> {
    RemoveListener(name, {target, method});
}

/// Runs the listener now if the event has been sent. Otherwise it stays registered for every send without data.
void DoIfOrWhenOccured(std::string_view name, Listener listener);

/// Marks the name as emitted, then calls a snapshot of the listeners. An exception from one is logged, skips the rest
/// and never reaches the sender. A text literal arrives as a `std::string`.
void SendSDKEvent(std::string_view name, std::any data = {});
void SendSDKEvent(std::string_view name, Filter filter, std::any data = {});

/// True once the name has been sent or bound to an invoker.
bool IsEventEmitted(std::string_view name);
template <class... Names>
bool IsEventEmitted(std::string_view first, std::string_view second, const Names&... rest) {
    return IsEventEmitted(first) && IsEventEmitted(second, rest...);
}
bool IsUniqueEvent(std::string_view name);

/// If all the names are emitted, they stop being so at the next late frame. Otherwise nothing changes.
bool ConsumeIfEmitted(std::initializer_list<std::string_view> names);
template <class... Names>
bool ConsumeIfEmitted(std::string_view first, const Names&... rest) {
    return ConsumeIfEmitted({first, std::string_view(rest)...});
}
void RemoveConsumedEvents();

/// Gives a function that dispatches the slot without a look-up and lets exceptions through. The name counts as
/// emitted from now on.
void BindSDKEventInvoker(std::string_view name, Listener& invoker);
void BindSDKEventInvoker(std::string_view name, DataListener& invoker);
void BindSDKEventInvoker(std::string_view name, Filter filter, Listener& invoker);
void BindSDKEventInvoker(std::string_view name, Filter filter, DataListener& invoker);

void Init();

}  // namespace QuellarSDK
