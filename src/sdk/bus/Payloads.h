#pragma once

#include <string>

#include "base/Value.h"

// The data of the bus events that the facade and the analytics fan-out send or hear. A listener unpacks one with
// `std::any_cast<const RewardedResult&>(data)`.

/// "MediationRVHandle_OnRewardedResulted". Every listener hears every result, so compare the placement.
struct RewardedResult {
    std::string placement;
    bool rewarded = false;
};

/// "InternalAnalytic_EventOccured". Either dictionary may be null.
struct AnalyticRequest {
    std::string name;
    DictionaryPtr parameters;
    DictionaryPtr options;
};

/// "InternalAnalytic_EventOccuredForAllPlatforms" and "InternalAnalytic_EventOccuredForPlatform_" + name.
/// The dictionary is never null, and every back-end gets the same one.
struct AnalyticRecord {
    std::string name;
    DictionaryPtr parameters;
};

/// "InternalAnalytic_UserPropertyUpdated".
struct UserProperty {
    std::string name;
    Value value;
};

/// "InternalAppTracking_AppTrackerCustomEvent". Either dictionary may be null.
struct AppTrackingRequest {
    std::string eventToken;
    DictionaryPtr data;
    DictionaryPtr options;
};

/// "InternalAppTracking_AppTrackerIAPEvent". Either dictionary may be null.
struct IAPTrackingRequest {
    std::string eventToken;
    std::string transactionID;
    std::string currency;
    double revenue = 0;
    DictionaryPtr parameters;
    DictionaryPtr options;
};
