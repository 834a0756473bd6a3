/*
 * Turns the engine's callbacks into bus events and announces when the SDK is ready. Initialize
 * binds the invokers and then creates the component whose callbacks use them. Once that component
 * starts, a pipeline checks every frame whether four services have reported in, and sends
 * OnSDKReady when they all have.
 */
#include "sdk/bus/QuellarRuntime.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/Pipeline.h"
#include "sdk/bus/RuntimeEvents.h"
#include "services/Services.h"

namespace {

// Each stays empty until Initialize binds it to its event's slot; the frequent callbacks then
// dispatch without looking up a name.
struct Invokers {
    Action _onUpdateEventInvoker, _onLateUpdateEventInvoker, _onApplicationResumeEventInvoker,
        _onApplicationFocusTrueEventInvoker, _onApplicationFocusFalseEventInvoker, _onApplicationPauseTrueEventInvoker,
        _onApplicationPauseFalseEventInvoker;
};

Invokers& Invoke() {
    static Invokers invokers;
    return invokers;
}

}  // namespace

// All invokers are bound before the component exists, because its callbacks call them unchecked.
// Binding also marks the names as emitted, so IsEventEmitted is true for Update or Pause before
// either has happened.
void QuellarRuntime::Initialize() {
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Update, Invoke()._onUpdateEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::LateUpdate, Invoke()._onLateUpdateEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Resume, Invoke()._onApplicationResumeEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::FocusGained, Invoke()._onApplicationFocusTrueEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::FocusLost, Invoke()._onApplicationFocusFalseEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Pause, Invoke()._onApplicationPauseTrueEventInvoker);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Unpause, Invoke()._onApplicationPauseFalseEventInvoker);
    QuellarSDK::SendSDKEvent(RuntimeEvents::Awake);
    GameObject::Create("QuellarRuntime").Add<QuellarRuntime>();
}

void QuellarRuntime::InitOnSDKReadEvent() {
    const auto pipeline = QuellarSDK::Pipeline::Create();
    for (const char* name : {"OnMediationSdkInitializedEvent", "RConf_FetchingCompleted",
                             "InternalAppTracking_AppTrackerInitialized", "Analytics_ANALYTICS_INITIALIZED"}) {
        // Capturing the bare pointer is enough, since the names are literals that live as long as
        // the program.
        pipeline->AddSuccessCondition([name] { return QuellarSDK::IsEventEmitted(name); });
    }
    // Captures a reference, not the shared pointer: the pipeline stores this callback, so a shared
    // pointer would make it own itself and never be freed.
    pipeline->AddSuccessCallback([&self = *pipeline] {
        QuellarSDK::SendSDKEvent("OnSDKReady");
        // Unbinding after the first success is what limits OnSDKReady to one send from this
        // pipeline.
        self.UnbindEvaluationFromFrameUpdate();
    });
    // Without SetRunRepeatedly the first evaluation would be the last: with three of the four
    // events sent on frame one, the fourth would never be noticed.
    pipeline->SetRunRepeatedly().BindEvaluationToFrameUpdate();
}

// The parameters are taken by value because the routine outlives the call that made it, and
// onComplete is used only after the wait.
Routine QuellarRuntime::GetRequest(std::string url, Callback<const Services::HttpResponse&> onComplete) {
    // Shared with the client, whose answer may come after this routine was stopped.
    const auto response = std::make_shared<std::optional<Services::HttpResponse>>();
    Services::GetHttp().Get(url, [response](const Services::HttpResponse& answer) { *response = answer; });
    while (!response->has_value()) co_await NextFrame();
    onComplete(response->value());
}

void QuellarRuntime::OnStart() {
    QuellarSDK::SendSDKEvent(RuntimeEvents::Start);
    InitOnSDKReadEvent();
}

void QuellarRuntime::OnUpdate() {
    // Unlike SendSDKEvent, an invoker does not catch what a listener throws, so an exception goes
    // on to the engine's caller.
    Invoke()._onUpdateEventInvoker();
}

void QuellarRuntime::OnLateUpdate() {
    Invoke()._onLateUpdateEventInvoker();
}

void QuellarRuntime::OnApplicationFocus(bool focused) {
    focused ? Invoke()._onApplicationFocusTrueEventInvoker() : Invoke()._onApplicationFocusFalseEventInvoker();
}

void QuellarRuntime::OnApplicationPause(bool paused) {
    paused ? Invoke()._onApplicationPauseTrueEventInvoker() : Invoke()._onApplicationPauseFalseEventInvoker();
}

void QuellarRuntime::OnApplicationQuit() {
    QuellarSDK::SendSDKEvent(RuntimeEvents::Quit);
}
