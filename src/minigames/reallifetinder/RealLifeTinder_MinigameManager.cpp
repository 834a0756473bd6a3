/*
 * Links the gameplay to the minigame's life cycle: it listens for the end of the queue, takes the
 * variant from the store's selected item and starts the gameplay with it.
 */
#include "minigames/reallifetinder/RealLifeTinder_MinigameManager.h"

#include "core/GameManager.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::RealLifeTinder {

void RealLifeTinder_MinigameManager::FinishGame() {
    FinishMiniGame(true, 0.5f);
}

void RealLifeTinder_MinigameManager::OnJustBeforeMiniGameActivated(int) {
    _gameplay->GameFinished.Add(this, &RealLifeTinder_MinigameManager::FinishGame);
}

void RealLifeTinder_MinigameManager::HandleRewardedObject(bool) {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    _selectedIndex = store ? store->GetSelectedItem(GameType()) : 0;
}

void RealLifeTinder_MinigameManager::OnJustAfterMiniGameActivated() {
    // The selected item has to be handled before this runs; until then the index is 0, the first
    // variant.
    _gameplay->InitGameplay(_selectedIndex);
}

}  // namespace MiniGames::RealLifeTinder
