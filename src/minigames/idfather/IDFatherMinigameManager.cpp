#include "minigames/idfather/IDFatherMinigameManager.h"

#include "core/GameManager.h"
#include "engine/motion/Tween.h"
#include "metagames/RewardedObjectManager.h"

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
    const bool rewarded = IsRewardedItemSelected() && _levelIndex == 0;
    _currentLevel = LevelAt(rewarded ? _rewardedLevels : _levels, _levelIndex).Instantiate(Object());
    _currentLevel->OnInitialize(*_stampManager);
}

bool IDFatherMinigameManager::IsRewardedItemSelected() const {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    return store && store->GetSelectedItem(GameType()) == 1;
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
