#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

/// The program was asked for something it cannot do. The message is one line, and the exit status is 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What `pellucine` and `playtest` are both told on the command line. An empty text was not given.
struct Options {
    std::string dataDir, settings, remoteConfig, scene;
    /// Zero leaves the size to the window.
    int width = 0, height = 0;
    std::optional<uint64_t> seed;
};
