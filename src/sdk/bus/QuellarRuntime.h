#pragma once

#include "engine/scene/Component.h"
#include "services/HttpClient.h"

/// Republishes the engine's callbacks on the bus as the `RuntimeEvents`.
class QuellarRuntime : public Component {
public:
    static void Initialize();
    /// Sends "OnSDKReady" on the first frame at which mediation, remote configuration, attribution and analytics are
    /// all up.
    static void InitOnSDKReadEvent();

    /// Sends one GET when started, and calls back with its outcome, good or bad.
    static Routine GetRequest(std::string url, Callback<const Services::HttpResponse&> onComplete);
    /// Does nothing: no service takes a POST.
    static void SendPostRequest(const std::string& /*url*/) {}

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
