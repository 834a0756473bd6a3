/*
 * Finds a resource by listing the directory it would lie in, under each folder in turn, and taking
 * the first file whose name without its last ending matches: `ui/button` finds `ui/button.png`.
 */
#include "engine/Resources.h"

#include <filesystem>

#include "base/Files.h"

std::optional<std::string> Resources::Locate(std::string_view path) {
    namespace fs = std::filesystem;
    for (const fs::path folder : {PELLUCINE_RESOURCE_FOLDERS}) {
        const fs::path wanted = folder / path;
        std::error_code missingFolder;
        // With the error code, a missing directory gives an empty listing instead of an exception.
        for (const auto& entry : fs::directory_iterator(wanted.parent_path(), missingFolder)) {
            if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) return entry.path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}
