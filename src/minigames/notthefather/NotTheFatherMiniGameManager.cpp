/*
 * Ties the mini-game's activation to its controller, subscribing to the finish event before Init
 * starts the level and unsubscribing ahead of deactivation if the controller still exists.
 */
#include "minigames/notthefather/NotTheFatherMiniGameManager.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {

void NotTheFatherMiniGameManager::OnJustAfterMiniGameActivated() {
    _controller->OnFinish.Add(this, &NotTheFatherMiniGameManager::FinishFromController);
    _controller->Init(_levelIndex);
}

void NotTheFatherMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (_controller) _controller->OnFinish.Remove(this, &NotTheFatherMiniGameManager::FinishFromController);
}

}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
