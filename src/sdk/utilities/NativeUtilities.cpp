/*
 * Answers both version queries from the platform's package record, which a shared helper looks up
 * afresh on each call, so nothing is cached here. Without a record, both return the same error
 * text.
 */
#include "sdk/utilities/NativeUtilities.h"

#include "services/PlatformBridge.h"
#include "services/Services.h"

namespace {

constexpr const char* ActivityError = "Activity Error!";

// The messaging activity is asked only when the player activity yields no package.
std::optional<Services::PackageInfo> FindPackage() {
    const Services::PlatformBridge& platform = Services::GetPlatform();
    const auto package = platform.Package(Services::Activity::Player);
    return package ? package : platform.Package(Services::Activity::Messaging);
}

}  // namespace

std::string NativeUtilities::AppVersion() {
    const auto package = FindPackage();
    return package ? package->versionName : ActivityError;
}

std::string NativeUtilities::BuildNumber() {
    const auto package = FindPackage();
    return package ? std::to_string(package->versionCode) : ActivityError;
}
