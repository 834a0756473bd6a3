/*
 * Starts the attribution service after consent, then sends events and ad revenue to it. Initialize
 * waits for consent, RegisterToUpdate waits for an Update, and RunTrackingPermissionStep goes on
 * to InitializeAdjust, which loads the consent token and starts the service. Once the coroutine
 * runner is ready, the consent status is recorded and the first attribution record is awaited. The
 * event calls all end in the TrackEvent that takes an AppTrackingEvent, while ad revenue goes
 * straight to the service. TrackUCS relies on the token that InitializeAdjust loads and sends
 * nothing before that.
 */
#include "sdk/services/QuellarAdjust.h"

#include "base/StackTrace.h"
#include "engine/scene/GameObject.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarCoroutineRunner.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/userdata/UserData.h"
#include "services/Services.h"

namespace QuellarAdjust {
namespace {

using Services::GetAttribution;

constexpr const char* ObjectName = "Adjust";
constexpr const char* RevenueSource = "ironsource_sdk";
constexpr const char* WithheldAdvertisingId = "00000000-0000-0000-0000-000000000000";

Ref<GameObject> _adjustObject;
std::string _adjustUCSID;

void RunTrackingPermissionStep() {
    GetAttribution().AuthorizationStatus();
    // Without this the step would run again, and start the service again, on each later Update.
    QuellarSDK::RemoveListener(RuntimeEvents::Update, &RunTrackingPermissionStep);
    QuellarSDK::SendSDKEvent("InternalAppTracking_ATTResulted");
    QuellarSDK::SendSDKEvent("AppTracking_ATTResulted");
    InitializeAdjust();
}

void OnEventFailure(const Services::AttributionFailure& failure) {
    QuellarSDK::LogErrorFormat("[QuellarAdjust] OnEventFailure: AdID{0} {1}", failure.adId, failure.timestamp);
    QuellarSDK::SendAnalyticEvent("QuellarAdjust.OnEventFailure",
                                  MakeDictionary({{"AdID", failure.adId},
                                                  {"Timestamp", failure.timestamp},
                                                  {"Message", failure.message},
                                                  {"CallbackId", failure.callbackId},
                                                  {"EventToken", failure.eventToken}}),
                                  QuellarSDK::WithGameProgress());
}

// A stored true ends the matter. With no stored value, false is saved and "0" is reported; a
// stored false reports nothing at this point. The last two cases then wait for consent to report
// "1".
void RecordConsent() {
    if (UserData::Load("USER_CONSENT", false)) return;
    if (!UserData::HasKey("USER_CONSENT")) {
        UserData::Save("USER_CONSENT", false);
        TrackUCS(false);
    }
    QuellarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", [] { TrackUCS(true); });
}

void AwaitAttribution() {
    const auto arrived = [] { return GetAttribution().Current().has_value(); };
    // The service may have no record yet just after its start, so the runner checks until there is
    // one. The properties are passed on before the event is sent, because QuellarAppTracking loads
    // TL_UID when it hears that event.
    QuellarSDK::CoroutineRunner().DoAfterCondition(arrived, [] {
        OnAttributionChanged(GetAttribution().Current().value());
        QuellarSDK::SendSDKEvent("InternalAppTracking_AppTrackerInitialized");
    });
}

AppTrackingEvent::Parameters AsTexts(const Dictionary& parameters) {
    AppTrackingEvent::Parameters texts;
    for (const auto& [key, value] : parameters) texts.emplace_back(key, value.ToString());
    return texts;
}

// Absent revenue stays absent instead of turning into 0, which keeps an unknown amount apart from
// an ad that paid nothing.
std::optional<Services::Money> InDollars(std::optional<double> revenue) {
    if (!revenue) return std::nullopt;
    return Services::Money{*revenue, QuellarAdInfo::CURRENCY_TYPE};
}

}  // namespace

void Initialize() {
    QuellarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", &RegisterToUpdate);
}

void RegisterToUpdate() {
    // Keeps a repeated consent event from adding a second Update listener.
    QuellarSDK::RemoveListener("CONSENT_ACCEPTED", &RegisterToUpdate);
    QuellarSDK::AddListener(RuntimeEvents::Update, &RunTrackingPermissionStep);
}

void InitializeAdjust() {
    if (!_adjustObject) _adjustObject = GameObject::Create(ObjectName);
    // Has to be set before RecordConsent runs below, since TrackUCS returns without sending while
    // the token is empty.
    _adjustUCSID = SDKConfig::GetConfigSafe(SDKConfig::STR_ADJUST_UCS_ID, std::string());
    GetAttribution().Start({.appToken = SDKConfig::GetConfig<std::string>(SDKConfig::STR_ADJUST_APP_TOKEN),
                            .production = true,
                            .sceneName = ObjectName,
                            .logErrorsOnly = true,
                            .attributionChanged = &OnAttributionChanged,
                            .eventFailed = &OnEventFailure});
    // AwaitAttribution needs the coroutine runner, so both steps wait for it.
    QuellarSDK::DoIfOrWhenOccured(RuntimeEvents::RunnerReady, [] {
        RecordConsent();
        AwaitAttribution();
    });
}

void OnAttributionChanged(const Services::AttributionRecord& attribution) {
    // An absent field is written as a NULL_ text, so the value of an earlier record does not stay
    // behind in the property.
    QuellarSDK::UpdateUserProperty("TL_Tracker", attribution.trackerToken.value_or("NULL_TOKEN"));
    QuellarSDK::UpdateUserProperty("TL_TrackerName", attribution.trackerName.value_or("NULL_NAME"));
    QuellarSDK::UpdateUserProperty("TL_UID", attribution.deviceId.value_or("NULL_UID"));
    QuellarSDK::UpdateUserProperty("TL_Campaign", attribution.campaign.value_or("NULL_CAMPAIGN"));
}

void TrackEvent(AppTrackingEvent& event, const Dictionary& extra) {
    event.addCallbackParameters(AsTexts(extra));
    Services::AttributionEvent tracked{.token = event.EventToken(),
                                       .callbackParameters = event.CallbackList(),
                                       .partnerParameters = event.PartnerList(),
                                       .transactionId = event.TransactionId(),
                                       .callbackId = event.CallbackId()};
    // An amount needs a currency to be sent: 4.99 with an empty currency goes out as an event
    // without revenue.
    if (event.Revenue() && !event.Currency().empty()) tracked.revenue = {*event.Revenue(), event.Currency()};
    GetAttribution().TrackEvent(tracked);
}

void TrackEvent(const std::string& token, const AppTrackingEvent::Parameters& parameters) {
    try {
        // The event is built inside the try, so a failure in its constructor is logged like one in
        // the sending.
        AppTrackingEvent event(token);
        event.addCallbackParameters(parameters);
        TrackEvent(event);
    } catch (const std::exception& exception) {
        QuellarSDK::LogErrorFormat("Exception in QuellarAdjust.TrackEvent -> {0} {1}", exception.what(),
                                   StackTrace::Of(exception));
    }
}

void TrackEvent(const std::string& token, const Dictionary& parameters) {
    TrackEvent(token, AsTexts(parameters));
}

void TrackRevenue(const QuellarAdImpressionData& impression) {
    GetAttribution().TrackAdRevenue(
        {RevenueSource, InDollars(impression.Revenue), impression.AdNetwork, impression.AdUnit, impression.Placement});
}

void TrackRevenue(const QuellarAdInfo& ad) {
    GetAttribution().TrackAdRevenue({RevenueSource, InDollars(ad.Revenue), ad.AdNetwork, ad.AdUnit, std::nullopt});
}

void TrackUCS(bool status) {
    if (_adjustUCSID.empty()) return;
    AppTrackingEvent event(_adjustUCSID);
    event.addCallbackParameter("consent_status", status ? "1" : "0");
    TrackEvent(event);
}

void RetrieveIfInformationIsGatherable(Callback<bool> callback) {
    // The answer can come after this method has returned, so the lambda holds its own copy of the
    // callback. An empty id and the withheld id both answer false.
    GetAttribution().RequestAdvertisingId(
        [callback](const std::string& id) { callback(!id.empty() && id != WithheldAdvertisingId); });
}

void RequestATT(const Callback<int>& callback, const std::string& /*sceneName*/) {
    callback(-1);
}

}  // namespace QuellarAdjust
