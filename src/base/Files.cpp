/*
 * Reads and replaces whole files through POSIX calls, reporting failures by return value and,
 * where a store is at stake, through the log.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/Log.h"

namespace Files {
namespace {

bool WriteAndSync(int file, std::string_view bytes) {
    // A write may take only part of the bytes or be interrupted by a signal, so it goes on with
    // what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char block[16384];
    ssize_t count;
    while ((count = read(file, block, sizeof block)) > 0) bytes.append(block, size_t(count));
    close(file);
    if (count < 0) return std::nullopt;
    return bytes;
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool Replace(const std::string& path, std::string_view bytes) {
    // Beside the target, so the rename stays within one file system and swaps the files in one
    // step.
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The order matters: the rename may only follow a complete, synced write, or a crash could
    // leave a truncated file under the real name.
    const bool replaced = file >= 0 && WriteAndSync(file, bytes) && rename(temporary.c_str(), path.c_str()) == 0;
    // Saved at once, since close and unlink may overwrite errno.
    const int error = errno;
    if (file >= 0) close(file);
    if (!replaced) {
        unlink(temporary.c_str());
        Log::Trouble(fmt::format("Cannot write {}: {}", path, std::generic_category().message(error)));
    }
    return replaced;
}

void SetAside(const std::string& path, std::string_view reason) {
    const bool kept = rename(path.c_str(), (path + ".bad").c_str()) == 0;
    Log::Trouble(fmt::format("{} is damaged ({}); {}starting afresh", path, reason, kept ? "kept as .bad, " : ""));
}

}  // namespace Files
