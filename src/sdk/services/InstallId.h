#pragma once

#include <string>

/// The 64 letters by which the ad and attribution services know this install.
namespace InstallId {

inline constexpr const char* UserDataKey = "USER_APP_WISE_UID";

/// The stored id; the first call of an install makes and stores it.
std::string LoadOrCreate();

}  // namespace InstallId
