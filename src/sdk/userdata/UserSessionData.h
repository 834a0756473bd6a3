#pragma once

#include <string_view>

#include "base/Value.h"

/// Counters that last as long as the process.
namespace UserSessionData {

Value GetUserSessionValue(std::string_view key, Value defaultValue);
/// Throws `InvalidCast` when the key holds anything but an int.
int GetUserSessionValue(std::string_view key, int defaultValue);
void SetUserSessionValue(std::string_view key, Value value);

}  // namespace UserSessionData
