#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files shipped with the game, named by their path below `resources/` without the ending. Files that the build
/// writes (to `resources/` in the build folder) come first.
namespace Resources {

/// The file's full path, or nothing when there is no such resource.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);

}  // namespace Resources
