/*
 * Listens to the ad, purchase and custom tracking events on the bus and turns them into
 * attribution and analytics events. Init connects the handlers; most ad events end in
 * HandleAdOppTracking or HandleAdStartTracking, which look up their event names and tokens with
 * MeasureOf. Interstitials and rewarded ads are measured when they start, but a banner is only
 * remembered then and measured when its revenue arrives. The show counts live in UserData and
 * UserSessionData, and the two ids sent with the ads stay "NOT-SET" until their services have
 * started.
 */
#include "sdk/services/QuellarAppTracking.h"

#include <limits>

#include "base/StackTrace.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/InGameAnalyticsProvider.h"
#include "sdk/services/InstallId.h"
#include "sdk/services/QuellarAdjust.h"
#include "sdk/userdata/UserData.h"
#include "sdk/userdata/UserSessionData.h"
#include "sdk/utilities/DictionaryUtilities.h"
#include "sdk/utilities/Timer.h"

namespace QuellarAppTracking {
namespace {

using com::quellar::sdk::Timer;
using QuellarSDK::AddListener;
using QuellarSDK::SendAnalyticEvent;
using QuellarSDK::WithGameProgress;

constexpr const char* TrackerInitialized = "InternalAppTracking_AppTrackerInitialized";

/// The names under which one ad type is measured. Banners have no opportunities and are not counted.
struct Measure {
    SDKConfig::SDKConfigKeys startToken;
    const char* startEvent;
    SDKConfig::SDKConfigKeys opportunityToken;
    const char* opportunityEvent;
    /// Shows over all runs, and in this one.
    const char *countKey, *sessionCountKey;
};

// The type's number is the index, so the rows must keep the order of AdType: Banner 0,
// Interstitial 1, Rewarded 2. The banner row leaves its last fields zeroed, with null names and
// keys, so callers must not use them for a banner.
const Measure& MeasureOf(AdType type) {
    static constexpr Measure measures[] = {
        {SDKConfig::STR_ADJUST_BANNER_EVENT_ID, "AD_BANNER_START_IronSource"},
        {SDKConfig::STR_ADJUST_INTERSTITIAL_EVENT_ID, "AD_INT_START_IronSource",
         SDKConfig::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, "AD_INT_OPP", "TL_count_INT", "INT_SHOW_COUNT"},
        {SDKConfig::STR_ADJUST_REWARDED_EVENT_ID, "AD_REW_START_IronSource",
         SDKConfig::STR_ADJUST_REWARDED_OPP_EVENT_ID, "AD_REW_OPP", "TL_count_RV", "REW_SHOW_COUNT"},
    };
    return measures[int(type)];
}

std::string _ironSourceAppWiseUserID = "NOT-SET";
std::string _adjustAdID = "NOT-SET";
QuellarAdInfo _lastBannerData;

/// A stopwatch: it never fires, and no show resets it.
Timer& OpportunityClock() {
    static Timer timer;
    return timer;
}

const QuellarAdInfo& AdOf(const std::any& data) {
    return std::any_cast<const QuellarAdInfo&>(data);
}

std::string Dollars(double amount) {
    return fmt::format("{:.6f}", amount);
}

Dictionary Progress() {
    return DictionaryUtilities::GetSubDictionary(InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                                 {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"});
}

/// Changes the caller's own dictionary, when there is one.
DictionaryPtr ApplyOptions(DictionaryPtr parameters, const DictionaryPtr& options) {
    if (!parameters) parameters = MakeDictionary();
    if (options && options->Contains("WithGameProgress")) {
        // A key that the caller has set keeps its value, because conflicts are skipped.
        DictionaryUtilities::AddRange(*parameters, Progress(), DictionaryUtilities::ConflictMode::SKIP);
    }
    return parameters;
}

/// A failure to measure must not keep the ad from showing.
template <class F>
void Guarded(F track) {
    try {
        track();
    } catch (const std::exception& exception) {
        QuellarSDK::LogErrorFormat("QuellarAppTracking Send App Tracking Analytic Exception \n|-{0}\n |-{1}",
                                   exception.what(), StackTrace::Of(exception));
    }
}

const char* OpportunityStatus(AdType type) {
    if (type == AdType::Rewarded) return QuellarSDK::IsRewardedAdReady() ? "showed" : "notFilled";
    // The gap applies to interstitials alone and is tested before readiness, so one that is loaded
    // but still in the gap reports "gapNotReached" and not "showed".
    if (QuellarSDK::IsInterstitialInGap()) return "gapNotReached";
    return QuellarSDK::IsInterstitialAdReady() ? "showed" : "notFilled";
}

/// Returns the show's number within this run, from 1.
int CountShow(const Measure& measure) {
    // Only a damaged store holds the largest int, and the count stays there rather than overflow.
    const int shows = UserData::Load(measure.countKey, 0);
    QuellarSDK::UpdateUserProperty(measure.countKey, shows == INT32_MAX ? shows : shows + 1);
    // A run without a stored count starts from 0, so its first show returns 1.
    const int order = UserSessionData::GetUserSessionValue(measure.sessionCountKey, 0) + 1;
    UserSessionData::SetUserSessionValue(measure.sessionCountKey, order);
    return order;
}

/// The attribution event's parameters for one ad, but for the order of the show and the player's progress.
Dictionary Describe(const QuellarAdInfo& record) {
    Dictionary fields{{"med", "ironSrc"},
                      {"auctionId", record.AuctionID},
                      {"adUnit", record.AdUnit},
                      {"country", record.Country},
                      {"ab", record.AB},
                      {"segmentName", record.SegmentName},
                      {"adNetwork", record.AdNetwork},
                      {"instanceName", record.InstanceName},
                      {"instanceId", record.InstanceId},
                      {"precision", record.Precision},
                      {"encryptedCPM", record.EncryptedCPM},
                      {"impSource", record.ImpressionSource},
                      {"is_user_id", _ironSourceAppWiseUserID},
                      {"adjust_ad_id", _adjustAdID}};
    // An unknown revenue leaves the field out, while a known 0 is sent as "0.000000". Six decimals
    // keep small amounts visible: 0.00012 becomes "0.000120".
    if (record.Revenue) fields["revenue"] = Dollars(*record.Revenue);
    if (record.LifetimeRevenue) fields["lifetimeRevenue"] = Dollars(*record.LifetimeRevenue);
    fields["UserLTV"] = Dollars(UserData::Load(TotalLtvKey, 0.0));
    return fields;
}

void AdErrorHandler(const std::any& data) {
    const auto& report = std::any_cast<const AdErrorReport&>(data);
    SendAnalyticEvent(report.eventName, report.parameters);
}

void AdIntGapOppHandler() {
    SendAnalyticEvent("AD_INT_GOPP", nullptr, WithGameProgress());
}
void AdIntMissedOppHandler() {
    SendAnalyticEvent("AD_INT_MOPP", nullptr, WithGameProgress());
}
void IntOppCallbackHandler() {
    HandleAdOppTracking(AdType::Interstitial);
}
void RewOppCallbackHandler() {
    HandleAdOppTracking(AdType::Rewarded);
}
void BannerStartCallbackHandler(const std::any& data) {
    // Kept for BannerRevenueCallbackHandler, which does the measuring, so a banner that brings no
    // revenue event is not tracked.
    _lastBannerData = AdOf(data);
}
void IntStartCallbackHandler(const std::any& data) {
    HandleAdStartTracking(AdOf(data), AdType::Interstitial);
}
void RewStartCallbackHandler(const std::any& data) {
    HandleAdStartTracking(AdOf(data), AdType::Rewarded);
}

void BannerRevenueCallbackHandler(const std::any& data) {
    // Banner revenue is added here because HandleAdStartTracking leaves the sums alone for
    // banners. An absent amount counts as 0.
    AddToLtv(AdType::Banner, AdOf(data).Revenue.value_or(0));
    HandleAdStartTracking(_lastBannerData, AdType::Banner);
}

void OnImpressionDataReady(const std::any& data) {
    QuellarAdjust::TrackRevenue(std::any_cast<const QuellarAdImpressionData&>(data));
}

void CustomAppTrackingEventHandler(const std::any& data) {
    const auto& request = std::any_cast<const AppTrackingRequest&>(data);
    // ApplyOptions creates a dictionary when the request has none, so the result can be
    // dereferenced. The temporary pointer keeps it alive until TrackEvent returns.
    QuellarAdjust::TrackEvent(request.eventToken, *ApplyOptions(request.data, request.options));
}

void IAPTrackingEventHandler(const std::any& data) {
    const auto& request = std::any_cast<const IAPTrackingRequest&>(data);
    AppTrackingEvent event(request.eventToken);
    event.setRevenue(request.revenue, request.currency);
    event.setTransactionId(request.transactionID);
    QuellarAdjust::TrackEvent(event, *ApplyOptions(request.parameters, request.options));
}

void OnAppTrackerInitialized() {
    QuellarAdjust::RetrieveIfInformationIsGatherable(
        [](bool gatherable) { QuellarSDK::UpdateUserProperty("TL_CGI", gatherable ? 1 : 0); });
    RestoreLastSentEstLTV();
    // Opportunity times count from this moment. The largest float as duration keeps the timer from
    // running out while it serves as a stopwatch.
    OpportunityClock().SetDuration(std::numeric_limits<float>::max()).Start();
}

}  // namespace

void Init() {
    AddListener("InternalAnalytic_OnAdErrorEvent", &AdErrorHandler);
    AddListener("InternalAnalytic_OnAdIntGOpp", &AdIntGapOppHandler);
    AddListener("InternalAnalytic_OnAdIntMOpp", &AdIntMissedOppHandler);
    // At the front, to report the previous opportunity's level before the progress provider replaces it.
    AddListener("InternalAnalytic_OnAdIntOpp", &IntOppCallbackHandler, 0);
    AddListener("InternalAnalytic_OnAdRewOPP", &RewOppCallbackHandler, 0);
    AddListener("InternalAnalytic_OnAdBannerStart", &BannerStartCallbackHandler);
    AddListener("InternalAnalytic_OnAdIntStart", &IntStartCallbackHandler);
    AddListener("InternalAnalytic_OnAdRewStart", &RewStartCallbackHandler);
    AddListener("MediationBan_OnAdRevenuePaidEvent", &BannerRevenueCallbackHandler);
    AddListener("ImpressionDataReady", &OnImpressionDataReady);
    AddListener("InternalAppTracking_AppTrackerCustomEvent", &CustomAppTrackingEventHandler);
    AddListener("InternalAppTracking_AppTrackerIAPEvent", &IAPTrackingEventHandler);
    WatchLtvSums();

    // A listener added after the event was sent would miss it, so in that case the handler is
    // called directly. Otherwise it goes to the front, ahead of other listeners that may rely on
    // its work.
    if (QuellarSDK::IsEventEmitted(TrackerInitialized)) {
        OnAppTrackerInitialized();
    } else {
        AddListener(TrackerInitialized, &OnAppTrackerInitialized, 0);
    }
    QuellarSDK::DoIfOrWhenOccured("OnMediationSdkInitializedEvent", [] {
        // The present value serves as the default, so the id stays "NOT-SET" if none has been
        // stored.
        _ironSourceAppWiseUserID = UserData::Load(InstallId::UserDataKey, _ironSourceAppWiseUserID);
    });
    QuellarSDK::DoIfOrWhenOccured(TrackerInitialized, [] { _adjustAdID = UserData::Load("TL_UID", _adjustAdID); });
}

void HandleAdOppTracking(AdType type) {
    // Has to come before MeasureOf is used, as the banner row has no opportunity token, event name
    // or session count key.
    if (type == AdType::Banner) return;
    Guarded([type] {
        const Measure& measure = MeasureOf(type);
        // The number of shows in this run picks the key, not the value. At 12.5 seconds on the
        // clock, the event has "first" = "12.50" if nothing was shown yet, and "gap" = "12.50"
        // after a show.
        const bool first = UserSessionData::GetUserSessionValue(measure.sessionCountKey, 0) == 0;
        const DictionaryPtr parameters =
            MakeDictionary({{first ? "first" : "gap", fmt::format("{:.2f}", OpportunityClock().ElapsedTime())},
                            {"status", OpportunityStatus(type)},
                            {"is_user_id", _ironSourceAppWiseUserID},
                            {"adjust_ad_id", _adjustAdID}});
        // Both calls take the same dictionary. QuellarAnalytics writes session_num and sequence_id
        // into the dictionary it receives, so swapping the calls could put these into the
        // attribution event as well.
        QuellarSDK::SendAppTrackingEvent(SDKConfig::GetConfig<std::string>(measure.opportunityToken), parameters,
                                         WithGameProgress());
        SendAnalyticEvent(measure.opportunityEvent, parameters, WithGameProgress());
    });
}

void HandleAdStartTracking(const QuellarAdInfo& record, AdType type) {
    // An exception skips the steps that remain but undoes nothing, so a show that was counted
    // stays counted even if its events fail.
    Guarded([&] {
        const Measure& measure = MeasureOf(type);
        Dictionary fields;
        if (type != AdType::Banner) {
            // Comes before Describe, which reads the total for UserLTV. A negative amount such as
            // -0.01 is added as 0, and so is a NaN, because std::max returns its first argument
            // when the comparison is false.
            if (record.Revenue) AddToLtv(type, std::max(0.0, *record.Revenue));
            // CountShow changes the stored counts on each call, so it must run once per show.
            fields["ShowOrder"] = std::to_string(CountShow(measure));
        }
        DictionaryUtilities::AddRange(fields, Describe(record), DictionaryUtilities::ConflictMode::SKIP);

        AppTrackingEvent event(SDKConfig::GetConfig<std::string>(measure.startToken));
        for (const auto& [key, value] : fields) event.addCallbackParameter(key, value.ToString());
        // The level fields are appended for the attribution event alone. The analytics event below
        // asks for its progress through WithGameProgress.
        QuellarAdjust::TrackEvent(event, Progress());

        // The analytics event gets a selection without the revenue, the auction id and the
        // lifetime value. It has a dictionary of its own, so what is added on the way does not
        // reach the fields here.
        const Dictionary brief = DictionaryUtilities::GetSubDictionary(
            fields, {"ShowOrder", "adUnit", "country", "ab", "segmentName", "adNetwork", "instanceName", "instanceId",
                     "impSource", "is_user_id", "adjust_ad_id"});
        SendAnalyticEvent(measure.startEvent, std::make_shared<Dictionary>(brief), WithGameProgress());
        // QuellarFirebase turns this into its ad impression events, which need an amount, so an ad
        // without revenue is not announced.
        if (record.Revenue) QuellarSDK::SendSDKEvent("InternalAnalytic_OnROASUpdateEvent", record);
    });
}

}  // namespace QuellarAppTracking
