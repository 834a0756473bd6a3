/*
 * Claims a folder through an exclusive `flock` on the directory's descriptor, held from
 * constructor to destructor. A second claim fails at once instead of waiting.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/Options.h"

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The lock is on the folder itself, so it leaves no file behind and ends with the process however that ends.
    _lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        // The error from making the folder wins, being nearer the cause than the failed open that
        // follows from it.
        if (!error) error.assign(errno, std::generic_category());
        throw UsageError("cannot use the data folder " + path + ": " + error.message());
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(_lock);
        throw std::runtime_error("another game is already running on the data folder " + path);
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as an unset one is.
    if (data && *data == '/') return std::string(data) + "/pellucine";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw UsageError("HOME is not set: name a folder with --data-dir");
    return std::string(home) + "/.local/share/pellucine";
}
