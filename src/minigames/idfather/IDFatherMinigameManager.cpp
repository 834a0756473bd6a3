/*
 * Picks and starts the level for the activated index, and turns the desk's result into a win or a
 * delayed second-chance popup.
 */
#include "minigames/idfather/IDFatherMinigameManager.h"

#include "engine/motion/Tween.h"
#include "minigames/idfather/RewardedLevel.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

void IDFatherMinigameManager::Finish(bool isFail) {
    if (isFail) {
        Tween::Delay(this, 2, [this] { OpenRewardedPopup(); });
    } else {
        FinishMiniGame(true, 1);
    }
}

void IDFatherMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = this;
    _levelIndex = minigameLevelIndex;
}

void IDFatherMinigameManager::OnJustAfterMiniGameActivated() {
    const bool rewarded = PlaysRewardedLevel(GameType(), _levelIndex);
    _currentLevel = LevelAt(rewarded ? _rewardedLevels : _levels, _levelIndex).Instantiate(Object());
    // This already sends the first candidate walking, and an empty level finishes at once through
    // `Instance`, which therefore has to be set beforehand.
    _currentLevel->OnInitialize(*_stampManager);
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
