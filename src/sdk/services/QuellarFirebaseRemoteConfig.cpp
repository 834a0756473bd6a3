// The back-end's remote-configuration half: the fetch, its time-out and the "RC_" getters.

#include "base/Log.h"
#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/services/QuellarFirebase.h"
#include "sdk/utilities/Timer.h"
#include "services/RemoteConfig.h"
#include "services/Services.h"

namespace QuellarFirebase {
namespace {

using namespace QuellarSDK::SDKQuery::RemoteConfig;
using com::quellar::sdk::Timer;
using QuellarSDK::FunctionBinder::Bind;

// Counted from the moment ArmTimeOut starts the timer, not from the start of the fetch.
constexpr float FetchTimeOutSeconds = 12;

Dictionary _activeConfig;
bool _fetchEnded = false;

// Built on first use, so it does not depend on the order in which static objects of different
// files are constructed.
Timer& _rcFetchTimeOutTimer() {
    static Timer timer;
    return timer;
}

enum class Source { Placeholder, ActiveValues };

template <class T>
void BindGetter(std::string_view binderKey, Source source) {
    // The key is captured as a view, so its characters must outlive the binding. `_activeConfig`
    // is read at each call, so new values need no new binding. A missing key, or a value that does
    // not convert to T, gives the fallback.
    Bind(binderKey, [binderKey, source](const std::string& key, const T& fallback) -> T {
        if (source == Source::Placeholder) {
            Log::Error(fmt::format("Called Before RC Callback : {0}:{1}", binderKey, key));
            return fallback;
        }
        const Value* value = _activeConfig.Find(key);
        return value ? value->To<T>().value_or(fallback) : fallback;
    });
}

void BindGetters(Source source) {
    BindGetter<std::string>(GET_STRING, source);
    BindGetter<double>(GET_DOUBLE, source);
    BindGetter<int64_t>(GET_LONG, source);
    BindGetter<bool>(GET_BOOL, source);
    BindGetter<int32_t>(GET_INT, source);
    BindGetter<float>(GET_FLOAT, source);
    Bind(GET_TEST_GROUP, [source] {
        Log::Error(source == Source::Placeholder ? "NOT_AVAILABLE_IN_FIREBASE : RC_GetTestGroup"
                                                 : "NOT AVAILABLE IN FIREBASE : RC_GetTestGroup");
        return std::string("NOT_AVAILABLE_IN_FIREBASE");
    });
}

// At a time-out `_fetchEnded` is still false, so the event carries false whatever `activated`
// says, yet the getters switch to the active values. If the fetch then ends at 15 s,
// OnFetchComplete sets the flag and activates again, and this second pass reports `activated`
// itself, with no value counting as false.
void RemoteConfigFetchingAndActivationComplete(std::optional<bool> activated) {
    const bool timedOut = !_fetchEnded;
    // When the fetch has ended but `activated` holds no value, the bindings and `_activeConfig`
    // stay as they were.
    if (timedOut || activated.has_value()) {
        BindGetters(Source::ActiveValues);
        _activeConfig = Services::GetRemoteConfig().ActiveValues();
    }
    QuellarSDK::SendSDKEvent("FBase_RemoteConfigInitialized", !timedOut && activated.value_or(false));
}

void Activate() {
    Services::GetRemoteConfig().Activate(&RemoteConfigFetchingAndActivationComplete);
}

void OnFetchComplete(bool /*succeeded*/) {
    _rcFetchTimeOutTimer().PauseTimer();
    _fetchEnded = true;
    Activate();
}

void ArmTimeOut() {
    // The fetch can end before the Awake event. A timer armed after that would run the activation
    // a second time.
    if (!_fetchEnded) _rcFetchTimeOutTimer().SetDuration(FetchTimeOutSeconds).SetOnComplete(&Activate).Start();
}

}  // namespace

void BindRemoteConfigEarly() {
    BindGetters(Source::Placeholder);
}

void InitializeRemoteConfig() {
    QuellarSDK::SendSDKEvent("FBase_RemoteConfigInitializationStarted");
    Services::GetRemoteConfig().Fetch(0, &OnFetchComplete);
    QuellarSDK::DoIfOrWhenOccured(RuntimeEvents::Awake, &ArmTimeOut);
}

}  // namespace QuellarFirebase
