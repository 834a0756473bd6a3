/*
 * Connects the bus to the analytics service and holds back what arrives before the service is
 * ready. BindAnalyticsEarly has to run first, as it sets up the queues for events and user
 * properties. InitializeApp then starts the dependency check. A good result leads to
 * InitializeAnalytics, which switches to the live handlers and sends what was queued; any other
 * leads to GoOnWithoutService, which drops it.
 */
#include "sdk/services/QuellarFirebase.h"

#include <utility>

#include "base/Log.h"
#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/services/AdRecords.h"
#include "services/Analytics.h"
#include "services/CrashReports.h"
#include "services/Services.h"

namespace QuellarFirebase {
namespace {

using QuellarSDK::SendSDKEvent;
using QuellarSDK::FunctionBinder::Bind;
using QuellarSDK::SDKQuery::Analytics::UPDATE_USER_PROPERTY;
using Services::Analytics;
using Services::GetAnalytics;

// QuellarAnalytics builds the second name from the platform's name, so an event reaches it when
// "FIREBASE" is among the selected platforms. Both names must match the ones sent there.
constexpr const char* EventChannels[] = {"InternalAnalytic_EventOccuredForAllPlatforms",
                                         "InternalAnalytic_EventOccuredForPlatform_FIREBASE"};

std::vector<UserProperty> _propertyUpdateQueue;
std::vector<std::any> _eventQueue;

void QueueEvent(const std::any& record) {
    _eventQueue.push_back(record);
}

void UpdateUserProperty(const std::string& name, const Value& value) {
    GetAnalytics().SetUserProperty(name, value.ToString());
    // QuellarAnalytics saves the property in UserData on this event, with its original type and
    // not as the text sent to the service.
    SendSDKEvent("InternalAnalytic_UserPropertyUpdated", UserProperty{name, value});
}

/// Only a number whose key begins with "m_" is logged as a number.
Value ToParameter(const std::string& key, const Value& value) {
    if (!key.starts_with("m_") || !value.IsNumber()) return value.ToString();
    // Integers and floats are widened: an int 7 under "m_score" becomes a 64-bit 7, while under
    // "score" it has already become the text "7". Other numbers pass unchanged.
    if (const auto* small = value.If<int32_t>()) return int64_t(*small);
    if (const auto* single = value.If<float>()) return double(*single);
    return value;
}

void OnAnalyticEventReceivedForSending(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value, where the
    // reference form would throw.
    const auto* record = std::any_cast<AnalyticRecord>(&data);
    if (!record) return Log::Error("[QuellarFirebase] NULL event received!");
    Dictionary parameters;
    for (const auto& [key, value] : *record->parameters) {
        if (value.IsEmpty()) {
            Log::Error(fmt::format("Value of \"{}\" is Null! Skipping...", key));
        } else {
            parameters[key] = ToParameter(key, value);
        }
    }
    GetAnalytics().LogEvent(record->name, parameters);
}

void OnROASTracking(const std::any& data) {
    const auto& ad = std::any_cast<const QuellarAdInfo&>(data);
    if (!ad.Revenue) return;
    const Dictionary parameters{{Analytics::AdPlatform, ad.MediationName()}, {Analytics::AdSource, ad.AdNetwork},
                                {Analytics::AdUnitName, ad.AdUnit},          {Analytics::AdFormat, EnumName(ad.AdType)},
                                {Analytics::AdValue, *ad.Revenue},           {Analytics::Currency, ad.Currency()}};
    GetAnalytics().LogEvent("ad_impression", parameters);
    GetAnalytics().LogEvent("custom_ad_impression", parameters);
}

void ApplyConsent() {
    GetAnalytics().SetUserProperty(Analytics::AllowAdPersonalizationSignals, "True");
    GetAnalytics().SetCollectionEnabled(true);
}

/// Nothing will ever empty the queues, so they stop growing; the game goes on with its default values.
void GoOnWithoutService() {
    // Replaces the binding that fills the queue, so later property updates are dropped instead of
    // piling up.
    Bind(UPDATE_USER_PROPERTY, [](const std::string&, const Value&) {});
    for (const char* channel : EventChannels) QuellarSDK::RemoveListener(channel, &QueueEvent);
    _propertyUpdateQueue.clear();
    _eventQueue.clear();
    SendSDKEvent("FBase_RemoteConfigInitialized", false);
}

void OnDependenciesChecked(Services::DependencyStatus status) {
    if (status != Services::DependencyStatus::Available) {
        QuellarSDK::LogErrorFormat("Could not resolve all Firebase dependencies: {0}", EnumName(status));
        SendSDKEvent("FBase_InitializationError");
        return GoOnWithoutService();
    }
    Services::GetCrashReports().Start();
    SendSDKEvent("FBase_Initialized");
    InitializeAuth();
    InitializeAnalytics();
    InitializeRemoteConfig();
}

/// There are no remote documents.
void GetFirestoreDocument(const std::any& /*path*/, const std::any& /*callback*/, const std::any& /*forceServer*/) {}

}  // namespace

void BindAnalyticsEarly() {
    for (const char* channel : EventChannels) QuellarSDK::AddListener(channel, &QueueEvent);
    Bind(UPDATE_USER_PROPERTY, [](const std::string& name, const Value& value) {
        _propertyUpdateQueue.push_back({name, value});
    });
}

void BindFireStoreEarly() {
    Bind(QuellarSDK::SDKQuery::RemoteDocument::GET_DOCUMENT, &GetFirestoreDocument);
}

void InitializeApp() {
    GetAnalytics().CheckDependencies(&OnDependenciesChecked);
}

void InitializeAnalytics() {
    // Bound before the queue is emptied, so an update made during the loop goes to the service and
    // not into a queue that nobody reads again.
    Bind(UPDATE_USER_PROPERTY, &UpdateUserProperty);
    // The exchange empties the queue and hands its contents to the loop, so nothing appended
    // meanwhile can disturb the iteration. Properties come before the queued events, so these are
    // logged with the properties set.
    for (const auto& [name, value] : std::exchange(_propertyUpdateQueue, {})) UpdateUserProperty(name, value);
    QuellarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", &ApplyConsent);

    for (const char* channel : EventChannels) {
        // The queueing listener has to go, or events would still pile up beside the live handler.
        QuellarSDK::RemoveListener(channel, &QueueEvent);
        QuellarSDK::AddListener(channel, &OnAnalyticEventReceivedForSending);
    }
    // Runs after both channels are switched, so an event raised during the replay is sent
    // directly.
    for (const std::any& record : std::exchange(_eventQueue, {})) OnAnalyticEventReceivedForSending(record);
    QuellarSDK::AddListener("InternalAnalytic_OnROASUpdateEvent", &OnROASTracking);
    // Sent last, when queued items have been handled and the live handlers are in place.
    // QuellarAnalytics passes it on as Analytics_ANALYTICS_INITIALIZED.
    SendSDKEvent("FBase_AnalyticsInitialized");
}

}  // namespace QuellarFirebase
