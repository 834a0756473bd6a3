/*
 * Runs one chosen level and turns its outcome into a vibration and an ending. The thief's trigger
 * handler calls PlayerWin and an officer's radar calls PlayerBusted, both through Instance.
 */
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

using Managers::VibrationManager;

void StealthMasterMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Set before the level starts, because the thief and the officers dereference Instance without
    // a check.
    Instance = this;
    currentLevel = LevelAt(_levelsList, minigameLevelIndex);
    currentLevel->Object().SetActive(true);
    currentLevel->Initialize(_tutorialAnimator);
}

void StealthMasterMiniGameManager::PlayerWin() {
    currentLevel->UnlockDoor();
    VibrationManager::Vibrate(HapticTypes::Success);
    FinishGame(true, 1.5f);
}

void StealthMasterMiniGameManager::PlayerBusted() {
    currentLevel->Busted();
    VibrationManager::Vibrate(HapticTypes::Failure);
    // A loss waits 2.5 s before the popup, which leaves time for the catch to play.
    FinishGame(false, 2.5f);
}

void StealthMasterMiniGameManager::FinishGame(bool isSuccess, float delay) {
    if (isSuccess) {
        FinishMiniGame(true, delay);
    } else {
        Tween::Delay(this, delay, [this] { OpenRewardedPopup(); });
    }
}

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
