/*
 * Starts a maternity level and ends it. Activation stores the level index first, because the step
 * after it uses that index to choose between the level lists.
 */
#include "minigames/idmother/IDMotherMinigameManager.h"

#include "engine/motion/Tween.h"
#include "minigames/idfather/RewardedLevel.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

void IDMotherMinigameManager::Finish(bool isFail) {
    if (isFail) {
        Tween::Delay(this, 2, [this] { OpenRewardedPopup(); });
    } else {
        FinishMiniGame(true, 1);
    }
}

void IDMotherMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = this;
    _levelIndex = minigameLevelIndex;
}

void IDMotherMinigameManager::OnJustAfterMiniGameActivated() {
    const bool rewarded = IDFather_Minigame::IDFather_Scripts::PlaysRewardedLevel(GameType(), _levelIndex);
    _currentLevel = LevelAt(rewarded ? _rewardedLevels : _levels, _levelIndex).Instantiate(Object());
    // Hands the new level's pairs to the stamp manager, which calls the first pair up at once.
    _currentLevel->OnInitialize(*_stampManager);
}

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
