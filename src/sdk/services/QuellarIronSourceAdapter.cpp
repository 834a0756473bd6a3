/*
 * Copies the mediation's ad, placement, error and impression data into the SDK's own records, with
 * one Set overload for each pair of record and source. The ad and placement overloads write
 * separate fields of QuellarAdInfo, so Record in the header can fold both into one record.
 * Impressions take another path: they are converted whole and then handed to the record's own Set.
 */
#include "sdk/services/QuellarIronSourceAdapter.h"

namespace QuellarIronSourceAdapter {

void Set(QuellarAdInfo& record, const Services::AdInfo& ad) {
    record.AuctionID = ad.auctionId;
    record.AdUnit = ad.adUnit;
    record.Country = ad.country;
    record.AB = ad.ab;
    record.SegmentName = ad.segmentName;
    record.AdNetwork = ad.adNetwork;
    record.InstanceName = ad.instanceName;
    record.InstanceId = ad.instanceId;
    // The two revenues are copied under a test, while the other fields are overwritten even by an
    // empty source value.
    if (ad.revenue) record.Revenue = ad.revenue;
    record.Precision = ad.precision;
    if (ad.lifetimeRevenue) record.LifetimeRevenue = ad.lifetimeRevenue;
    record.EncryptedCPM = ad.encryptedCPM;
}

void Set(QuellarAdInfo& record, const Services::AdPlacement& placement) {
    record.AdPlacement = placement.placementName;
    record.RewardName = placement.rewardName;
    record.RewardAmount = placement.rewardAmount;
}

void Set(QuellarAdError& record, const Services::AdError& error) {
    record.Error = std::to_string(error.code);
    record.Description = error.description;
}

void Set(QuellarAdImpressionData& record, const Services::AdImpression& impression) {
    record.Set(ConvertToQuellarAdImpressionData(impression));
}

QuellarAdImpressionData ConvertToQuellarAdImpressionData(const Services::AdImpression& impression) {
    const Services::AdInfo& ad = impression.ad;
    // The revenues pass untested here, since a new record has no earlier value to keep.
    return {.AuctionId = ad.auctionId,
            .AdUnit = ad.adUnit,
            .Country = ad.country,
            .AB_group = ad.ab,
            .SegmentName = ad.segmentName,
            .Placement = impression.placement,
            .AdNetwork = ad.adNetwork,
            .InstanceName = ad.instanceName,
            .InstanceId = ad.instanceId,
            .Revenue = ad.revenue,
            .Precision = ad.precision,
            .LifetimeRevenue = ad.lifetimeRevenue,
            .EncryptedCPM = ad.encryptedCPM,
            .ConversionValue = impression.conversionValue,
            .AllData = impression.allData};
}

}  // namespace QuellarIronSourceAdapter
