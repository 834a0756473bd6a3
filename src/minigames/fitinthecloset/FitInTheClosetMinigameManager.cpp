/*
 * Sets up the chosen closet level with the shared timer, starts its opening and turns its result
 * into a win or a rewarded popup. The level is instantiated before activation, and only afterwards
 * does the Start trigger set its animation going. OnEnd later brings the result back to
 * OnMinigameComplete.
 */
#include "minigames/fitinthecloset/FitInTheClosetMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

void FitInTheClosetMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    _currentLevel->Initialize(*_timer);
    _currentLevel->OnEnd.Add(this, &FitInTheClosetMinigameManager::OnMinigameComplete);
    _knockParticle = _currentLevel->KnockParticle;
    _timer->Initialize(_currentLevel->ScaredManIcon);
    // The camera comes from the level, so the canvas has to be pointed at the new one too.
    _camera = _currentLevel->Camera;
    if (_canvas) _canvas->WorldCamera = _camera;
}

void FitInTheClosetMinigameManager::OnJustAfterMiniGameActivated() {
    if (_currentLevel->EnvironmentAnimator) _currentLevel->EnvironmentAnimator->SetTrigger("Start");
}

void FitInTheClosetMinigameManager::PlayKnockParticle() {
    if (!_knockParticle || _knockParticle->IsPlaying() || !_currentLevel || _currentLevel->IsFinished) return;
    _knockParticle->Play();
}

void FitInTheClosetMinigameManager::OnMinigameComplete(bool isSuccess) {
    _currentLevel->OnEnd.Remove(this, &FitInTheClosetMinigameManager::OnMinigameComplete);
    if (isSuccess) {
        FinishMiniGame(true, WinDelay);
        // The same 1.3 s as passed to FinishMiniGame, so both delays run side by side.
        Tween::Delay(this, WinDelay, [] { Managers::VibrationManager::Vibrate(HapticTypes::Success); });
        return;
    }
    Tween::Delay(this, LossDelay, [this] { OpenRewardedPopup(); });
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
