/*
 * Waits for two bus events in turn, the tracking result and then the configuration, while a
 * routine creeps the bar forward. The second event sets flags that OnUpdate polls; it then starts
 * the final fill once, and the end of that fill destroys the object. Either handler can run inside
 * the very call that registers it, if its event has already come.
 */
#include "screens/LoadingScreenController.h"

#include <utility>

#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "sdk/bus/EventBus.h"

namespace {

constexpr std::string_view TrackingResolved = "AppTracking_ATTResulted";
constexpr std::string_view ConfigurationFetched = "RConf_FetchingCompleted";

constexpr float IdleDelay = 3, IdleStep = 0.064f, IdleStepSeconds = 0.001f, IdleLimit = 0.9f;
constexpr float FinalDelay = 1, FinalSeconds = 0.75f;

}  // namespace

void LoadingScreenController::OnCreate() {
    // Asked before registering, because the handler may run at once and reads this flag to decide
    // whether there is a listener to remove.
    _listensForTracking = !QuellarSDK::IsEventEmitted(TrackingResolved);
    QuellarSDK::DoIfOrWhenOccured(TrackingResolved, {this, &LoadingScreenController::OnATTResulted});
    StartRoutine(FillIdly());
    _startTime = Time::Real();
}

void LoadingScreenController::OnUpdate() {
    // _fetchComplete is an optional, so this tests whether it has been set, not the bool inside.
    if (!_fetchComplete || !_mainSceneLoaded || !runOnce) return;
    runOnce = false;
    StartFinalFill();
}

// An event that had come before we asked runs its handler at once and leaves no listener behind. Nobody else need
// ever have listened to it then, and the bus throws on removing a listener from a name that it has never had.
void LoadingScreenController::OnATTResulted() {
    if (std::exchange(_listensForTracking, false)) {
        QuellarSDK::RemoveListener(TrackingResolved, this, &LoadingScreenController::OnATTResulted);
    }
    _listensForConfiguration = !QuellarSDK::IsEventEmitted(ConfigurationFetched);
    QuellarSDK::DoIfOrWhenOccured(ConfigurationFetched, {this, &LoadingScreenController::OnRCFetchingComplete});
}

void LoadingScreenController::OnRCFetchingComplete() {
    if (std::exchange(_listensForConfiguration, false)) {
        QuellarSDK::RemoveListener(ConfigurationFetched, this, &LoadingScreenController::OnRCFetchingComplete);
    }
    _mainSceneLoaded = true;
    _fetchComplete = true;
}

Routine LoadingScreenController::FillIdly() {
    co_await RealSeconds(IdleDelay);
    // The limit is checked before the step, so the bar can pass it: from 0, fourteen steps reach
    // 0.896 and a fifteenth 0.96.
    while (_fillingBar->Fill() < IdleLimit && !_gameLoaded) {
        _fillingBar->SetFill(_fillingBar->Fill() + IdleStep);
        Layout::Rebuild(_fillingBar->Object());
        co_await RealSeconds(IdleStepSeconds);
    }
}

void LoadingScreenController::StartFinalFill() {
    // Makes FillIdly stop at its next check, so that it does not go on adding to a bar the tween
    // is filling.
    _gameLoaded = true;
    Tween::Value(this, _fillingBar->Fill(), 1, FinalSeconds, [this](float fill) { _fillingBar->SetFill(fill); })
        .SetDelay(FinalDelay)
        .IgnoreTimeScale()
        .OnComplete([this] { StartRoutine(DestroyAtEndOfFrame()); });
}

Routine LoadingScreenController::DestroyAtEndOfFrame() {
    co_await EndOfFrame();
    Object().Destroy();
}
