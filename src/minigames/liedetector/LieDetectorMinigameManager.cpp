/*
 * Picks the suspect, starts the questioning and ends the level by its outcome. `Instance` is set
 * before activation because the suspect reports the result through it.
 */
#include "minigames/liedetector/LieDetectorMinigameManager.h"

#include "core/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {
namespace {

constexpr float EndDelay = 1.5f;

}  // namespace

void LieDetectorMinigameManager::Finish(bool isWin) {
    if (isWin) {
        Tween::Delay(this, EndDelay, [this] { OpenRewardedPopup(); });
    } else {
        FinishMiniGame(true, EndDelay);
    }
}

void LieDetectorMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = this;
}

void LieDetectorMinigameManager::OnJustAfterMiniGameActivated() {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    const int item = store ? store->GetSelectedItem(GameType()) : 0;
    // Any item other than 0 picks the second suspect; `at` throws if the list is too short.
    const Ref<Victim> suspect = _victims.at(item == 0 ? 0 : 1);
    // The suspect must be set before `Initialize`, which asks him for his first answer straight
    // away.
    _interrogationBehaviour->Victim = suspect;
    suspect->Object().SetActive(true);
    _interrogationBehaviour->Initialize();
}

void LieDetectorMinigameManager::OnJustBeforeMiniGameDeActivated() {
    Managers::VibrationManager::StopAllHaptics();
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
