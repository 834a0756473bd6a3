/*
 * Plays the couple's reaction and then, after the same wait for both results, finishes the level
 * on a win or opens the rewarded popup on a loss.
 */
#include "minigames/shirtcleaning/ShirtCleaningMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

void ShirtCleaningMinigameManager::Finish(bool isWin) {
    AnimateCouple(isWin);
    if (isWin) {
        FinishMiniGame(true, ReactionSeconds);
    } else {
        Tween::Delay(this, ReactionSeconds, [this] { OpenRewardedPopup(); });
    }
}

void ShirtCleaningMinigameManager::AnimateCouple(bool value) {
    const char* trigger = value ? "Win" : "Lose";
    _manAnimator->SetTrigger(trigger);
    _womanAnimator->SetTrigger(trigger);
}

void ShirtCleaningMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // A tool's continuous haptic is started with a long duration, so it could go on buzzing after
    // the level closes.
    Managers::VibrationManager::StopContinuousHaptic();
    Managers::VibrationManager::StopAllHaptics();
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
