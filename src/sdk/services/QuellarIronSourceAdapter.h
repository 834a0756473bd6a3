#pragma once

#include "sdk/services/AdRecords.h"
#include "services/AdMediation.h"

/// Fills the SDK's ad records from the mediation's.
namespace QuellarIronSourceAdapter {

/// A revenue that the mediation does not report leaves the record's own.
void Set(QuellarAdInfo& record, const Services::AdInfo& ad);
void Set(QuellarAdInfo& record, const Services::AdPlacement& placement);
void Set(QuellarAdError& record, const Services::AdError& error);
void Set(QuellarAdImpressionData& record, const Services::AdImpression& impression);
QuellarAdImpressionData ConvertToQuellarAdImpressionData(const Services::AdImpression& impression);

/// A new record of that type, filled from each of the sources.
template <class... Sources>
QuellarAdInfo Record(QuellarAdType type, const Sources&... sources) {
    QuellarAdInfo record = QuellarAdInfo::New(type);
    (Set(record, sources), ...);
    return record;
}

}  // namespace QuellarIronSourceAdapter
