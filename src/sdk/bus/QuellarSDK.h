#pragma once

#include <string>
#include <vector>

#include "sdk/bus/EventBus.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/SDKLog.h"

class ICoroutineRunner;

/// The game's one door to the publishing SDK. It holds no state: each call becomes a bus event or runs a key of the
/// function binder, and throws `MissingKey` if no service has bound that key, unless its comment says otherwise.
namespace QuellarSDK {

// Analytics, attribution and tracking

/// The SDK adds its own parameters to `data`, so pass a fresh dictionary each time. The options are
/// "WithGameProgress" (a bool) and "SelectedPlatforms" (a list of texts).
void SendAnalyticEvent(std::string eventName, DictionaryPtr data = nullptr, DictionaryPtr options = nullptr);
/// The options that add the player's progress to an event.
DictionaryPtr WithGameProgress();
void SendAppTrackingEvent(std::string eventToken, DictionaryPtr data = nullptr, DictionaryPtr options = nullptr);
void SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue, std::string currency,
                          DictionaryPtr parameters = nullptr, DictionaryPtr options = nullptr);
void UpdateUserProperty(const std::string& propertyName, const Value& value);
void TrackLevelStart();
void TrackLevelEnd();
void TrackAppBecameAvailableToInteract();
void ShowRateUs();

// Ads

/// "MediationInt_OnAdHiddenEvent" is sent, with data, when the ad closes, or at once while there is no ad service.
void ShowInterstitialAd(std::string_view impressionSource = "NOT-SET");
void ShowInterstitialAdGapless(std::string_view impressionSource = "NOT-SET");
/// Answered by "MediationRVHandle_OnRewardedResulted" with a `RewardedResult`. No answer comes when no ad is ready,
/// so ask `IsRewardedAdReady` first.
void ShowRewardedAd(std::string_view watchingFor);
bool IsRewardedAdReady();
bool IsInterstitialAdReady();
/// True while the least time between two interstitials has not passed.
bool IsInterstitialInGap();
bool AreBannerAdsDisabled();
bool AreInterstitialAdsDisabled();
/// These two do nothing while there is no ad service.
void ShowBanner();
void HideBanner();
void EnableBanner();
void DisableBanner();
void EnableInterstitial();
void DisableInterstitial();
/// Gaps are in seconds.
void SetInterstitialGapDuration(int duration);
void SetInterstitialGapDurationAfterRewarded(int duration);
int GetInterstitialGapDuration();
int GetInterstitialGapDurationAfterRewarded();
float GetBannerHeight(bool scaled);

// Remote configuration. The default comes back until "RConf_FetchingCompleted", and for a value that does not convert.

std::string RC_GetTestGroup();
std::string RC_GetString(std::string_view key, std::string_view defaultValue);
int RC_GetInt(std::string_view key, int defaultValue);
int64_t RC_GetLong(std::string_view key, int64_t defaultValue);
float RC_GetFloat(std::string_view key, float defaultValue);
double RC_GetDouble(std::string_view key, double defaultValue);
bool RC_GetBool(std::string_view key, bool defaultValue);

using DocumentCallback = Callback<DictionaryPtr>;
void GetRemoteDocument(bool forceServerFetching, const DocumentCallback& callback,
                       const std::vector<std::string>& path);

// The rest

ICoroutineRunner& CoroutineRunner();
/// "NOT-SET" until the country is known.
std::string GetCountry();
/// Calls back once the look-up has ended, at once if it has.
void GetCountry(Callback<const std::string&> onObtained);
/// Calls back once, as soon as the player has consented.
void DoConsentRequiringAction(Action callback);
void DoConsentRequiringAction(Callback<bool> callback);
/// Reads a list written as "A","B","C", quotes included. A comma without quotes around it does not split.
std::vector<std::string> CsvToStringArray(std::string_view commaSeparatedValues);

}  // namespace QuellarSDK
