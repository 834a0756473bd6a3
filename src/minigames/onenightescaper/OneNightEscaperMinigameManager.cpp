/*
 * Builds the chosen level, connects it to the input, meter and camera, and turns its two outcomes
 * into the end of the game. Success comes from the level and finishes as won after a delay;
 * failure comes from the meter and runs a chain of camera move, triggers and popup.
 */
#include "minigames/onenightescaper/OneNightEscaperMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

using Managers::VibrationManager;

void OneNightEscaperMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = this;
    _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    _currentLevel->Initialize(*_inputManager, *_noiseMeterBehaviour);
    OneNightEscaperPlayboyController& man = *_currentLevel->PlayboyController;
    man.CameraFollower = _cameraFollower;
    _noiseMeterBehaviour->OnFail.Add(this, &OneNightEscaperMinigameManager::OnFailComplete);
    _currentLevel->OnSuccess.Add(this, &OneNightEscaperMinigameManager::OnSuccessComplete);
    _cameraFollower->Initialize();
    _cameraFollower->SetMaster(man.Object(), man.BackFollowerOffset);
}

void OneNightEscaperMinigameManager::OnSuccessComplete() {
    _currentLevel->OnSuccess.Remove(this, &OneNightEscaperMinigameManager::OnSuccessComplete);
    VibrationManager::Vibrate(HapticTypes::Success);
    FinishMiniGame(true, WinDelay);
}

void OneNightEscaperMinigameManager::OnFailComplete() {
    // Disables him before the follower is switched off: a step animation still running may call
    // `ReadyToTakeStep`, which would otherwise switch it on again.
    _currentLevel->PlayboyController->Dispose();
    // The follower sets the camera's position every frame and would override the move below.
    _cameraFollower->ReadyToFollow = false;
    GameObject& camera = _cameraFollower->Object();
    Tween::Move(camera, _cameraFailTransform->Position(), CameraSeconds);
    // Both tweens last `CameraSeconds`, so the completion of this one stands for both.
    Tween::Rotate(camera, _cameraFailTransform->Euler(), CameraSeconds).OnComplete(Action(this, [this] {
        _noiseMeterBehaviour->Animator->SetTrigger("Finish");
        if (_currentLevel->WomanAnimator) _currentLevel->WomanAnimator->SetTrigger("Caught");
        _noiseMeterBehaviour->OnFail.Remove(this, &OneNightEscaperMinigameManager::OnFailComplete);
        VibrationManager::Vibrate(HapticTypes::Failure);
        Tween::Delay(Object(), PopupDelay, Action(this, [this] { OpenRewardedPopup(); }));
    }));
}

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
