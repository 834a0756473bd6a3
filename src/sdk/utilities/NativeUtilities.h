#pragma once

#include <string>

/// What the platform knows of the installed package. Each gives "" when it has no such value, and "Activity Error!"
/// when it cannot be asked.
namespace NativeUtilities {

std::string AppVersion();
std::string BuildNumber();

}  // namespace NativeUtilities
