/*
 * Prepares each analytics request from the bus and sends it on to the channels of the chosen
 * platforms. OnEventOccured adds the game progress if asked, picks the platforms, adds the session
 * and sequence numbers and then sends the record. User properties announced on the bus are saved
 * in UserData under their own names. Init connects these two handlers, and InitOnAssemblyLoad
 * passes on the news that analytics has started.
 */
#include "sdk/services/QuellarAnalytics.h"

#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/InGameAnalyticsProvider.h"
#include "sdk/userdata/UserData.h"
#include "sdk/userdata/UserSessionData.h"
#include "sdk/utilities/DictionaryUtilities.h"

using namespace QuellarSDK;

namespace QuellarAnalytics {
namespace {

template <class T>
const T& Exactly(const Value& value, std::string_view option) {
    // No conversion is tried: a WithGameProgress of 1 instead of true throws here, before the
    // event has taken a number.
    if (!value.Is<T>()) throw InvalidCast(option);
    return *value.If<T>();
}

void AddNew(Dictionary& parameters, const std::string& key, int value) {
    if (parameters.Contains(key)) throw std::invalid_argument("The event has a parameter \"" + key + "\" already");
    parameters[key] = value;
}

void UserPropertyUpdateCallback(const std::any& data) {
    const auto& property = std::any_cast<const UserProperty&>(data);
    UserData::Save(property.name, property.value);
}

void OnEventOccured(const std::any& data) {
    const auto& request = std::any_cast<const AnalyticRequest&>(data);
    // The record shares the request's dictionary, so everything added below lands in that one. A
    // second request with the same dictionary fails in AddNew, because session_num is there
    // already.
    const AnalyticRecord record{request.name, request.parameters ? request.parameters : MakeDictionary()};
    const Dictionary options = request.options ? *request.options : Dictionary{};
    if (const Value* wanted = options.Find("WithGameProgress"); wanted && Exactly<bool>(*wanted, "WithGameProgress")) {
        DictionaryUtilities::AddRange(*record.parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                      DictionaryUtilities::ConflictMode::SKIP);
    }
    std::vector<std::string> platforms{"All"};
    if (const Value* selected = options.Find("SelectedPlatforms")) {
        platforms.clear();
        for (const Value& name : Exactly<ValueList>(*selected, "SelectedPlatforms"))
            platforms.push_back(Exactly<std::string>(name, "SelectedPlatforms"));
    }
    const int sequence = UserSessionData::GetUserSessionValue("USER_SESSION_EVENT_COUNT", 0);
    AddNew(*record.parameters, "session_num", UserData::Load("SDK_USER_SESSION_COUNT", 0));
    AddNew(*record.parameters, "sequence_id", sequence);
    // Stored after both AddNew calls, so an event they reject uses up no number. With 7 stored,
    // this event gets 7 and the next one 8.
    UserSessionData::SetUserSessionValue("USER_SESSION_EVENT_COUNT", sequence + 1);

    // An empty selection fails this test and goes to no channel, though it has used a number.
    if (platforms.size() == 1 && platforms[0] == "All")
        return SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms", record);
    for (const std::string& name : platforms) SendSDKEvent("InternalAnalytic_EventOccuredForPlatform_" + name, record);
}

}  // namespace

void InitOnAssemblyLoad() {
    AddListener("FBase_AnalyticsInitialized", [] { SendSDKEvent("Analytics_ANALYTICS_INITIALIZED"); });
}

void Init() {
    AddListener("InternalAnalytic_UserPropertyUpdated", &UserPropertyUpdateCallback);
    AddListener("InternalAnalytic_EventOccured", &OnEventOccured);
}

}  // namespace QuellarAnalytics
