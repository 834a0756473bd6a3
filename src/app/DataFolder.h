#pragma once

#include <string>

/// The folder of the stores and the log, claimed for this game alone for as long as the object lives.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when it cannot be used or another game is using it.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The player's own, below the XDG data folder.
    static std::string DefaultPath();

private:
    int _lock;
};
