/*
 * Starts the row and turns its result into an ending: a win finishes the mini-game, while a loss
 * opens the rewarded popup and leaves the mini-game unfinished.
 */
#include "minigames/amazingpervert/Amazing_MinigameManager.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

using Managers::VibrationManager;

void Amazing_MinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    _gameplay->InitGameplay();
    _gameplay->GameFinished.Add(this, &Amazing_MinigameManager::FinishGame);
}

void Amazing_MinigameManager::OnDestroy() {
    // Nothing unsubscribes at deactivation; the listener goes with the game.
    if (_gameplay) _gameplay->GameFinished.Remove(this, &Amazing_MinigameManager::FinishGame);
}

void Amazing_MinigameManager::FinishGame(bool isSuccess) {
    if (isSuccess) {
        VibrationManager::Vibrate(HapticTypes::Success);
        // A win buzzes at once and hands its delay to the base class; a loss holds back both the
        // buzz and the popup for 2 s.
        FinishMiniGame(true, EndDelay);
        return;
    }
    Tween::Delay(this, EndDelay, [this] {
        VibrationManager::Vibrate(HapticTypes::Failure);
        OpenRewardedPopup();
    });
}

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
