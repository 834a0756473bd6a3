/*
 * Carries named events to their listeners through one bus shared by the whole program. Listeners
 * are filed by event name and then by filter key, in a slot with a separate list for each kind of
 * listener. SendSDKEvent puts the name on record and calls the matching slot, while a bound
 * invoker calls its slot directly. Recorded names can be queried later; consumed ones are dropped
 * at the late update, once Init has subscribed to it.
 */
#include "sdk/bus/EventBus.h"

#include <map>
#include <set>

#include "base/Log.h"
#include "sdk/bus/RuntimeEvents.h"

namespace QuellarSDK {
namespace {

/// The listeners under one name and filter.
class Slot {
public:
    template <class... Args>
    void Add(Callback<Args...> listener, Trigger trigger, size_t order) {
        // The mode belongs to the slot and not to the listener, so the latest Add decides it for
        // all of them.
        _triggerOnce = trigger == Trigger::Once;
        auto& list = List<Args...>();
        // Empty callbacks are dropped first, so they do not count as positions for `order`.
        std::erase_if(list, [](const auto& old) { return !old; });
        // `order` is a position, capped at the end: in a list of two, 0 puts the listener first
        // and 5 appends it.
        list.insert(list.begin() + std::min(order, list.size()), std::move(listener));
    }

    template <class... Args>
    void Remove(const Callback<Args...>& listener) {
        auto& list = List<Args...>();
        // Searches from the back, so of several equal listeners the one nearest the end goes. The
        // base of a reverse iterator lies one past its element, hence the `std::next`.
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    void Invoke() { Dispatch<>(); }
    void InvokeWith(const std::any& data) { Dispatch<const std::any&>(data); }

private:
    template <class... Args>
    std::vector<Callback<Args...>>& List() {
        return std::get<std::vector<Callback<Args...>>>(_lists);
    }

    template <class... Args>
    void Dispatch(Args... args) {
        if (_triggerOnce && _triggered) return;
        // Walks a copy, since a listener may add or remove others while it runs; such changes
        // count from the next dispatch.
        const auto snapshot = List<Args...>();
        // Set before the calls, so that a listener sending the same event again cannot set off a
        // one-time slot twice.
        _triggered = true;
        for (const auto& listener : snapshot) listener(args...);
    }

    std::tuple<std::vector<Listener>, std::vector<DataListener>, std::vector<TextListener>> _lists;
    bool _triggerOnce = false, _triggered = false;
};

// `std::less<>` allows lookups by string_view without building a string.
template <class T>
using ByText = std::map<std::string, T, std::less<>>;

/// Slots are never removed, so an invoker may keep a pointer to its own.
struct Bus {
    // The outer key is the event name, the inner one the filter key. Map nodes stay in place as
    // others are added, which keeps pointers to slots valid.
    ByText<ByText<Slot>> EventListeners;
    std::set<std::string, std::less<>> EventStore, ConsumedEvents;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

template <class T>
T& At(ByText<T>& map, std::string_view key) {
    const auto found = map.find(key);
    if (found == map.end()) throw MissingKey(key);
    return found->second;
}

Slot& FindOrMakeSlot(std::string_view name, Filter filter) {
    return TheBus().EventListeners[std::string(name)][std::string(filter.key)];
}

// Unlike adding, removing creates no slot: an unknown name or filter is logged and thrown on. A
// listener that is missing from a known slot is passed over silently.
Slot& SlotToRemoveFrom(std::string_view name, Filter filter) {
    try {
        return At(At(TheBus().EventListeners, name), filter.key);
    } catch (const MissingKey& missing) {
        Log::Error(missing.what());
        throw;
    }
}

}  // namespace

void AddListener(const TextKey& name, Listener listener, size_t order) {
    AddListener(name, Filter{}, std::move(listener), Trigger::Always, order);
}

void AddListener(const TextKey& name, DataListener listener, size_t order) {
    AddListener(name, Filter{}, std::move(listener), Trigger::Always, order);
}

void AddListener(const TextKey& name, DataListener listener, Trigger trigger) {
    AddListener(name, Filter{}, std::move(listener), trigger);
}

void AddListener(const TextKey& name, Filter filter, Listener listener, Trigger trigger, size_t order) {
    FindOrMakeSlot(name, filter).Add(std::move(listener), trigger, order);
}

void AddListener(const TextKey& name, Filter filter, Listener listener, size_t order) {
    AddListener(name, filter, std::move(listener), Trigger::Always, order);
}

void AddListener(const TextKey& name, Filter filter, DataListener listener, Trigger trigger, size_t order) {
    FindOrMakeSlot(name, filter).Add(std::move(listener), trigger, order);
}

void AddListener(const TextKey& name, Filter filter, DataListener listener, size_t order) {
    AddListener(name, filter, std::move(listener), Trigger::Always, order);
}

void AddListener(const TextKey& name, Filter filter, TextListener listener, Trigger trigger) {
    FindOrMakeSlot(name, filter).Add(std::move(listener), trigger, Last);
}

void RemoveListener(const TextKey& name, const Listener& listener) {
    RemoveListener(name, Filter{}, listener);
}

void RemoveListener(const TextKey& name, const DataListener& listener) {
    RemoveListener(name, Filter{}, listener);
}

void RemoveListener(const TextKey& name, Filter filter, const Listener& listener) {
    SlotToRemoveFrom(name, filter).Remove(listener);
}

void RemoveListener(const TextKey& name, Filter filter, const DataListener& listener) {
    SlotToRemoveFrom(name, filter).Remove(listener);
}

// A name that RemoveConsumedEvents has dropped counts as not emitted, so the listener then waits
// for the next sending.
void DoIfOrWhenOccured(const TextKey& name, Listener listener) {
    if (IsEventEmitted(name)) {
        listener();
    } else {
        AddListener(name, std::move(listener));
    }
}

void SendSDKEvent(const TextKey& name, std::any data) {
    SendSDKEvent(name, Filter{}, std::move(data));
}

void SendSDKEvent(const TextKey& name, Filter filter, std::any data) {
    Bus& bus = TheBus();
    // Recorded even when nobody listens, so that a later IsEventEmitted finds it, and before the
    // dispatch, so that the listeners do too.
    bus.EventStore.emplace(std::string_view(name));
    const auto slots = bus.EventListeners.find(std::string_view(name));
    if (slots == bus.EventListeners.end()) return;

    // An `any` holding a `const char*` does not cast to `std::string`, so literals are converted
    // for listeners that unpack text.
    if (const auto* literal = std::any_cast<const char*>(&data)) data = std::string(*literal);
    Log::Guard([&] {
        // A name without listeners has already returned above; one known only under other filters
        // makes `At` throw inside the guard.
        Slot& slot = At(slots->second, filter.key);
        data.has_value() ? slot.InvokeWith(data) : slot.Invoke();
    });
}

bool IsEventEmitted(const TextKey& name) {
    return TheBus().EventStore.contains(std::string_view(name));
}

bool IsUniqueEvent(const TextKey& name) {
    return IsEventEmitted(name);
}

// Consumes all the names or none: with "a" emitted and "b" not, neither is marked. Marked names
// stay on record until RemoveConsumedEvents runs, so other checks before then still succeed.
bool Detail::ConsumeIfEmitted(std::initializer_list<std::string_view> names) {
    if (!std::ranges::all_of(names, [](std::string_view name) { return IsEventEmitted(name); })) return false;
    for (std::string_view name : names) TheBus().ConsumedEvents.emplace(name);
    return true;
}

void RemoveConsumedEvents() {
    Bus& bus = TheBus();
    for (const std::string& name : bus.ConsumedEvents) bus.EventStore.erase(name);
    bus.ConsumedEvents.clear();
}

void BindSDKEventInvoker(const TextKey& name, Listener& invoker) {
    BindSDKEventInvoker(name, Filter{}, invoker);
}

void BindSDKEventInvoker(const TextKey& name, Filter filter, Listener& invoker) {
    // The invoker bypasses SendSDKEvent, so the name goes on record here, at binding, and not at
    // each call.
    TheBus().EventStore.emplace(std::string_view(name));
    invoker = {&FindOrMakeSlot(name, filter), &Slot::Invoke};
}

void BindSDKEventInvoker(const TextKey& name, Filter filter, DataListener& invoker) {
    TheBus().EventStore.emplace(std::string_view(name));
    invoker = {&FindOrMakeSlot(name, filter), &Slot::InvokeWith};
}

// The unnamed argument is not read; it only selects this overload.
void BindSDKEventInvoker(const TextKey& name, const std::any&, DataListener& invoker) {
    BindSDKEventInvoker(name, Filter{}, invoker);
}

void Init() {
    // Nothing in the game sets a locale, so numbers are already written the same way everywhere.
    AddListener(RuntimeEvents::LateUpdate, &RemoveConsumedEvents);
}

}  // namespace QuellarSDK
