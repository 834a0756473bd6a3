#pragma once

#include <string>
#include <string_view>

/// The key-value store. Changes reach the disk at the end of their frame, off the main thread.
/// A missing key and a value of another type both read as the fallback.
namespace Preferences {

/// Loads the store from a file, which need not exist. Until this is called the store lives in memory only.
void Open(const std::string& path);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes pending changes and waits until they are on the disk.
void Save();
/// For the frame loop: hands pending changes to the writer.
void SaveInBackground();

}  // namespace Preferences
