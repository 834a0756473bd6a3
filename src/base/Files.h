#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
bool Exists(const std::string& path);
/// Replaces the file whole (temporary file, sync, rename). A failure is reported and leaves the old file as it was.
bool Replace(const std::string& path, std::string_view bytes);
/// Keeps an unreadable store as "NAME.bad" and reports it.
void SetAside(const std::string& path, std::string_view reason);

}  // namespace Files
