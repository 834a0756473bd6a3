/*
 * Forwards analytics events from the bus to the design-analytics service. Initialize starts the
 * service and registers one handler for two bus events; the handler unpacks the record and passes
 * it to SendEvent, which enriches the dictionary, converts its values and submits it. A separate
 * part answers remote-configuration queries from the same service: its getters fetch a text and
 * parse it, while OnRemoteConfigsUpdated sets the test group that GetTestGroup returns.
 */
#include "sdk/services/QuellarGAnalytics.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/services/InGameAnalyticsProvider.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/DictionaryUtilities.h"
#include "services/DesignAnalytics.h"
#include "services/Services.h"

namespace QuellarGAnalytics {
namespace {

using QuellarSDK::FunctionBinder::Bind;
using Services::GetDesignAnalytics;

// Empty until OnRemoteConfigsUpdated has run.
std::string _testGroupId;

void CreateGameAnalyticsObject() {
    GameObject::Create("GameAnalytics");
}

// The assignment goes through Find to an entry that already exists, so the loop changes values but
// adds no keys while it iterates. An empty value is only logged and stays in the dictionary.
void ConvertUnsupportedValues(Dictionary& fields) {
    for (const auto& [key, value] : fields) {
        if (value.IsEmpty()) {
            Log::Error(fmt::format("[QuellarGAnalytics] Value for parameter \"{}\"is NULL!", key));
        } else if (!value.IsNumber() && !value.Is<std::string>()) {
            *fields.Find(key) = value.ToString();
        }
    }
}

// The fallback travels as text, so a typed getter that gets it back parses it again like any
// remote value.
std::string TryGetFromCachedDict(const std::string& key, const Value& fallback) {
    return GetDesignAnalytics().RemoteValue(key, fallback.ToString());
}

/// An empty text gives the default, but one that does not parse gives zero.
template <class T>
void BindParsingGetter(std::string_view binderKey, const char* typeName) {
    Bind(binderKey, [typeName](const std::string& key, T fallback) {
        const std::string text = TryGetFromCachedDict(key, fallback);
        if (text.empty()) return fallback;
        // With a fallback of 5, the text "12" gives 12, an empty text gives 5, and "abc" is logged
        // and gives 0 (false for a bool).
        const std::optional<T> parsed = Strings::Parse<T>(text);
        if (!parsed) {
            QuellarSDK::LogErrorFormat("[GameAnalytics] RC ERROR WHILE PARSING {0} VALUE | \"{1}\":\"{2}\"", typeName,
                                       key, text);
        }
        return parsed.value_or(T{});
    });
}

void LogRemoteContent(const std::string& content) {
    QuellarSDK::LogError("[GameAnalytics] Remote configuration: " + content);
}

}  // namespace

void Initialize() {
    CreateGameAnalyticsObject();
    QuellarSDK::SendSDKEvent("GAMEA_InitializeCalled");
    GetDesignAnalytics().Initialize();
    GetDesignAnalytics().SetEventSubmission(true);
    GetDesignAnalytics().SubscribeToImpressions(Services::GetAds());
    QuellarSDK::AddListener("InternalAnalytic_EventOccuredForAllPlatforms", &OnAnalyticEventReceivedForSending);
    QuellarSDK::AddListener("InternalAnalytic_EventOccuredForPlatform_GAME_ANALYTICS",
                            &OnAnalyticEventReceivedForSending);
}

void OnAnalyticEventReceivedForSending(const std::any& data) {
    // The pointer form of any_cast yields null instead of throwing when the payload is empty or of
    // another type.
    const auto* record = std::any_cast<AnalyticRecord>(&data);
    if (!record) return Log::Error("[QuellarGAnalytics] NULL event received!");
    // Keeps a failure in one event from travelling back through the bus that called this listener.
    try {
        SendEvent(record->name, record->parameters);
    } catch (const std::exception& exception) {
        Log::Error(fmt::format("[{0}] Exception Occured While Sending the Event: {1} \n{2}", "QuellarGAnalytics",
                               record->name, exception.what()));
    }
}

void SendEvent(const std::string& eventName, DictionaryPtr parameters) {
    using DictionaryUtilities::AddRange;
    using enum DictionaryUtilities::ConflictMode;
    // Only the local pointer is replaced, so a record that came without parameters still has none
    // afterwards.
    if (!parameters) parameters = MakeDictionary();
    AddRange(*parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(), SKIP);
    // The test group is asked of the bus, not of GetTestGroup below, so it does not depend on
    // `_testGroupId`.
    const Dictionary context{{"event_name", eventName},
                             {"AppliedConfig", UserData::Load("TL_ConfigApplied", "NOT-SET-YET")},
                             {"TestGroupId", QuellarSDK::RC_GetTestGroup()},
                             {"Country", QuellarSDK::GetCountry()}};
    AddRange(*parameters, context, SKIP);
    // Runs after both merges so that the added fields are converted too.
    ConvertUnsupportedValues(*parameters);
    GetDesignAnalytics().SendDesignEvent(eventName, *parameters);
}

// Sends the bare name: no progress, no context fields.
void SendEvent(const std::string& eventName) {
    GetDesignAnalytics().SendDesignEvent(eventName, {});
}

// Uses the same binder keys as the getters in QuellarFirebaseRemoteConfig.cpp, so both sources
// answer the same queries.
void BindRemoteConfigFunctionsToSDK() {
    using namespace QuellarSDK::SDKQuery::RemoteConfig;
    Bind(GET_TEST_GROUP, &GetTestGroup);
    Bind(GET_STRING,
         [](const std::string& key, const std::string& fallback) { return TryGetFromCachedDict(key, fallback); });
    BindParsingGetter<double>(GET_DOUBLE, "DOUBLE");
    BindParsingGetter<int64_t>(GET_LONG, "LONG");
    BindParsingGetter<bool>(GET_BOOL, "BOOL");
    BindParsingGetter<int32_t>(GET_INT, "INT");
    BindParsingGetter<float>(GET_FLOAT, "FLOAT");
}

std::string GetTestGroup() {
    return _testGroupId;
}

// A delayed update keeps the group saved earlier, or "NO_CONFIG", and reports false. Otherwise the
// group is built from the two ids, so "t1" and "b" give "t1_b", and is published as a user
// property.
void OnRemoteConfigsUpdated(bool isDelayed) {
    _testGroupId = UserData::Load("USER_TESTING_GROUP", "NO_CONFIG");
    if (!isDelayed) {
        _testGroupId = GetDesignAnalytics().TestId() + "_" + GetDesignAnalytics().TestVariantId();
        QuellarSDK::UpdateUserProperty("USER_TESTING_GROUP", _testGroupId);
    }
    QuellarSDK::SendSDKEvent("GAMEA_RemoteConfigInitialized", !isDelayed);
}

std::string GetJsonConvertedRemoteConfig() {
    std::string content = GetDesignAnalytics().RemoteContent();
    LogRemoteContent(content);
    if (content.empty()) return content;
    // The last separator loses its semicolon first, since the replacement below would turn it into
    // a trailing comma, which JSON does not allow. For example "{a=1;\nb=2;\n}" becomes
    // "{a=1;\nb=2\n}" here and "{a:1,\nb:2\n}" in the end.
    if (const size_t last = content.rfind(";\n"); last != std::string::npos) content.erase(last, 1);
    content = Strings::Replace(Strings::Replace(content, ";\n", ",\n"), "=", ":");
    LogRemoteContent(content);
    return content;
}

}  // namespace QuellarGAnalytics
