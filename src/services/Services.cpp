/*
 * Keeps one registry of shared pointers to the outside services and hands each service out as a
 * plain reference. Every getter passes its own slot and a readable name to the same check, so
 * callers never have to test for null.
 */
#include "services/Services.h"

#include <stdexcept>
#include <string>

namespace Services {
namespace {

// Returns a reference to the provider, not a share in it. The reference holds only while something
// still owns that provider, so fetch it afresh instead of keeping it across a swap of the slot.
template <class T>
T& Require(const std::shared_ptr<T>& provider, const char* name) {
    if (!provider) throw std::logic_error(std::string("No ") + name + " service is installed");
    return *provider;
}

}  // namespace

// Built on the first call, so code that runs during static initialization can use it too.
Providers& Installed() {
    static Providers providers;
    return providers;
}

AdMediation& GetAds() {
    return Require(Installed().ads, "ad-mediation");
}
RemoteConfig& GetRemoteConfig() {
    return Require(Installed().remoteConfig, "remote-configuration");
}
Analytics& GetAnalytics() {
    return Require(Installed().analytics, "analytics");
}
DesignAnalytics& GetDesignAnalytics() {
    return Require(Installed().designAnalytics, "game-analytics");
}
Attribution& GetAttribution() {
    return Require(Installed().attribution, "attribution");
}
CrashReports& GetCrashReports() {
    return Require(Installed().crashReports, "crash-report");
}
HttpClient& GetHttp() {
    return Require(Installed().http, "HTTP");
}
Reachability& GetReachability() {
    return Require(Installed().reachability, "reachability");
}
NativeAlerts& GetAlerts() {
    return Require(Installed().alerts, "alert");
}
StoreReview& GetReview() {
    return Require(Installed().review, "store-review");
}
HapticDevice& GetHaptics() {
    return Require(Installed().haptics, "haptics");
}
PlatformBridge& GetPlatform() {
    return Require(Installed().platform, "platform");
}
Watchdog& GetWatchdog() {
    return Require(Installed().watchdog, "watchdog");
}

}  // namespace Services
