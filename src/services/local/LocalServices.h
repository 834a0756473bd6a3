#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Value.h"

namespace Services {
class HttpClient;
}

/// Installs a stand-in for every outside service; nothing they are told leaves the machine. They keep their files in
/// `Application::DataPath()` and misbehave as `Settings::Current().faults` says.
///
/// The remote configuration is the JSON object at `remoteConfigPath`, or an empty one when there is no path. Without an
/// HTTP client every request fails.
void InstallLocalServices(std::string remoteConfigPath = {}, std::shared_ptr<Services::HttpClient> http = nullptr);

namespace Services::Local {

/// One thing a stand-in was told.
struct Record {
    /// "analytics", "design", "attribution" and "crash" also go to "analytics.jsonl"; "ads", "haptics", "watchdog",
    /// "alerts" and "review" are only announced.
    std::string service;
    std::string event;
    Dictionary params;
};

inline Event<const Record&> Recorded;

/// The names of the objects the stand-ins put on the system layer; each exists only while it can be seen.
namespace Names {
inline constexpr const char* Interstitial = "InterstitialAd";
inline constexpr const char* Rewarded = "RewardedAd";
inline constexpr const char* Banner = "BannerAd";
/// Closes an interstitial, or a rewarded ad whose reward has been granted.
inline constexpr const char* AdClose = "AdCloseButton";
/// Closes a rewarded ad before its reward.
inline constexpr const char* AdSkip = "AdSkipButton";
inline constexpr const char* Alert = "NativeAlert";
inline constexpr const char* AlertFirst = "AlertFirstButton";
inline constexpr const char* AlertSecond = "AlertSecondButton";
inline constexpr const char* Review = "StoreReview";
inline constexpr const char* ReviewSubmit = "ReviewSubmitButton";
inline constexpr const char* ReviewDismiss = "ReviewDismissButton";
}  // namespace Names

}  // namespace Services::Local
