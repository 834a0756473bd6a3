/*
 * Passes the outcome of the chat to the mini-game framework; the chat reaches it through
 * `Instance`, so activation has to come before an outcome is reported.
 */
#include "minigames/chatmaster/ChatMasterMinigameManager.h"

#include "engine/motion/Tween.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

void ChatMasterMinigameManager::Finish(bool flag, float delay) {
    if (flag) {
        FinishMiniGame(true, delay);
    } else {
        Tween::Delay(this, delay, [this] { OpenRewardedPopup(); });
    }
}

void ChatMasterMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    // One conversation per template, whatever the level.
    Instance = this;
}

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
