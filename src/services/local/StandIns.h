#pragma once

#include <memory>
#include <string>

#include "services/Services.h"
#include "services/Settings.h"

/// The stand-ins are known only by their interfaces; `InstallLocalServices` puts them together.
namespace Services::Local {

inline const Faults& CurrentFaults() {
    return Settings::Current().faults;
}

std::shared_ptr<AdMediation> MakeAds();
std::shared_ptr<RemoteConfig> MakeRemoteConfig(std::string path);

std::shared_ptr<Analytics> MakeAnalytics();
std::shared_ptr<DesignAnalytics> MakeDesignAnalytics();
std::shared_ptr<Attribution> MakeAttribution();
std::shared_ptr<CrashReports> MakeCrashReports();

std::shared_ptr<NativeAlerts> MakeAlerts();
std::shared_ptr<StoreReview> MakeStoreReview();

/// Passes requests on to the client unless there is none or the device is offline.
std::shared_ptr<HttpClient> MakeHttp(std::shared_ptr<HttpClient> client);
std::shared_ptr<Reachability> MakeReachability();
std::shared_ptr<HapticDevice> MakeHaptics();
std::shared_ptr<PlatformBridge> MakePlatform();
std::shared_ptr<Watchdog> MakeWatchdog();

}  // namespace Services::Local
