/*
 * Holds shared values under text keys and tells listeners when one is created, updated or deleted.
 * Each object moves from Empty to Created, then Updated and at last Deleted, and Enter announces
 * every step.
 */
#include "sdk/userdata/GlobalData.h"

#include <map>

namespace GlobalData {
namespace {

std::map<std::string, std::shared_ptr<GlobalDataObject>, std::less<>>& KeyValueStore() {
    static std::map<std::string, std::shared_ptr<GlobalDataObject>, std::less<>> store;
    return store;
}

}  // namespace

void GlobalDataObject::Set(std::any value) {
    // Holders of a deleted object may still write to it, but the write has no effect.
    if (_dataState == GlobalDataState::Deleted) return;
    _dataState == GlobalDataState::Empty ? Create(std::move(value)) : Update(std::move(value));
}

void GlobalDataObject::Create(std::any value) {
    _data = std::move(value);
    Enter(GlobalDataState::Created);
}

void GlobalDataObject::Update(std::any value) {
    _data = std::move(value);
    Enter(GlobalDataState::Updated);
}

void GlobalDataObject::Delete() {
    // Listeners run before the data is dropped, so they can still read the last value.
    Enter(GlobalDataState::Deleted);
    _data.reset();
    _stateListeners[size_t(GlobalDataState::Deleted)].Clear();
}

void GlobalDataObject::SetListener(GlobalDataState state, Listener listener) {
    _stateListeners[size_t(state)].Add(std::move(listener));
}

void GlobalDataObject::RemoveListener(GlobalDataState state, const Listener& listener) {
    _stateListeners[size_t(state)].Remove(listener);
}

void GlobalDataObject::SetListener(const Listener& listener) {
    for (auto& listeners : _stateListeners) listeners.Add(listener);
}

void GlobalDataObject::RemoveListener(const Listener& listener) {
    for (auto& listeners : _stateListeners) listeners.Remove(listener);
}

void GlobalDataObject::Enter(GlobalDataState state) {
    // The state changes first, so listeners already see the new one.
    _dataState = state;
    _stateListeners[size_t(state)](*this);
}

std::shared_ptr<GlobalDataObject> Get(const TextKey& key) {
    // Asking for an unknown key adds an Empty object, after which Contains is true for it.
    auto& object = KeyValueStore()[std::string(std::string_view(key))];
    if (!object) object = std::make_shared<GlobalDataObject>();
    return object;
}

std::shared_ptr<GlobalDataObject> Set(const TextKey& key, std::any data) {
    const auto object = Get(key);
    object->Set(std::move(data));
    return object;
}

bool Contains(std::string_view key) {
    return KeyValueStore().contains(key);
}

void Delete(std::string_view key) {
    if (!Contains(key)) throw MissingKey(key);
    Get(key)->Delete();
    // Holders keep the deleted object, while a later Get of this key makes a new one without the
    // old listeners.
    KeyValueStore().erase(std::string(key));
}

}  // namespace GlobalData
