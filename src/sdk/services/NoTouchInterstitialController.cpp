/*
 * Shows an interstitial once the screen has gone untouched for a while. An idle wait leads to a
 * countdown with an animation, then to the show, and the display starts the next wait. One handle
 * holds the running routine, so a touch can stop either stage, and lifting the last finger begins
 * again from the idle wait.
 */
#include "sdk/services/NoTouchInterstitialController.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

constexpr std::string_view Loaded = "MediationInt_OnAdLoadedEvent", Displayed = "MediationInt_OnAdDisplayedEvent";

}  // namespace

void NoTouchInterstitialController::OnCreate() {
    QuellarSDK::AddListener(Loaded, QuellarSDK::DataListener(this, [this](const std::any&) { StartFlow(); }));
    Log::Error("NoTouchInterstitialController active!");
}

void NoTouchInterstitialController::OnUpdate() {
    const bool touched = Input::TouchCount() > 0;
    // Acts only when touching begins or ends, not on each frame in between.
    if (std::exchange(_interacting, touched) != touched) touched ? OnStartedInteracting() : OnStoppedInteracting();
}

void NoTouchInterstitialController::Enable() {
    // Must be set before StartFlow, which does nothing without it.
    _canShow = true;
    StartFlow();
}

void NoTouchInterstitialController::Disable() {
    StopFlow();
    _canShow = false;
}

void NoTouchInterstitialController::StartFlow() {
    StopFlow();
    // While an ad is awaited, PlayAd carries the flow on; another idle wait could subscribe it a
    // second time.
    if (_canShow && !_waitingForAd) _flow = StartRoutine(WaitIdle());
}

void NoTouchInterstitialController::StopFlow() {
    std::exchange(_flow, {}).Stop();
}

void NoTouchInterstitialController::OnStartedInteracting() {
    if (_animation && _animation->IsPlaying() && _animation->CurrentState() == ANIMATION_PLAY_STR)
        _animation->Play(ANIMATION_TOUCH_EXIT_STR);
    StopFlow();
}

void NoTouchInterstitialController::OnStoppedInteracting() {
    StartFlow();
}

Routine NoTouchInterstitialController::WaitIdle() {
    co_await Seconds(_animationStartTime);
    _waitingForAd = !QuellarSDK::IsInterstitialAdReady();
    if (_waitingForAd) {
        QuellarSDK::AddListener(Loaded, this, &NoTouchInterstitialController::PlayAd);
    } else {
        // Replaces the handle of this routine, which ends here, so that StopFlow now reaches the
        // countdown.
        _flow = StartRoutine(CountDown());
    }
}

void NoTouchInterstitialController::PlayAd(const std::any&) {
    _waitingForAd = false;
    StopFlow();
    // Disable leaves this listener subscribed, so permission is checked again when the ad arrives.
    if (_canShow) _flow = StartRoutine(CountDown());
}

Routine NoTouchInterstitialController::CountDown() {
    QuellarSDK::RemoveListener(Loaded, this, &NoTouchInterstitialController::PlayAd);
    if (_animation) _animation->Play(ANIMATION_PLAY_STR);
    co_await Seconds(_animationDuration);
    // Subscribed before the show, so a display reported during that call is not missed.
    QuellarSDK::AddListener(Displayed, this, &NoTouchInterstitialController::OnIntDisplayed);
    QuellarSDK::ShowInterstitialAdGapless("NoTouch");
}

void NoTouchInterstitialController::OnIntDisplayed(const std::any&) {
    QuellarSDK::RemoveListener(Displayed, this, &NoTouchInterstitialController::OnIntDisplayed);
    QuellarSDK::SendAnalyticEvent(AD_INT_SHOWN);
    StartFlow();
}
