#include "services/local/LocalServices.h"

#include "services/local/StandIns.h"

void InstallLocalServices(std::string remoteConfigPath, std::shared_ptr<Services::HttpClient> http) {
    using namespace Services::Local;
    Services::Installed() = {
        .ads = MakeAds(),
        .remoteConfig = MakeRemoteConfig(std::move(remoteConfigPath)),
        .analytics = MakeAnalytics(),
        .designAnalytics = MakeDesignAnalytics(),
        .attribution = MakeAttribution(),
        .crashReports = MakeCrashReports(),
        .http = MakeHttp(std::move(http)),
        .reachability = MakeReachability(),
        .alerts = MakeAlerts(),
        .review = MakeStoreReview(),
        .haptics = MakeHaptics(),
        .platform = MakePlatform(),
        .watchdog = MakeWatchdog(),
    };
}
