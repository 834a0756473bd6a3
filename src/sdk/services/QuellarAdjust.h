#pragma once

#include "base/Event.h"
#include "sdk/services/AdRecords.h"
#include "sdk/services/AppTrackingEvent.h"
#include "services/Attribution.h"

/// The wrapper around the attribution service. One frame after consent it performs the tracking-permission step
/// ("InternalAppTracking_ATTResulted", then "AppTracking_ATTResulted"), on which ads and loading begin, and starts the
/// service; "InternalAppTracking_AppTrackerInitialized" follows with the first attribution record.
namespace QuellarAdjust {

void Initialize();
void RegisterToUpdate();
void InitializeAdjust();
/// Stores the record's fields as user properties.
void OnAttributionChanged(const Services::AttributionRecord& attribution);

/// `extra` is appended, as texts, to the event's own callback parameters, and stays there.
void TrackEvent(AppTrackingEvent& event, const Dictionary& extra = {});
/// These two log a failure instead of throwing it.
void TrackEvent(const std::string& token, const AppTrackingEvent::Parameters& parameters);
void TrackEvent(const std::string& token, const Dictionary& parameters);

void TrackRevenue(const QuellarAdImpressionData& impression);
void TrackRevenue(const QuellarAdInfo& ad);
/// Records the consent status, if the build has a token for that.
void TrackUCS(bool status);

/// Answers, later, whether the device gives out an advertising id.
void RetrieveIfInformationIsGatherable(Callback<bool> callback);
/// This platform has no tracking prompt, so the answer is always -1.
void RequestATT(const Callback<int>& callback, const std::string& sceneName);
inline void UpdateConversionValue(uint8_t /*value*/) {}

}  // namespace QuellarAdjust
