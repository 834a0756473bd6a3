// What the ad wrapper does when the mediation reports: it publishes each step, reloads, and retries failed loads.
// The mediation has no revenue callback, so an interstitial's show, a reward and a banner's load count as payment.

#include <utility>

#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/QuellarIronSource.h"
#include "sdk/services/QuellarIronSourceAdapter.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/DictionaryUtilities.h"
#include "sdk/utilities/SerializingUtility.h"
#include "services/Services.h"

using enum QuellarAdType;
using QuellarIronSourceAdapter::Record;
using QuellarSDK::SendAnalyticEvent;
using QuellarSDK::SendSDKEvent;

namespace {

// Sends the record on the bus first, then an analytics event that carries just its name. Handlers
// that need another step in between, or no analytics event, call the two senders themselves.
void Publish(std::string_view busEvent, const QuellarAdInfo& record, std::string analyticsEvent) {
    SendSDKEvent(busEvent, record);
    SendAnalyticEvent(std::move(analyticsEvent));
}

// Classifies the error and copies its code and text. Load failures pass no ad, because their
// callback brings none, and the nested AdInfo then stays as the constructor left it. Show failures
// pass the ad and have it filled in.
QuellarAdError ErrorRecord(QuellarAdType type, const Services::AdError& error, const Services::AdInfo* ad = nullptr) {
    QuellarAdError record(type, QuellarIronSource::GetQuellarAdErrorType(error));
    QuellarIronSourceAdapter::Set(record, error);
    if (ad) QuellarIronSourceAdapter::Set(record.AdInfo, *ad);
    return record;
}

}  // namespace

// The mediation is given this object's plain pointer, so the object must stay alive for as long as
// events can arrive.
void QuellarIronSource::SubscribeCallbacks() {
    using Self = QuellarIronSource;
    Services::AdMediation& ads = Services::GetAds();
    ads.Rewarded.Opened.Add(this, &Self::OnRewardedAdDisplayedEvent);
    ads.Rewarded.Clicked.Add(this, &Self::OnRewardedAdClickedEvent);
    ads.Rewarded.Closed.Add(this, &Self::OnRewardedAdHiddenEvent);
    // One grant drives two handlers, with the payment added ahead of the reward. A banner's Loaded
    // event below is split in the same way.
    ads.Rewarded.Granted.Add(this, &Self::OnRewardedAdRevenuePaidEvent);
    ads.Rewarded.Granted.Add(this, &Self::OnRewardedAdReceivedRewardEvent);
    ads.Rewarded.LoadFailed.Add(this, &Self::OnRewardedAdLoadFailedEvent);
    // Ready and Available share a handler, so either of them resets the retry index and stores the
    // ad.
    ads.Rewarded.Ready.Add(this, &Self::OnRewardedAdLoadedEvent);
    ads.Rewarded.Available.Add(this, &Self::OnRewardedAdLoadedEvent);
    ads.Rewarded.ShowFailed.Add(this, &Self::OnRewardedAdFailedToDisplayEvent);
    ads.Rewarded.Unavailable.Add(this, &Self::OnRewardedVideoAdUnavailable);

    ads.Interstitial.Opened.Add(this, &Self::OnInterstitialDisplayedEvent);
    ads.Interstitial.Clicked.Add(this, &Self::OnInterstitialClickedEvent);
    ads.Interstitial.Closed.Add(this, &Self::OnInterstitialHiddenEvent);
    ads.Interstitial.ShowSucceeded.Add(this, &Self::OnInterstitialAdRevenuePaidEvent);
    ads.Interstitial.LoadFailed.Add(this, &Self::OnInterstitialLoadFailedEvent);
    ads.Interstitial.Ready.Add(this, &Self::OnInterstitialLoadedEvent);
    ads.Interstitial.ShowFailed.Add(this, &Self::OnInterstitialAdFailedToDisplayEvent);

    ads.Banner.Clicked.Add(this, &Self::OnBannerAdClickedEvent);
    ads.Banner.Loaded.Add(this, &Self::OnBannerAdRevenuePaidEvent);
    ads.Banner.Loaded.Add(this, &Self::OnBannerAdLoadedEvent);
    ads.Banner.LoadFailed.Add(this, &Self::OnBannerAdLoadFailedEvent);

    ads.Initialized.Add(this, &Self::OnSdkInitialized);
    ads.ImpressionDataReady.Add(this, &Self::OnImpressionDataReadyEvent);
}

void QuellarIronSource::OnImpressionDataReadyEvent(const Services::AdImpression& impression) {
    // An impression has a record type of its own, so it bypasses Record and Publish and goes to
    // the bus without an analytics event.
    SendSDKEvent("ImpressionDataReady", QuellarIronSourceAdapter::ConvertToQuellarAdImpressionData(impression));
}

// Failures

void QuellarIronSource::ScheduleRetry(Timer& timer, size_t& index) {
    // Waits for the gap at index, then moves index one step on and holds it at the last gap. With
    // gaps of 2, 4 and 8, failures in a row wait 2, 4, 8, 8 and so on. The list must not be empty,
    // or at() throws.
    timer.SetDuration(float(_requestGaps.at(index))).Restart();
    index = std::min(index + 1, _requestGaps.size() - 1);
}

// NoAdsToShow and NoFill are merged into one type, a lost connection keeps its own, and every
// other code becomes Custom.
QuellarAdErrorType QuellarIronSource::GetQuellarAdErrorType(const AdError& error) {
    if (error.code == AdError::NoAdsToShow || error.code == AdError::NoFill) return QuellarAdErrorType::NoFill;
    return error.code == AdError::NoConnection ? QuellarAdErrorType::NoConnection : QuellarAdErrorType::Custom;
}

void QuellarIronSource::SendErrorEvent(std::string eventName, const AdError& error, const Dictionary& extra) {
    const DictionaryPtr parameters =
        MakeDictionary({{"code", error.code}, {"description", error.description}, {"error_code", error.code}});
    // An entry of extra replaces a default that has the same key. The show failures use extra to
    // add "adNetwork", which clashes with none of the defaults.
    DictionaryUtilities::AddRange(*parameters, extra, DictionaryUtilities::ConflictMode::OVERWRITE);
    SendSDKEvent("InternalAnalytic_OnAdErrorEvent", AdErrorReport{std::move(eventName), parameters});
}

void QuellarIronSource::CheckForNoFillError(const AdError& error, std::string eventName) {
    // Goes through the shared classification, so NoAdsToShow counts as no fill here too.
    if (GetQuellarAdErrorType(error) == QuellarAdErrorType::NoFill) SendAnalyticEvent(std::move(eventName));
}

// Rewarded ads

void QuellarIronSource::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    Publish("MediationRV_OnAdDisplayedEvent", Record(REWARDED, ad), "AD_REW_DISPLAYED");
}

void QuellarIronSource::OnRewardedAdClickedEvent(const AdPlacement& placement, const AdInfo& ad) {
    Publish("MediationRV_OnAdClickedEvent", Record(REWARDED, ad, placement), "AD_REW_CLICKED");
}

void QuellarIronSource::OnRewardedAdHiddenEvent(const AdInfo& ad) {
    // The next ad is requested before listeners hear that this one has closed.
    LoadRewarded();
    // Takes the placement and empties the member in one step, so this placement cannot be reported
    // again for a later ad. The reward flag is read as it stands: a grant must arrive before the
    // close to be part of this answer.
    const RewardedResult answer{std::exchange(_rewardedImpressionSource, {}), _rewardedResult};
    QuellarAdInfo record = Record(REWARDED, ad);
    record.ImpressionSource = answer.placement;
    SendSDKEvent("MediationRV_OnAdHiddenEvent", record);
    SendSDKEvent("MediationRVHandle_OnRewardedResulted", answer);
    SendAnalyticEvent("AD_REW_HIDDEN");
    _isLastAdRewarded = true;
}

void QuellarIronSource::OnRewardedAdRevenuePaidEvent(const AdPlacement& placement, const AdInfo& ad) {
    // A grant for an ad without a reported revenue sends no payment, though
    // OnRewardedAdReceivedRewardEvent still reports the reward.
    if (ad.revenue) Publish("MediationRV_OnAdRevenuePaidEvent", Record(REWARDED, ad, placement), "AD_REW_REVENUE_PAID");
}

void QuellarIronSource::OnRewardedAdReceivedRewardEvent(const AdPlacement& placement, const AdInfo& ad) {
    // Set before the event goes out. OnRewardedAdHiddenEvent later reads it to tell a watched ad
    // from one that was closed early.
    _rewardedResult = true;
    SendSDKEvent("MediationRV_OnAdReceivedRewardEvent", Record(REWARDED, ad, placement));
}

void QuellarIronSource::OnRewardedAdLoadFailedEvent(const AdError& error) {
    // The retry is scheduled before anything is reported. The failure then goes out as a typed
    // record, as the common error event and, when there was no fill, as an extra analytics event.
    ScheduleRetry(_rewardedRetryRequestTimer, _rewRequestRetryIndex);
    SendSDKEvent("MediationRV_OnAdLoadFailedEvent", ErrorRecord(REWARDED, error));
    SendErrorEvent("AD_REW_REQ_ERROR", error);
    CheckForNoFillError(error, "AD_REW_NO_FILL");
}

void QuellarIronSource::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    _lastLoadedRewAdInfo = ad;
    // A success ends the run of failures, so the next failure waits for the first gap again. The
    // ad is also saved as JSON in the user data, whereas the interstitial handler keeps its ad in
    // memory only.
    _rewRequestRetryIndex = 0;
    UserData::Save(LastLoadedAdInfoKey, SerializingUtility::ToJson(ad.ToDictionary()));
    Publish("MediationRV_OnAdLoadedEvent", Record(REWARDED, ad), "AD_REW_LOADED");
}

void QuellarIronSource::OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
    LoadRewarded();
    SendSDKEvent("MediationRV_OnAdDisplayFailedEvent", ErrorRecord(REWARDED, error, &ad));
    // A failed show is answered with the same event as a closed ad, so a listener waiting for the
    // outcome hears of both.
    SendSDKEvent("MediationRVHandle_OnRewardedResulted", RewardedResult{_rewardedImpressionSource, _rewardedResult});
    SendErrorEvent("AD_REW_SHOW_ERROR", error, {{"adNetwork", ad.adNetwork}});
}

void QuellarIronSource::OnRewardedVideoAdUnavailable() {
    // This callback brings no error, so there is nothing to publish. It shares its timer and index
    // with the load failures: after one failure at index 0, it restarts the timer with the gap at
    // index 1.
    ScheduleRetry(_rewardedRetryRequestTimer, _rewRequestRetryIndex);
}

// Interstitials

void QuellarIronSource::OnInterstitialDisplayedEvent(const AdInfo& ad) {
    Publish("MediationInt_OnAdDisplayedEvent", Record(INTERSTITIAL, ad), "AD_INT_DISPLAYED");
}

void QuellarIronSource::OnInterstitialClickedEvent(const AdInfo& ad) {
    Publish("MediationInt_OnAdClickedEvent", Record(INTERSTITIAL, ad), "AD_INT_CLICKED");
}

void QuellarIronSource::OnInterstitialHiddenEvent(const AdInfo& ad) {
    LoadInterstitial();
    Publish("MediationInt_OnAdHiddenEvent", Record(INTERSTITIAL, ad), "AD_INT_HIDDEN");
    // OnRewardedAdHiddenEvent sets this flag to true, so it tells which of the two kinds closed
    // last. A failed show leaves it alone.
    _isLastAdRewarded = false;
}

void QuellarIronSource::OnInterstitialAdRevenuePaidEvent(const AdInfo& ad) {
    if (ad.revenue) Publish("MediationInt_OnAdRevenuePaidEvent", Record(INTERSTITIAL, ad), "AD_INT_REVENUE_PAID");
}

void QuellarIronSource::OnInterstitialLoadFailedEvent(const AdError& error) {
    // Interstitials have their own timer and index, so failures of rewarded ads do not lengthen
    // their wait.
    ScheduleRetry(_interstitialRetryRequestTimer, _intRequestRetryIndex);
    SendSDKEvent("MediationInt_OnAdLoadFailedEvent", ErrorRecord(INTERSTITIAL, error));
    SendErrorEvent("AD_INT_REQ_ERROR", error);
    CheckForNoFillError(error, "AD_INT_NO_FILL");
}

void QuellarIronSource::OnInterstitialLoadedEvent(const AdInfo& ad) {
    _lastLoadedIntAdInfo = ad;
    _intRequestRetryIndex = 0;
    Publish("MediationInt_OnAdLoadedEvent", Record(INTERSTITIAL, ad), "AD_INT_LOADED");
}

void QuellarIronSource::OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
    LoadInterstitial();
    SendSDKEvent("MediationInt_OnAdDisplayFailedEvent", ErrorRecord(INTERSTITIAL, error, &ad));
    SendErrorEvent("AD_INT_SHOW_ERROR", error, {{"adNetwork", ad.adNetwork}});
    // A show can also fail for want of fill, so "AD_INT_NO_FILL" may come from here as well as
    // from a failed load.
    CheckForNoFillError(error, "AD_INT_NO_FILL");
}

// The banner

void QuellarIronSource::OnBannerAdClickedEvent(const AdInfo& ad) {
    Publish("MediationBan_OnAdClickedEvent", Record(BANNER, ad), "AD_BANNER_CLICKED");
}

void QuellarIronSource::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
    // Without a revenue both events are left out, the banner start as well as the payment.
    // OnBannerAdLoadedEvent still reports the load.
    if (!ad.revenue) return;
    const QuellarAdInfo record = Record(BANNER, ad);
    SendSDKEvent("InternalAnalytic_OnAdBannerStart", record);
    Publish("MediationBan_OnAdRevenuePaidEvent", record, "AD_BANNER_REVENUE_PAID_EVENT");
}

void QuellarIronSource::OnBannerAdLoadedEvent(const AdInfo& ad) {
    Publish("MediationBan_OnAdLoadedEvent", Record(BANNER, ad), "AD_BANNER_LOADED");
}

void QuellarIronSource::OnBannerAdLoadFailedEvent(const AdError& error) {
    ScheduleRetry(_bannerRetryRequestTimer, _bannerRequestRetryIndex);
    // The same event goes out in two forms, first with the error record and then without data.
    SendSDKEvent("MediationBan_OnAdLoadFailedEvent", ErrorRecord(BANNER, error));
    SendSDKEvent("MediationBan_OnAdLoadFailedEvent");
    SendErrorEvent("AD_BANNER_REQ_ERROR", error);
}
