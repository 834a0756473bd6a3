/*
 * Copies ad records onto one another while the receiver keeps its own ad type, and flattens a
 * record into a dictionary. Both Set methods assign the whole struct and keep the exceptions
 * aside, so a new field is copied without a change here, whereas ToDictionary lists its fields by
 * hand.
 */
#include "sdk/services/AdRecords.h"

void QuellarAdInfo::Set(const QuellarAdInfo& other) {
    QuellarAdInfo copy = other;
    copy.AdType = AdType;
    copy.ImpressionSource = ImpressionSource;
    *this = std::move(copy);
}

Dictionary QuellarAdInfo::ToDictionary() const {
    Dictionary fields{{"AdType", int(AdType)},
                      {"Currency", Currency()},
                      {"MediationName", MediationName()},
                      {"AuctionID", AuctionID},
                      {"AdUnit", AdUnit},
                      {"Country", Country},
                      {"AB", AB},
                      {"SegmentName", SegmentName},
                      {"AdNetwork", AdNetwork},
                      {"InstanceName", InstanceName},
                      {"InstanceId", InstanceId}};
    // A missing key means the revenue is unknown; a known zero is still written.
    if (Revenue) fields["Revenue"] = *Revenue;
    fields["Precision"] = Precision;
    if (LifetimeRevenue) fields["LifetimeRevenue"] = *LifetimeRevenue;
    fields["EncryptedCPM"] = EncryptedCPM;
    fields["AdPlacement"] = AdPlacement;
    fields["RewardName"] = RewardName;
    fields["RewardAmount"] = RewardAmount;
    return fields;
}

void QuellarAdImpressionData::Set(const QuellarAdImpressionData& other) {
    const QuellarAdType type = AdType;
    *this = other;
    AdType = type;
}
