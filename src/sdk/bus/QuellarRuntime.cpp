#include "sdk/bus/QuellarRuntime.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/Pipeline.h"
#include "sdk/bus/RuntimeEvents.h"
#include "services/Services.h"

namespace {

struct Invokers {
    Action update, lateUpdate, resume, focusGained, focusLost, pause, unpause;
};

Invokers& Invoke() {
    static Invokers invokers;
    return invokers;
}

}  // namespace

void QuellarRuntime::Initialize() {
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Update, Invoke().update);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::LateUpdate, Invoke().lateUpdate);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Resume, Invoke().resume);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::FocusGained, Invoke().focusGained);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::FocusLost, Invoke().focusLost);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Pause, Invoke().pause);
    QuellarSDK::BindSDKEventInvoker(RuntimeEvents::Unpause, Invoke().unpause);
    QuellarSDK::SendSDKEvent(RuntimeEvents::Awake);
    GameObject::Create("QuellarRuntime").Add<QuellarRuntime>();
}

void QuellarRuntime::InitOnSDKReadEvent() {
    const auto pipeline = QuellarSDK::Pipeline::Create();
    for (const char* name : {"OnMediationSdkInitializedEvent", "RConf_FetchingCompleted",
                             "InternalAppTracking_AppTrackerInitialized", "Analytics_ANALYTICS_INITIALIZED"}) {
        pipeline->AddSuccessCondition([name] { return QuellarSDK::IsEventEmitted(name); });
    }
    pipeline->AddSuccessCallback([&self = *pipeline] {
        QuellarSDK::SendSDKEvent("OnSDKReady");
        self.UnbindEvaluationFromFrameUpdate();
    });
    pipeline->SetRunRepeatedly().BindEvaluationToFrameUpdate();
}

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
    Invoke().update();
}

void QuellarRuntime::OnLateUpdate() {
    Invoke().lateUpdate();
}

void QuellarRuntime::OnApplicationFocus(bool focused) {
    focused ? Invoke().focusGained() : Invoke().focusLost();
}

void QuellarRuntime::OnApplicationPause(bool paused) {
    paused ? Invoke().pause() : Invoke().unpause();
}

void QuellarRuntime::OnApplicationQuit() {
    QuellarSDK::SendSDKEvent(RuntimeEvents::Quit);
}
