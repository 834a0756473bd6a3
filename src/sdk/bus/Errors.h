#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Thrown when an event name, a binder key or a store's key is used that nobody has provided.
struct MissingKey : std::out_of_range {
    explicit MissingKey(std::string_view key) : std::out_of_range("Missing key \"" + std::string(key) + "\"") {}
};

/// Thrown when a stored or bound value is not of the type asked for.
struct InvalidCast : std::runtime_error {
    explicit InvalidCast(std::string_view key)
        : std::runtime_error("The value of \"" + std::string(key) + "\" is not of the type asked for") {}
};
