/*
 * Fits the gameplay into the minigame's life cycle: activation starts the room for the level and
 * listens for its end, which finishes the minigame. It also shows the selected rewarded object.
 */
#include "minigames/suspiciouspartner/SuspiciousPartner_MiniGame.h"

#include "core/GameManager.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::Suspicious_Partner_Minigame {

void SuspiciousPartner_MiniGame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _gameplay->InitGameplay(minigameLevelIndex);
    // Activating again must not leave two subscriptions, or one ending would finish the minigame
    // twice.
    _gameplay->GameFinished.Remove(this, &SuspiciousPartner_MiniGame::FinishGame);
    _gameplay->GameFinished.Add(this, &SuspiciousPartner_MiniGame::FinishGame);
}

void SuspiciousPartner_MiniGame::OnDestroy() {
    if (_gameplay) _gameplay->GameFinished.Remove(this, &SuspiciousPartner_MiniGame::FinishGame);
    MiniGameManager::OnDestroy();
}

void SuspiciousPartner_MiniGame::HandleRewardedObject(bool /*rewardedWatched*/) {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    // Without a store the first item is chosen.
    const int selected = store ? store->GetSelectedItem(GameType()) : 0;
    const auto& items = RewardedGameObjects();
    // All are hidden first, so at most one shows; a selection outside the list leaves none.
    for (const auto& item : items) {
        if (item) item->SetActive(false);
    }
    if (selected >= 0 && selected < std::ssize(items) && items[selected]) items[selected]->SetActive(true);
}

void SuspiciousPartner_MiniGame::FinishGame() {
    // Counts as won whichever verdict the room gave.
    FinishMiniGame(true, FinishDelay);
}

}  // namespace MiniGames::Suspicious_Partner_Minigame
