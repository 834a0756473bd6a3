/*
 * Carries a closet level from its opening to the reported result, with the timer and the body as
 * the two rivals for the ending. Initialize subscribes to both, StartGameplay shows the body and
 * later starts the countdown, and OnFit or OnTimesUp picks the outcome. OnEnd is not raised there
 * but from InvokeSuccess or InvokeFailed, which the animations call.
 */
#include "minigames/fitinthecloset/FitInTheClosetLevelManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

using Managers::VibrationManager;

void FitInTheClosetLevelManager::Initialize(FitInTheClosetTimer& timer) {
    // Stays true until the countdown starts, which keeps PlayKnockParticle quiet during the
    // opening.
    IsFinished = true;
    PlayboyBehaviour->Initialize();
    PlayboyBehaviour->OnFit.Add(this, &FitInTheClosetLevelManager::OnSuccess);
    _timer = timer;
    _timer->OnTimesUp.Add(this, &FitInTheClosetLevelManager::OnFail);
}

void FitInTheClosetLevelManager::KnockDoor() {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

void FitInTheClosetLevelManager::StartGameplay() {
    if (_timer->Animator) _timer->Animator->SetTrigger("Enter");
    // Switching the body on runs its OnEnable, which pops the parts up, so Initialize must have
    // collected them by now.
    PlayboyBehaviour->Object().SetActive(true);
    Tween::Delay(this, BeforeTicking, [this] {
        IsFinished = false;
        _timer->StartTimer();
    });
}

void FitInTheClosetLevelManager::OnSuccess() {
    // Once the body fits the countdown can no longer lose the level.
    IsFinished = true;
    _timer->OnTimesUp.Remove(this, &FitInTheClosetLevelManager::OnFail);
    if (_timer->Animator) _timer->Animator->SetTrigger("Exit");
    if (PlayboyBehaviour->Animator) PlayboyBehaviour->Animator->SetTrigger("Success");
    Tween::Delay(this, BeforeHiding, [this] {
        if (EnvironmentAnimator) EnvironmentAnimator->SetTrigger("Success");
        if (HusbandAnimator) HusbandAnimator->SetTrigger("Success");
        Tween::Move(PlayboyBehaviour->Object(), EndTransform->Position(), HidingSeconds)
            .OnComplete(Action(this, [this] {
                // Reached about 0.5 s after the fit, 0.3 s of waiting plus 0.2 s of moving; the
                // countdown may run on until then.
                _timer->StopTimer();
                PlayboyBehaviour->OnFit.Remove(this, &FitInTheClosetLevelManager::OnSuccess);
            }));
    });
}

void FitInTheClosetLevelManager::OnFail() {
    // No StopTimer is needed in this path: the timer has cleared IsTimeTicking before it raises
    // OnTimesUp.
    IsFinished = true;
    if (_timer->Animator) _timer->Animator->SetTrigger("Exit");
    if (PlayboyBehaviour->Animator) PlayboyBehaviour->Animator->SetTrigger("Fail");
    _timer->OnTimesUp.Remove(this, &FitInTheClosetLevelManager::OnFail);
    if (EnvironmentAnimator) EnvironmentAnimator->SetTrigger("Fail");
    if (HusbandAnimator) HusbandAnimator->SetTrigger("Fail");
    PlayboyBehaviour->Dispose();
}

void FitInTheClosetLevelManager::InvokeSuccess() {
    OnEnd(true);
}

void FitInTheClosetLevelManager::InvokeFailed() {
    Tween::Delay(this, BeforeFailEnd, [this] { OnEnd(false); });
}

void FitInTheClosetLevelManager::DeactivatePlayboyBody() {
    PlayboyBehaviour->Object().SetActive(false);
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
