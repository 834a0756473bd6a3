#pragma once

#include <any>
#include <array>
#include <memory>
#include <string_view>

#include "base/Event.h"
#include "base/Value.h"
#include "sdk/bus/Errors.h"

/// Values in memory that can be watched. Main thread only.
namespace GlobalData {

enum class GlobalDataState { Empty, Created, Updated, Deleted };

class GlobalDataObject {
public:
    using Listener = Callback<GlobalDataObject&>;

    GlobalDataState CurrentState() const { return _dataState; }
    /// Throws `std::bad_any_cast` unless the data is exactly a T. No data is an empty text or a null pointer.
    template <class T>
    T GetData() const {
        if (!_data.has_value() && (std::is_same_v<T, std::string> || std::is_pointer_v<T>)) return T{};
        return std::any_cast<T>(_data);
    }

    /// Creates or updates, as the state asks. A deleted object ignores it.
    void Set(std::any value);
    void Create(std::any value);
    void Update(std::any value);
    /// Its listeners still see the data.
    void Delete();

    /// The listener runs whenever the object enters the state.
    void SetListener(GlobalDataState state, Listener listener);
    void RemoveListener(GlobalDataState state, const Listener& listener);
    /// The same for all four states.
    void SetListener(const Listener& listener);
    void RemoveListener(const Listener& listener);

private:
    void Enter(GlobalDataState state);

    std::any _data;
    GlobalDataState _dataState = GlobalDataState::Empty;
    std::array<Event<GlobalDataObject&>, 4> _stateListeners;
};

/// Never null: a new key gets an empty object. A key that is not a text stands for its text form, so 7 and "7" are one
/// key.
std::shared_ptr<GlobalDataObject> Get(const TextKey& key);
std::shared_ptr<GlobalDataObject> Set(const TextKey& key, std::any data);
bool Contains(std::string_view key);
/// Throws `MissingKey` when the key has no object.
void Delete(std::string_view key);

}  // namespace GlobalData
