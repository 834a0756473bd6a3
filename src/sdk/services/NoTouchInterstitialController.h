#pragma once

#include <any>

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"

/// After a spell without a touch, plays a countdown and then asks for an interstitial, whatever the gap says.
class NoTouchInterstitialController : public Component {
public:
    static constexpr const char* AD_INT_SHOWN = "AD_INT_SHOWN_NT";
    static constexpr const char* ANIMATION_PLAY_STR = "CountDownParent_Enter";
    static constexpr const char* ANIMATION_TOUCH_EXIT_STR = "CountDownParent_TouchExit";

    /// Game seconds without a touch before the countdown, and the countdown's length.
    float _animationStartTime = 5, _animationDuration = 3.35f;
    /// Optional. Has a state for each of the two names above.
    Ref<Animator> _animation;

    void Enable();
    void Disable();
    /// Begins the idle wait anew, unless switched off or waiting for an ad to load.
    void StartFlow();
    void StopFlow();
    void OnStartedInteracting();
    void OnStoppedInteracting();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine WaitIdle();
    Routine CountDown();
    void PlayAd(const std::any&);
    void OnIntDisplayed(const std::any&);

    bool _canShow = false, _interacting = false, _waitingForAd = false;
    RoutineHandle _flow;
};
