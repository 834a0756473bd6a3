/*
 * Sets up the chosen chat level, ends the game once with the matching animation, and gives the
 * level's clips their vibrations. Activation must come before Finish, which uses the canvas and
 * animation controller taken from the level there.
 */
#include "minigames/blockthebaby/BlockTheBabyMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {

using Managers::VibrationManager;

void BlockTheBabyMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = this;
    _currentLevel = _levels.at(size_t(minigameLevelIndex)).Instantiate(Object());
    _currentAnimationController = _currentLevel->AnimationController;
    _canvas = _currentLevel->Canvas;
    _canvas->WorldCamera = _camera;
}

void BlockTheBabyMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

// Several paths in the chat can report the end, some of them twice for the same win. The first
// call decides the result, and the guard also keeps a second CanvasGroup from being added.
void BlockTheBabyMinigameManager::Finish(bool isWin) {
    if (_gameFinished) return;
    auto& group = _canvas->Object().Add<CanvasGroup>();
    Tween::Value(group, 1, 0, FadeSeconds, [fading = Ref(&group)](float alpha) { fading->SetAlpha(alpha); });
    _currentAnimationController->Play(isWin);
    // A win closes the game after EndDelay; a loss waits just as long, so its animation can be
    // seen, and then offers the rewarded popup.
    if (isWin) {
        FinishMiniGame(true, EndDelay);
    } else {
        Tween::Delay(this, EndDelay, [this] { OpenRewardedPopup(); });
    }
    _gameFinished = true;
}

void BlockTheBabyVibrationTrigger::VibratePhone() {
    VibrationManager::ContinuousHaptic(0.66f, 1, 0.41f, this, true);
}

void BlockTheBabyVibrationTrigger::VibrateBlock() {
    VibrationManager::Vibrate(HapticTypes::Warning);
}

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
