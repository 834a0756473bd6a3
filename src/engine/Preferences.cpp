/*
 * Serves preferences from a dictionary in memory and writes the whole of it as JSON once something
 * has changed. Setters mark the store as changed; SaveInBackground and the blocking Save clear the
 * mark and leave the outcome of the write in a future. The text is made on the calling thread, so
 * the worker never touches the dictionary.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <future>

#include "base/Files.h"
#include "base/Json.h"

namespace Preferences {
namespace {

struct Store {
    std::string path;
    Dictionary values;
    bool changed = false;
    /// At most one write runs; waits for it on destruction.
    std::future<bool> writing;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Set(std::string_view key, Value value) {
    TheStore().values[key] = std::move(value);
    TheStore().changed = true;
}

Value Get(std::string_view key) {
    const Value* found = TheStore().values.Find(key);
    return found ? *found : Value{};
}

}  // namespace

void Open(const std::string& path) {
    Store& store = TheStore();
    // Drops the former store with its unsaved changes; replacing the future of a running
    // background write waits for that write.
    store = {};
    store.path = path;
    if (!Files::Exists(path)) return;
    if (const DictionaryPtr stored = Json::ParseObject(Files::Read(path).value_or(""))) {
        store.values = *stored;
    } else {
        // Without this, the next save would replace the file that could not be parsed.
        Files::SetAside(path, "not a JSON object");
    }
}

int GetInt(std::string_view key, int fallback) {
    const Value value = Get(key);
    return value.Is<int64_t>() ? value.To<int32_t>().value_or(fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value value = Get(key);
    return value.Is<float>() || value.Is<double>() ? value.To<float>().value_or(fallback) : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    const Value value = Get(key);
    return value.Is<std::string>() ? value.ToString() : fallback;
}

void SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
bool HasKey(std::string_view key) {
    return TheStore().values.Contains(key);
}
void DeleteKey(std::string_view key) {
    // The |= keeps the mark of an earlier change when there is nothing to remove.
    TheStore().changed |= TheStore().values.Remove(key);
}

void DeleteAll() {
    TheStore().values.Clear();
    TheStore().changed = true;
}

void Save() {
    Store& store = TheStore();
    // get() waits for a running write and yields its result once, leaving the future invalid. A
    // failed write is repeated even if nothing has changed since.
    const bool lastWriteFailed = store.writing.valid() && !store.writing.get();
    if (store.path.empty() || !(store.changed || lastWriteFailed)) return;
    store.changed = false;
    // Kept as a finished write, so that a failure is tried again at the next flush as well as at the next change.
    std::promise<bool> result;
    result.set_value(Files::Replace(store.path, Json::Write(store.values, true)));
    store.writing = result.get_future();
}

void SaveInBackground() {
    Store& store = TheStore();
    if (store.path.empty() || !store.changed) return;
    // While a write runs, the changed mark stays set and a later frame tries again, so two writes
    // never overlap.
    if (store.writing.valid() && store.writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    store.changed = false;
    store.writing = std::async(std::launch::async, [path = store.path, text = Json::Write(store.values, true)] {
        return Files::Replace(path, text);
    });
}

}  // namespace Preferences
