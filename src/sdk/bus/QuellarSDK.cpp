/*
 * Gives the game plain functions in front of the bus and the function slots, so it needs no keys
 * or payload types. Requests that others may listen for go out as events, while commands and
 * questions go to the function a service has bound. Run and Get throw MissingKey when nothing is
 * bound; SafeRun lets a call pass without a service. The functions at the end wait for an event
 * before they call back.
 */
#include "sdk/bus/QuellarSDK.h"

#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/SDKQuery.h"

namespace QuellarSDK {

using FunctionBinder::Get;
using FunctionBinder::Run;
using FunctionBinder::SafeRun;
namespace Mediation = SDKQuery::Mediation;
namespace RemoteConfig = SDKQuery::RemoteConfig;

namespace {

constexpr std::string_view ConsentAccepted = "CONSENT_ACCEPTED";

/// Without an ad service the ad counts as closed, so that whoever waits for it goes on.
void RequestInterstitial(std::string_view key, std::string_view impressionSource) {
    // The text argument makes this a send with data, so it reaches only listeners that take a
    // std::any.
    if (!SafeRun(key, impressionSource)) SendSDKEvent("MediationInt_OnAdHiddenEvent", "");
}

/// Owns a listener that is to run once: ending its life takes the listener off the bus.
class ConsentWaiter : public Tracked {
public:
    explicit ConsentWaiter(Action callback) : _callback(std::move(callback)) {}

    void Run() {
        _callback();
        // Only now does the listener come off the bus; until then another send of the event would
        // run the callback again.
        EndLife();
    }

private:
    Action _callback;
};

}  // namespace

void SendAnalyticEvent(std::string eventName, DictionaryPtr data, DictionaryPtr options) {
    // The receiver must cast to exactly AnalyticRequest. The dictionaries are passed on as given,
    // null included.
    SendSDKEvent("InternalAnalytic_EventOccured", AnalyticRequest{std::move(eventName), data, options});
}

DictionaryPtr WithGameProgress() {
    return MakeDictionary({{"WithGameProgress", true}});
}

void SendAppTrackingEvent(std::string eventToken, DictionaryPtr data, DictionaryPtr options) {
    SendSDKEvent("InternalAppTracking_AppTrackerCustomEvent", AppTrackingRequest{std::move(eventToken), data, options});
}

void SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue, std::string currency,
                          DictionaryPtr parameters, DictionaryPtr options) {
    // The struct's fields are filled by position, and there currency comes before revenue, the
    // reverse of this function's parameters.
    SendSDKEvent("InternalAppTracking_AppTrackerIAPEvent",
                 IAPTrackingRequest{std::move(eventToken), std::move(transactionID), std::move(currency), revenue,
                                    parameters, options});
}

void UpdateUserProperty(const std::string& propertyName, const Value& value) {
    // Throws MissingKey when no service has bound the action, whereas the event-based calls above
    // pass silently if nobody listens.
    Run(SDKQuery::Analytics::UPDATE_USER_PROPERTY, propertyName, value);
}

void TrackLevelStart() {
    SendSDKEvent("LT_BeginTracking");
}

void TrackLevelEnd() {
    SendSDKEvent("LT_EndTracking");
}

void TrackAppBecameAvailableToInteract() {
    SendSDKEvent("QT_AppReadyToInteract");
}

void ShowRateUs() {
    SendSDKEvent("AppRating_OnRateEvent");
}

void ShowInterstitialAd(std::string_view impressionSource) {
    RequestInterstitial(Mediation::SHOW_INTERSTITIAL_AD, impressionSource);
}

void ShowInterstitialAdGapless(std::string_view impressionSource) {
    RequestInterstitial(Mediation::SHOW_GAPLESS_INTERSTITIAL_AD, impressionSource);
}

// When no ad is ready this returns without sending any result, so a caller that waits for one
// should ask IsRewardedAdReady first. The unrewarded result is sent only when the readiness query
// says yes but no show action is bound.
void ShowRewardedAd(std::string_view watchingFor) {
    if (!IsRewardedAdReady()) return;
    if (!SafeRun(Mediation::SHOW_REWARDED_AD, watchingFor)) {
        SendSDKEvent("MediationRVHandle_OnRewardedResulted", RewardedResult{std::string(watchingFor), false});
    }
}

bool IsRewardedAdReady() {
    // Throws MissingKey without a bound query, and InvalidCast when the query returns anything but
    // a bool, even an empty result. The other yes-or-no queries below behave alike.
    return Get<bool>(Mediation::IS_REWARDED_AD_READY);
}

bool IsInterstitialAdReady() {
    return Get<bool>(Mediation::IS_INTERSTITIAL_AD_READY);
}

bool IsInterstitialInGap() {
    return Get<bool>(Mediation::IS_INTERSTITIAL_AD_IN_GAP);
}

bool AreBannerAdsDisabled() {
    return Get<bool>(Mediation::ARE_BANNER_ADS_DISABLED);
}

bool AreInterstitialAdsDisabled() {
    return Get<bool>(Mediation::ARE_INTERSTITIAL_ADS_DISABLED);
}

void ShowBanner() {
    // Showing and hiding do nothing without an ad service, while the enable and disable calls
    // below throw MissingKey.
    SafeRun(Mediation::SHOW_BANNER_FIELD);
}

void HideBanner() {
    SafeRun(Mediation::HIDE_BANNER_FIELD);
}

void EnableBanner() {
    Run(Mediation::ENABLE_BANNER_ADS);
}

void DisableBanner() {
    Run(Mediation::DISABLE_BANNER_ADS);
}

void EnableInterstitial() {
    Run(Mediation::ENABLE_INTERSTITIAL_ADS);
}

void DisableInterstitial() {
    Run(Mediation::DISABLE_INTERSTITIAL_ADS);
}

void SetInterstitialGapDuration(int duration) {
    Run(Mediation::SET_INTERSTITIAL_GAP_DURATION, duration);
}

void SetInterstitialGapDurationAfterRewarded(int duration) {
    Run(Mediation::SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, duration);
}

int GetInterstitialGapDuration() {
    return Get<int>(Mediation::GET_INTERSTITIAL_GAP_DURATION);
}

int GetInterstitialGapDurationAfterRewarded() {
    return Get<int>(Mediation::GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION);
}

float GetBannerHeight(bool scaled) {
    // The bound query must return a float: a double would throw InvalidCast, as results are not
    // converted.
    return Get<float>(Mediation::GET_BANNER_HEIGHT, scaled);
}

std::string RC_GetTestGroup() {
    return Get<std::string>(RemoteConfig::GET_TEST_GROUP);
}

std::string RC_GetString(std::string_view key, std::string_view defaultValue) {
    // The default is only handed to the bound query, which decides when to use it. With no query
    // bound this throws MissingKey and does not return the default. Both views travel as
    // std::string.
    return Get<std::string>(RemoteConfig::GET_STRING, key, defaultValue);
}

int RC_GetInt(std::string_view key, int defaultValue) {
    return Get<int>(RemoteConfig::GET_INT, key, defaultValue);
}

int64_t RC_GetLong(std::string_view key, int64_t defaultValue) {
    // The parameter's type fixes what is boxed: RC_GetLong("x", 30) sends an int64_t, so a query
    // bound with an int fallback would throw InvalidCast.
    return Get<int64_t>(RemoteConfig::GET_LONG, key, defaultValue);
}

float RC_GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(RemoteConfig::GET_FLOAT, key, defaultValue);
}

double RC_GetDouble(std::string_view key, double defaultValue) {
    return Get<double>(RemoteConfig::GET_DOUBLE, key, defaultValue);
}

bool RC_GetBool(std::string_view key, bool defaultValue) {
    return Get<bool>(RemoteConfig::GET_BOOL, key, defaultValue);
}

void GetRemoteDocument(bool forceServerFetching, const DocumentCallback& callback,
                       const std::vector<std::string>& path) {
    // The bound action takes the path first and the fetching flag last, unlike this function's own
    // parameters.
    Run(SDKQuery::RemoteDocument::GET_DOCUMENT, path, callback, forceServerFetching);
}

ICoroutineRunner& CoroutineRunner() {
    // The key is bound in QuellarCoroutineRunner::Init, so an earlier call throws MissingKey.
    // RunnerReady marks the moment from which it works.
    return *Get<ICoroutineRunner*>(SDKQuery::Coroutines::GET_COROUTINE_RUNNER);
}

std::string GetCountry() {
    return Get<std::string>(SDKQuery::IPLocation::GET_IP_LOCATION);
}

void GetCountry(Callback<const std::string&> onObtained) {
    // Calls back before returning if the event has already been sent. Otherwise the listener stays
    // on the bus, so every later send without data calls back again. The country is asked for at
    // that moment, not when the listener is registered.
    DoIfOrWhenOccured("IPLocation_OnObtained", [onObtained] {
        if (onObtained) onObtained(GetCountry());
    });
}

// Runs the callback at once if consent has already been given, otherwise on the next send of the
// event, and only once. DoIfOrWhenOccured alone would repeat it on each send; the waiter's end of
// life prevents that.
void DoConsentRequiringAction(Action callback) {
    const auto waiter = std::make_shared<ConsentWaiter>(std::move(callback));
    // The listener is tied to the waiter by its raw pointer and also owns it through the lambda's
    // copy, which keeps the waiter alive after this function returns.
    DoIfOrWhenOccured(ConsentAccepted, {waiter.get(), [waiter] { waiter->Run(); }});
}

void DoConsentRequiringAction(Callback<bool> callback) {
    // The argument is true on every call; without consent the callback just does not run.
    DoConsentRequiringAction([callback] { callback(true); });
}

// Splits a row of quoted fields at each quote, comma, quote sequence, after stripping the quotes
// at both ends. For "a","b,c" the stripped text is a","b,c and the pieces are a and b,c, so a
// comma inside a field survives. Unquoted a,b holds no separator and comes back as one piece.
std::vector<std::string> CsvToStringArray(std::string_view commaSeparatedValues) {
    constexpr std::string_view separator = R"(",")";
    std::string_view rest = commaSeparatedValues;
    while (rest.starts_with('"')) rest.remove_prefix(1);
    while (rest.ends_with('"')) rest.remove_suffix(1);

    std::vector<std::string> pieces;
    for (size_t end = rest.find(separator); end != rest.npos; end = rest.find(separator)) {
        pieces.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece too, so the result is never empty: an empty input
    // gives one empty string.
    pieces.emplace_back(rest);
    return pieces;
}

}  // namespace QuellarSDK
