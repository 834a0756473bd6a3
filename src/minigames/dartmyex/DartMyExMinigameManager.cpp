/*
 * Links the game's parts through `Instance`: the scoreboard asks it to arm the last dart, and the
 * hand reports the winning throw.
 */
#include "minigames/dartmyex/DartMyExMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

void DartMyExMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    Instance = this;
}

void DartMyExMinigameManager::OnJustBeforeMiniGameDeActivated() {
    Managers::VibrationManager::StopAllHaptics();
}

void DartMyExMinigameManager::Finish(bool isWin) {
    if (!isWin) return;
    _won = true;
    // The effect appears 0.5 seconds into the 2 seconds before the end; a delay beyond
    // `EndSeconds` would come too late.
    Tween::Delay(this, FinishParticleDelay, [this] {
        if (_finishParticle) _finishParticle->SetActive(true);
    });
    FinishMiniGame(true, EndSeconds);
}

void DartMyExMinigameManager::ExamineFinalStage() {
    if (_dartController) _dartController->LastShot = true;
}

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
