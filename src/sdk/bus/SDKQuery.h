/*
 * Holds the texts under which services and the facade meet in the function binder, grouped by the
 * service area they belong to. The text is the contract: a function bound under one spelling is
 * not found under another, and the facade then throws `MissingKey`. Both sides should therefore
 * name the constant rather than type the text again.
 */
#pragma once

#include <string_view>

/// The function binder's keys, shared by the services that bind them and the facade that runs them.
namespace QuellarSDK::SDKQuery {

namespace Mediation {
// Each key of this group begins with this text. The keys are written out whole, so changing the
// prefix here does not change them.
inline constexpr std::string_view PREFIX = "MediationQ_";
inline constexpr std::string_view IS_INTERSTITIAL_AD_READY = "MediationQ_IsInterstitialAdReady";
inline constexpr std::string_view IS_INTERSTITIAL_AD_IN_GAP = "MediationQ_IsInterstitialAdInGap";
inline constexpr std::string_view IS_REWARDED_AD_READY = "MediationQ_IsRewardedAdReady";
inline constexpr std::string_view ARE_BANNER_ADS_DISABLED = "MediationQ_AreBannerAdsDisabled";
inline constexpr std::string_view ARE_INTERSTITIAL_ADS_DISABLED = "MediationQ_AreInterstitialAdsDisabled";
inline constexpr std::string_view SHOW_REWARDED_AD = "MediationQ_ShowRewardedAd";
inline constexpr std::string_view SHOW_INTERSTITIAL_AD = "MediationQ_ShowInterstitialAd";
// The text says "GapTimerDuration" where the constant says only GAP_DURATION, and the matching
// getter does the same. The after-rewarded pair has no "Timer" in its texts, so a key cannot be
// worked out from its constant's name.
inline constexpr std::string_view SET_INTERSTITIAL_GAP_DURATION = "MediationQ_SetInterstitialGapTimerDuration";
inline constexpr std::string_view SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_SetInterstitialAfterRewardedGapDuration";
inline constexpr std::string_view GET_INTERSTITIAL_GAP_DURATION = "MediationQ_GetInterstitialGapTimerDuration";
inline constexpr std::string_view GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_GetInterstitialAfterRewardedGapDuration";
inline constexpr std::string_view SHOW_GAPLESS_INTERSTITIAL_AD = "MediationQ_ShowGaplessInterstitialAd";
inline constexpr std::string_view DISABLE_INTERSTITIAL_ADS = "MediationQ_DisableInterstitialAds";
inline constexpr std::string_view ENABLE_INTERSTITIAL_ADS = "MediationQ_EnableInterstitialAds";
inline constexpr std::string_view SHOW_BANNER_FIELD = "MediationQ_ShowBannerField";
inline constexpr std::string_view HIDE_BANNER_FIELD = "MediationQ_HideBannerField";
inline constexpr std::string_view DISABLE_BANNER_ADS = "MediationQ_DisableBannerAds";
inline constexpr std::string_view ENABLE_BANNER_ADS = "MediationQ_EnableBannerAds";
inline constexpr std::string_view GET_BANNER_HEIGHT = "MediationQ_GetBannerHeight";
}  // namespace Mediation

namespace Analytics {
inline constexpr std::string_view PREFIX = "Analytics_";
inline constexpr std::string_view UPDATE_USER_PROPERTY = "Analytics_UpdateUserProperty";
}  // namespace Analytics

namespace Coroutines {
inline constexpr std::string_view PREFIX = "Coroutines_";
inline constexpr std::string_view GET_COROUTINE_RUNNER = "Coroutines_GetCoroutineRunner";
}  // namespace Coroutines

namespace RemoteConfig {
inline constexpr std::string_view PREFIX = "RC_";
// The texts in this group equal the names of the facade's RC_ functions. Each value type has a key
// of its own, so a new type needs a new key here.
inline constexpr std::string_view GET_TEST_GROUP = "RC_GetTestGroup";
inline constexpr std::string_view GET_INT = "RC_GetInt";
inline constexpr std::string_view GET_STRING = "RC_GetString";
inline constexpr std::string_view GET_BOOL = "RC_GetBool";
inline constexpr std::string_view GET_FLOAT = "RC_GetFloat";
inline constexpr std::string_view GET_DOUBLE = "RC_GetDouble";
inline constexpr std::string_view GET_LONG = "RC_GetLong";
}  // namespace RemoteConfig

namespace RemoteDocument {
inline constexpr std::string_view PREFIX = "RD_";
// The text is shorter than the constant: "RD_GetDoc", not "RD_GetDocument".
inline constexpr std::string_view GET_DOCUMENT = "RD_GetDoc";
}  // namespace RemoteDocument

namespace IPLocation {
inline constexpr std::string_view PREFIX = "IPL_";
inline constexpr std::string_view GET_IP_LOCATION = "IPL_GetIPLocation";
}  // namespace IPLocation

}  // namespace QuellarSDK::SDKQuery
