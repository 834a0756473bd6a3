#pragma once

#include <memory>

/// The way to the outside services. Each has a narrow interface in a header of its own; include the ones you call.
namespace Services {

class AdMediation;
class Analytics;
class Attribution;
class CrashReports;
class DesignAnalytics;
class HapticDevice;
class HttpClient;
class NativeAlerts;
class PlatformBridge;
class Reachability;
class RemoteConfig;
class StoreReview;
class Watchdog;

struct Providers {
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<DesignAnalytics> designAnalytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<CrashReports> crashReports;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Reachability> reachability;
    std::shared_ptr<NativeAlerts> alerts;
    std::shared_ptr<StoreReview> review;
    std::shared_ptr<HapticDevice> haptics;
    std::shared_ptr<PlatformBridge> platform;
    std::shared_ptr<Watchdog> watchdog;
};

/// Filled before start-up, usually by `InstallLocalServices`. Any one provider may then be swapped for another.
Providers& Installed();

/// Each throws `std::logic_error` while its provider is missing.
AdMediation& GetAds();
RemoteConfig& GetRemoteConfig();
Analytics& GetAnalytics();
DesignAnalytics& GetDesignAnalytics();
Attribution& GetAttribution();
CrashReports& GetCrashReports();
HttpClient& GetHttp();
Reachability& GetReachability();
NativeAlerts& GetAlerts();
StoreReview& GetReview();
HapticDevice& GetHaptics();
PlatformBridge& GetPlatform();
Watchdog& GetWatchdog();

}  // namespace Services
