#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Value.h"

// The records that travel on the bus with the ad events. Revenues are in US dollars.

NAMED_ENUM(QuellarAdType, BANNER, REWARDED, INTERSTITIAL);
NAMED_ENUM(QuellarAdErrorType, Custom, NoFill, NoConnection);

struct QuellarAdInfo {
    static constexpr const char *UNDEFINED_VALUE = "Undefined", *MEDIATION_NAME = "ironsource", *CURRENCY_TYPE = "USD";

    QuellarAdType AdType = QuellarAdType::BANNER;
    std::string AuctionID = UNDEFINED_VALUE;
    std::string AdUnit = UNDEFINED_VALUE;
    std::string Country = UNDEFINED_VALUE;
    std::string AB = UNDEFINED_VALUE;
    std::string SegmentName = UNDEFINED_VALUE;
    std::string AdNetwork = UNDEFINED_VALUE;
    std::string InstanceName = UNDEFINED_VALUE;
    std::string InstanceId = UNDEFINED_VALUE;
    std::optional<double> Revenue;
    std::string Precision = UNDEFINED_VALUE;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM = UNDEFINED_VALUE;
    /// The placement the game asked for; set when a show starts and when a rewarded ad closes.
    std::string ImpressionSource = UNDEFINED_VALUE;
    /// These three come only with a rewarded ad's click, reward and revenue.
    std::string AdPlacement = UNDEFINED_VALUE;
    std::string RewardName = UNDEFINED_VALUE;
    int RewardAmount = 0;

    static QuellarAdInfo New(QuellarAdType type) { return {.AdType = type}; }
    std::string Currency() const { return CURRENCY_TYPE; }
    std::string MediationName() const { return MEDIATION_NAME; }
    /// Copies every field but `AdType` and `ImpressionSource`.
    void Set(const QuellarAdInfo& other);
    /// Without `ImpressionSource`, and without a revenue that is absent.
    Dictionary ToDictionary() const;
    void Dispose() {}
};

struct QuellarAdError {
    static constexpr const char* UNDEFINED_VALUE = QuellarAdInfo::UNDEFINED_VALUE;

    QuellarAdErrorType AdErrorType;
    QuellarAdInfo AdInfo;
    /// The mediation's error code as decimal text.
    std::string Error = UNDEFINED_VALUE;
    std::string Description = UNDEFINED_VALUE;

    QuellarAdError(QuellarAdType adType, QuellarAdErrorType errorType)
        : AdErrorType(errorType), AdInfo(QuellarAdInfo::New(adType)) {}
    void Dispose() {}
};

/// "ImpressionDataReady".
struct QuellarAdImpressionData {
    static constexpr const char* UNDEFINED_VALUE = QuellarAdInfo::UNDEFINED_VALUE;
    static constexpr const char* MEDIATION_NAME = QuellarAdInfo::MEDIATION_NAME;
    static constexpr const char* CURRENCY_TYPE = QuellarAdInfo::CURRENCY_TYPE;

    QuellarAdType AdType = QuellarAdType::BANNER;
    std::string AuctionId, AdUnit, Country, AB_group, SegmentName, Placement, AdNetwork, InstanceName, InstanceId;
    std::optional<double> Revenue;
    std::string Precision;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<int> ConversionValue;
    std::string AllData;

    /// Copies every field but `AdType`.
    void Set(const QuellarAdImpressionData& other);
};

/// "InternalAnalytic_OnAdErrorEvent": the analytics event that reports an ad error.
struct AdErrorReport {
    std::string eventName;
    DictionaryPtr parameters;
};
