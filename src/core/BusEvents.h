#pragma once

/// The SDK's bus events that the game listens to.
namespace BusEvents {

/// Also sent when the fetch fails or times out, and a second time when it completes after its time-out.
inline constexpr const char* RemoteConfigArrived = "RConf_FetchingCompleted";
inline constexpr const char* InterstitialClosed = "MediationInt_OnAdHiddenEvent";
inline constexpr const char* InterstitialFailed = "MediationInt_OnAdDisplayFailedEvent";
/// Carries a `RewardedResult`.
inline constexpr const char* RewardedAdAnswered = "MediationRVHandle_OnRewardedResulted";

}  // namespace BusEvents
