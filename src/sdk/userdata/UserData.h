#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Value.h"
#include "sdk/bus/Errors.h"

/// The SDK's persistent store, "playerData.bin" in the data folder. It is read at first use, and written off the main
/// thread after each frame that changed it. Call it from the main thread only.
namespace UserData {

void Init();

/// Stores the value, then runs the key's callbacks.
void Save(std::string_view key, Value value);
bool HasKey(std::string_view key);

/// T is bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string, `ValueList`, or `Value` for the value as
/// it is stored. Numbers and texts convert, and an empty value reads as 0 or "". A stored value that does not convert
/// to T, as a damaged file may hold, is reported once and read as absent: the default applies, or `MissingKey` is
/// thrown. The key's next save replaces it.
template <class T>
T Load(std::string_view key);
template <class T>
T Load(std::string_view key, T defaultValue);
std::string Load(std::string_view key, const char* defaultValue);

/// When asked to, the key's first read in this process copies its value over from the preferences.
int Load(std::string_view key, int defaultValue, bool tryPlayerPrefsFirst);
float Load(std::string_view key, float defaultValue, bool tryPlayerPrefsFirst);
std::string Load(std::string_view key, std::string defaultValue, bool tryPlayerPrefsFirst);

using AlteringCallback = Callback<const Value&>;
void AddAlteringCallback(std::string_view key, AlteringCallback callback);
/// Removes the first equal callback.
void RemoveAlteringCallback(std::string_view key, const AlteringCallback& callback);

/// Writes the file and waits for it.
void ForceSyncSaveData();
/// Deletes the file and all preferences, and quits. This process never writes the file again.
void DeleteUserData();

}  // namespace UserData
