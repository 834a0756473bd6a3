#pragma once

#include <any>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Value.h"
#include "sdk/bus/Errors.h"

/// The string-keyed event bus on which the SDK's services meet each other and the game. Main thread only.
///
///     QuellarSDK::AddListener("RConf_FetchingCompleted", this, &GameManager::OnConfigured);
///     QuellarSDK::AddListener("RConf_FetchingCompleted", &ReadValues, 0);  // at the front
///
/// A name may also be any other value, standing for its text form: a listener under 7 hears a send of "7".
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

void AddListener(const TextKey& name, Listener listener, size_t order = Last);
void AddListener(const TextKey& name, DataListener listener, size_t order = Last);
void AddListener(const TextKey& name, DataListener listener, Trigger trigger);
void AddListener(const TextKey& name, Filter filter, Listener listener, Trigger trigger = Trigger::Always,
                 size_t order = Last);
void AddListener(const TextKey& name, Filter filter, Listener listener, size_t order);
void AddListener(const TextKey& name, Filter filter, DataListener listener, Trigger trigger = Trigger::Always,
                 size_t order = Last);
void AddListener(const TextKey& name, Filter filter, DataListener listener, size_t order);
/// Kept with the slot, but no send reaches it. With a filter and a trigger, a lambda that takes a `std::any` fits this
/// form as well as the one above: wrap it in a `DataListener`.
void AddListener(const TextKey& name, Filter filter, TextListener listener, Trigger trigger);

/// Removes the last equal listener. Logs and throws `MissingKey` when nobody has ever listened under these keys.
void RemoveListener(const TextKey& name, const Listener& listener);
void RemoveListener(const TextKey& name, const DataListener& listener);
void RemoveListener(const TextKey& name, Filter filter, const Listener& listener);
void RemoveListener(const TextKey& name, Filter filter, const DataListener& listener);

/// The listener ends with a `Tracked` target.
template <class T, class F>
void AddListener(const TextKey& name, T* target, F function, size_t order = Last) requires std::is_class_v<T> {
    AddListener(name, {target, std::move(function)}, order);
}
template <class T, class F>
void RemoveListener(const TextKey& name, T* target, F method) requires std::is_class_v<T> {
    RemoveListener(name, {target, method});
}

/// Runs the listener now if the event has been sent. Otherwise it stays registered for every send without data.
void DoIfOrWhenOccured(const TextKey& name, Listener listener);

/// Marks the name as emitted, then calls a snapshot of the listeners. An exception from one is logged, skips the rest
/// and never reaches the sender. A text literal arrives as a `std::string`.
void SendSDKEvent(const TextKey& name, std::any data = {});
void SendSDKEvent(const TextKey& name, Filter filter, std::any data = {});

/// True once the name has been sent or bound to an invoker.
bool IsEventEmitted(const TextKey& name);
/// True when all of two to five names are, asked in order.
template <class... Names>
bool IsEventEmitted(const TextKey& first, const TextKey& second, const Names&... rest) requires(sizeof...(rest) <= 3) {
    return IsEventEmitted(first) && IsEventEmitted(second, rest...);
}
bool IsUniqueEvent(const TextKey& name);

namespace Detail {
bool ConsumeIfEmitted(std::initializer_list<std::string_view> names);
}
/// If all of one to four names are emitted, they stop being so at the next late frame. Otherwise nothing changes.
template <class... Names>
bool ConsumeIfEmitted(const TextKey& first, const Names&... rest) requires(sizeof...(rest) <= 3) {
    return Detail::ConsumeIfEmitted({first, std::string_view(TextKey(rest))...});
}
void RemoveConsumedEvents();

/// Gives a function that dispatches the slot without a look-up and lets exceptions through. The name counts as
/// emitted from now on.
void BindSDKEventInvoker(const TextKey& name, Listener& invoker);
void BindSDKEventInvoker(const TextKey& name, Filter filter, Listener& invoker);
void BindSDKEventInvoker(const TextKey& name, Filter filter, DataListener& invoker);
/// The data is not used: the invoker takes its own with each call.
void BindSDKEventInvoker(const TextKey& name, const std::any& data, DataListener& invoker);

void Init();

}  // namespace QuellarSDK
