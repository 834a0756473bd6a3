#include "minigames/idfather/RewardedLevel.h"

#include "core/GameManager.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

bool PlaysRewardedLevel(MiniGameTypes kind, int levelIndex) {
    if (levelIndex != 0) return false;
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    return store && store->GetSelectedItem(kind) == 1;
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
