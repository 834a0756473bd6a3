/*
 * Ends the selfie game once and makes the manager reachable through `Instance`.
 */
#include "minigames/bathroomselfie/BathroomSelfieMinigameManager.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void BathroomSelfieMinigameManager::Finish(bool isWin) {
    // Nothing here clears the flag, so a later call does nothing, even after another activation.
    if (_gameFinished) return;
    _gameFinished = true;
    _animator->SetEnabled(true);
    if (isWin) FinishMiniGame(true, WinDelay);
}

void BathroomSelfieMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    // A single layout, whatever the level.
    Instance = this;
}

void BathroomSelfieMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // Keeps haptics that are still playing from outlasting the game.
    Managers::VibrationManager::StopAllHaptics();
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
