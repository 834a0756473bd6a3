/*
 * Relays the back-end's remote-configuration events as the SDK's own and applies the fetched
 * values in between. When the fetch ends, the gaps are copied first, the report follows under a
 * guard, and the completion event goes out last.
 */
#include "sdk/services/QuellarRemoteConfig.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/userdata/UserData.h"

namespace QuellarRemoteConfig {
namespace {

using namespace SDKConfig;

void CopyGaps() {
    // The local gap is the fallback for the remote one. The gap after a rewarded ad falls back
    // first to its own local setting and then to the gap just found: if that is 40 and neither
    // source sets the other, both become 40.
    const int gap = QuellarSDK::RC_GetInt("InterstitialShowGap", GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP));
    SetConfig(INT_INTERSTITIAL_SHOW_GAP, gap);
    SetConfig(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
              QuellarSDK::RC_GetInt("AftRewIntShowGap", GetConfigSafe(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap)));
}

void ReportAppliedConfig() {
    const std::string configId = QuellarSDK::RC_GetString("ConfigID", "Failed");
    QuellarSDK::UpdateUserProperty("TL_ConfigApplied", configId);
    QuellarSDK::SendAnalyticEvent("ConfigTag",
                                  MakeDictionary({{"InCacheConfig", UserData::Load("TL_ConfigInCache", "LOCAL_CONFIG")},
                                                  {"AppliedConfig", configId},
                                                  {"TestGroupId", QuellarSDK::RC_GetTestGroup()},
                                                  {"CountryCode", QuellarSDK::GetCountry()}}));
    // Updated after the event above has loaded the earlier value, so that event can show both ids.
    QuellarSDK::UpdateUserProperty("TL_ConfigInCache", configId);
    QuellarSDK::SendAppTrackingEvent(GetConfig<std::string>(STR_ADJUST_REMOTE_CONFIG_ID),
                                     MakeDictionary({{"CT", configId}, {"AV", Application::Version()}}));
}

}  // namespace

void Initialize() {
    QuellarSDK::AddListener("FBase_RemoteConfigInitializationStarted",
                            [] { QuellarSDK::SendSDKEvent("RConf_FetchingStarted"); });
    QuellarSDK::AddListener("FBase_RemoteConfigInitialized",
                            [](const std::any& flag) { RCInitializedCallback(std::any_cast<bool>(flag)); });
}

void RCInitializedCallback(bool succeeded) {
    // Must come before the completion event, on which the game starts and may read the gaps.
    CopyGaps();
    // The game must start even if the report fails.
    Log::Guard(&ReportAppliedConfig);
    QuellarSDK::SendSDKEvent("RConf_FetchingCompleted", succeeded);
    QuellarSDK::SendSDKEvent("RConf_FetchingCompleted");
}

}  // namespace QuellarRemoteConfig
