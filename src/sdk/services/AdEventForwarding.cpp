// Ad events as the game-analytics and attribution services want to hear them.

#include "sdk/SDKConfig.h"
#include "sdk/bus/EventBus.h"
#include "sdk/services/QuellarAppTracking.h"
#include "services/Attribution.h"
#include "services/Services.h"

namespace QuellarAppTracking {
namespace {

using Services::AdEventAction;
using Services::AdEventError;
using Services::AdEventType;

// One row for each bus event that is passed on. A failed load goes out as Undefined, and its
// reason travels in the event's error field. Banners have no displayed row, so their shows are not
// forwarded from here.
constexpr std::pair<const char*, AdEventAction> ForwardedEvents[] = {
    {"MediationBan_OnAdLoadRequested", AdEventAction::Request},
    {"MediationRV_OnAdLoadRequested", AdEventAction::Request},
    {"MediationInt_OnAdLoadRequested", AdEventAction::Request},
    {"MediationBan_OnAdLoadedEvent", AdEventAction::Loaded},
    {"MediationRV_OnAdLoadedEvent", AdEventAction::Loaded},
    {"MediationInt_OnAdLoadedEvent", AdEventAction::Loaded},
    {"MediationBan_OnAdLoadFailedEvent", AdEventAction::Undefined},
    {"MediationRV_OnAdLoadFailedEvent", AdEventAction::Undefined},
    {"MediationInt_OnAdLoadFailedEvent", AdEventAction::Undefined},
    {"MediationRV_OnAdDisplayedEvent", AdEventAction::Show},
    {"MediationInt_OnAdDisplayedEvent", AdEventAction::Show},
    {"MediationRV_OnAdDisplayFailedEvent", AdEventAction::FailedShow},
    {"MediationInt_OnAdDisplayFailedEvent", AdEventAction::FailedShow},
    {"MediationBan_OnAdClickedEvent", AdEventAction::Clicked},
    {"MediationRV_OnAdClickedEvent", AdEventAction::Clicked},
    {"MediationInt_OnAdClickedEvent", AdEventAction::Clicked},
    {"MediationRV_OnAdReceivedRewardEvent", AdEventAction::RewardReceived},
};

/// The data is an ad's record, or an error that holds one.
void Forward(AdEventAction action, const std::any& data) {
    // The pointer form of any_cast gives null on a mismatch, which tells the two payloads apart.
    // The reference form throws std::bad_any_cast, so an event added to the table must carry one
    // of these two records.
    const auto* error = std::any_cast<QuellarAdError>(&data);
    const QuellarAdInfo& ad = error ? error->AdInfo : std::any_cast<const QuellarAdInfo&>(data);
    // A reward is reported as rewarded video whatever type the record holds, since a record whose
    // type was never set says BANNER.
    const bool reward = action == AdEventAction::RewardReceived;
    Services::AdEvent event{action, reward ? AdEventType::RewardedVideo : GetGAAdType(ad.AdType), ad.AdNetwork,
                            ad.AdPlacement};
    if (error) event.error = GetGAAdErrorType(error->AdErrorType);
    Services::GetDesignAnalytics().SendAdEvent(event);
}

}  // namespace

void InitGAnalyticsTracking() {
    for (const auto& [name, action] : ForwardedEvents) {
        // Each listener holds its own copy of the row's action, because the event's data does not
        // say which event it came with.
        QuellarSDK::AddListener(name, [action = action](const std::any& data) { Forward(action, data); });
    }
}

AdEventType GetGAAdType(QuellarAdType type) {
    if (type == QuellarAdType::BANNER) return AdEventType::Banner;
    return type == QuellarAdType::REWARDED ? AdEventType::RewardedVideo : AdEventType::Interstitial;
}

// Custom, like any type without a case of its own, ends as Unknown.
AdEventError GetGAAdErrorType(QuellarAdErrorType type) {
    if (type == QuellarAdErrorType::NoFill) return AdEventError::NoFill;
    return type == QuellarAdErrorType::NoConnection ? AdEventError::Offline : AdEventError::Unknown;
}

// The token is read once, here, and copied into the listeners. Without one in the configuration no
// listener is added, so a token that arrives later has no effect until this runs again.
void InitializeFacebookILRD() {
    const std::string token = SDKConfig::GetConfigSafe(SDKConfig::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, std::string());
    if (token.empty()) return;
    const auto track = [token](const std::any& data) {
        const auto& ad = std::any_cast<const QuellarAdInfo&>(data);
        // Only an absent revenue is skipped; a known zero is still sent. A revenue of 0.012 goes
        // out as 0.012 with the currency "USD".
        if (ad.Revenue) Services::GetAttribution().TrackEvent({token, Services::Money{*ad.Revenue, ad.Currency()}});
    };
    // Interstitials are counted when they start and banners when their revenue is paid. Both
    // events must carry a QuellarAdInfo, or the cast throws.
    QuellarSDK::AddListener("InternalAnalytic_OnAdIntStart", track);
    QuellarSDK::AddListener("MediationBan_OnAdRevenuePaidEvent", track);
}

}  // namespace QuellarAppTracking
