/*
 * Keeps the player's values in one dictionary in memory and mirrors it to a file. First use builds
 * a single Store, which reads the file and subscribes to the frame and application events. Save
 * changes the dictionary, runs the key's callbacks and raises a flag; the next LateUpdate sees the
 * flag and starts a write, so many saves in one frame cost one write. Reads go through Find and
 * Convert, which turn a missing or unfit value into nothing, and the Load that was called then
 * returns its default or throws.
 */
#include "sdk/userdata/UserData.h"

#include <map>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/userdata/UserDataFile.h"

namespace UserData {
namespace {

std::string GetDataPath() {
    return Application::DataPath().empty() ? "" : Application::DataPath() + "/playerData.bin";
}

struct Store : Tracked {
    // Declared before _data, whose initializer reads through it: members are built in the order of
    // their declaration.
    UserDataFile file{GetDataPath()};
    Dictionary _data = file.Read();
    std::map<std::string, std::vector<AlteringCallback>> _dataChangeCallbacks;
    std::set<std::string> _convertedPlayerPrefKeys;
    /// Keys whose stored value failed to convert, so that each is reported once in a run.
    std::set<std::string> _reportedKeys;
    bool _hasChanges = false;

    Store() {
        QuellarSDK::AddListener(RuntimeEvents::LateUpdate, this, &Store::SaveIfUpdated);
        QuellarSDK::AddListener(RuntimeEvents::FocusLost, this, &Store::ForceSave);
        QuellarSDK::AddListener(RuntimeEvents::Pause, this, &Store::ForceSave);
    }

    void SaveIfUpdated() {
        if (std::exchange(_hasChanges, false)) file.Write(_data);
    }

    // Writes whether or not the flag is up, then joins the writers, so the write has ended before
    // the event handler returns.
    void ForceSave() {
        file.Write(_data);
        file.WaitForWriters();
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class T>
std::optional<T> Convert(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if (value.IsEmpty() && !std::is_same_v<T, bool>) {
        return T{};
    } else if constexpr (std::is_same_v<T, ValueList>) {
        return value.Is<ValueList>() ? std::optional(*value.If<ValueList>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t>) {
        const auto wide = value.To<int32_t>();
        // Checked against the narrow type's range and not cut: 300 asked for as uint8_t gives
        // nothing, where a bare cast would give 44.
        return wide && std::in_range<T>(*wide) ? std::optional(T(*wide)) : std::nullopt;
    } else {
        return value.To<T>();
    }
}

/// Nothing when the key is absent, or holds a value that does not convert to T: a damaged file must not stop every
/// later read of the key. Such a value is reported once and stays until the key is next saved.
template <class T>
std::optional<T> Find(std::string_view key) {
    Store& store = TheStore();
    const Value* value = store._data.Find(key);
    if (!value) return std::nullopt;
    auto converted = Convert<T>(*value);
    // emplace tells whether the key is new to the set, so a value that is read every frame is
    // logged at its first failure only.
    if (!converted && store._reportedKeys.emplace(key).second) {
        const std::string shown = Strings::Shortened(Json::Write(*value), 80);
        Log::Trouble(
            fmt::format("playerData.bin holds {} under {}, which is not the kind of value kept there; it is "
                        "read as unset until the key is saved again",
                        shown, key));
    }
    return converted;
}

template <class T>
T LoadOrImport(std::string_view key, T defaultValue, bool import, T (*readPreference)(std::string_view, T)) {
    // A key is marked as imported only when an import is asked for, since the test stops at its
    // first operand otherwise. The mark is set before Save runs the callbacks, so one that reads
    // the key again gets the stored value.
    if (!import || !TheStore()._convertedPlayerPrefKeys.emplace(key).second) return Load<T>(key, defaultValue);
    const T value = readPreference(key, defaultValue);
    Save(key, value);
    return value;
}

}  // namespace

void Init() {
    TheStore();
}

void Save(std::string_view key, Value value) {
    Store& store = TheStore();
    store._data[key] = value;
    if (const auto found = store._dataChangeCallbacks.find(std::string(key));
        found != store._dataChangeCallbacks.end()) {
        // The value is stored before the callbacks run, so a Load inside one sees it. They are
        // called from a copy of the list, since one may add or remove callbacks for the key.
        for (const AlteringCallback& callback : std::vector(found->second)) callback(value);
    }
    store._hasChanges = true;
}

bool HasKey(std::string_view key) {
    return TheStore()._data.Contains(key);
}

template <class T>
T Load(std::string_view key) {
    auto value = Find<T>(key);
    if (!value) throw MissingKey(key);
    return *std::move(value);
}

template <class T>
T Load(std::string_view key, T defaultValue) {
    auto value = Find<T>(key);
    return value ? *std::move(value) : std::move(defaultValue);
}

/// Both reads, for each type that a caller may ask for.
#define USER_DATA_LOAD(T)              \
    template T Load(std::string_view); \
    template T Load(std::string_view, T defaultValue);
// The templates are defined in this source file, so a type that is not instantiated in this list
// would not link for callers elsewhere.
USER_DATA_LOAD(bool)
USER_DATA_LOAD(uint8_t)
USER_DATA_LOAD(int16_t)
USER_DATA_LOAD(int32_t)
USER_DATA_LOAD(int64_t)
USER_DATA_LOAD(float)
USER_DATA_LOAD(double)
USER_DATA_LOAD(std::string)
USER_DATA_LOAD(ValueList)
USER_DATA_LOAD(Value)
#undef USER_DATA_LOAD

std::string Load(std::string_view key, const char* defaultValue) {
    return Load<std::string>(key, defaultValue);
}

int Load(std::string_view key, int defaultValue, bool tryPlayerPrefsFirst) {
    return LoadOrImport(key, defaultValue, tryPlayerPrefsFirst, &Preferences::GetInt);
}

float Load(std::string_view key, float defaultValue, bool tryPlayerPrefsFirst) {
    return LoadOrImport(key, defaultValue, tryPlayerPrefsFirst, &Preferences::GetFloat);
}

std::string Load(std::string_view key, std::string defaultValue, bool tryPlayerPrefsFirst) {
    return LoadOrImport(key, std::move(defaultValue), tryPlayerPrefsFirst, &Preferences::GetString);
}

void AddAlteringCallback(std::string_view key, AlteringCallback callback) {
    TheStore()._dataChangeCallbacks[std::string(key)].push_back(std::move(callback));
}

void RemoveAlteringCallback(std::string_view key, const AlteringCallback& callback) {
    auto& callbacks = TheStore()._dataChangeCallbacks[std::string(key)];
    if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
}

void ForceSyncSaveData() {
    TheStore().ForceSave();
}

void DeleteUserData() {
    // The file goes first: from then on the store's saves write nothing, including those that
    // quitting may set off.
    TheStore().file.Delete();
    Preferences::DeleteAll();
    Application::Quit();
}

}  // namespace UserData
