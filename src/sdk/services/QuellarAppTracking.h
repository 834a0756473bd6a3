#pragma once

#include "base/Enum.h"
#include "sdk/services/AdRecords.h"
#include "services/DesignAnalytics.h"

/// Turns the ad events into the publisher's measurements: an attribution and an analytics event for each opportunity
/// and each ad shown, and the player's estimated lifetime value (LTV), in US dollars.
namespace QuellarAppTracking {

NAMED_ENUM(AdType, Banner, Interstitial, Rewarded);

void Init();
void HandleAdOppTracking(AdType type);
void HandleAdStartTracking(const QuellarAdInfo& record, AdType type);

// The estimated lifetime value, in LifetimeValue.cpp.

inline constexpr const char* TotalLtvKey = "TL_estLTV_ALL";

/// Keeps the total in step with the sums of the three ad types.
void WatchLtvSums();
/// Takes up the step events where the last run left them.
void RestoreLastSentEstLTV();
void AddToLtv(AdType type, double revenue);
/// Sends a "TL_conv_est_" event for every step of the grid, up to the total, that has not been sent yet. A total that
/// is not a number or lies beyond 100 dollars, which only a damaged store holds, sends none.
void SendEstLTVUpdatedEvents(double total);
/// The distance from a value to the next on the grid, which gets coarser as it rises.
double IncreaseAmount(double value);
/// Rounds to thousandths, then goes down to the grid.
double ProcessDouble(double value);

// Reports to other services, in AdEventForwarding.cpp.

/// Sends every step of an ad's life to the game-analytics service.
void InitGAnalyticsTracking();
Services::AdEventType GetGAAdType(QuellarAdType type);
Services::AdEventError GetGAAdErrorType(QuellarAdErrorType type);
/// Tracks interstitial and banner revenue under an event token of its own, if the build has one.
void InitializeFacebookILRD();

// Conversion values belong to another platform; here they have nothing to do.
inline void ConversionInitialize() {}
inline void OnUserLTVChanged() {}
inline void SkAdNetworkUpdateConversionValue() {}
inline void UpdateUserTrackingStatus() {}

}  // namespace QuellarAppTracking
