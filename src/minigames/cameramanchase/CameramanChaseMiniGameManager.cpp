/*
 * Ties the chase to the mini-game life cycle: the level index becomes a level instance, the
 * selected item decides which camera model shows in it, and the controller's finish event ends the
 * game as a win. The level has to be instantiated before the models are switched, since both lists
 * are read from it.
 */
#include "minigames/cameramanchase/CameramanChaseMiniGameManager.h"

#include "core/GameManager.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

void CameramanChaseMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _currentLevel = _cameramanChaseController->InstantiateLevel(minigameLevelIndex);
}

void CameramanChaseMiniGameManager::HandleRewardedObject(bool /*rewardedWatched*/) {
    const auto& main = _currentLevel->CameraObjects_Main;
    const auto& spare = _currentLevel->CameraObjects_Tmp;
    for (size_t i = 0; i < main.size(); ++i) {
        main[i]->SetActive(false);
        spare.at(i)->SetActive(false);
    }
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    // Without a store the first model is shown; an index outside either list makes `at` throw.
    const size_t selected = size_t(store ? store->GetSelectedItem(MiniGameTypes::CameramanChase) : 0);
    main.at(selected)->SetActive(true);
    spare.at(selected)->SetActive(true);
}

void CameramanChaseMiniGameManager::OnJustAfterMiniGameActivated() {
    // Added before `Init`, so a finish raised from then on is heard.
    _cameramanChaseController->OnFinish.Add(this, &CameramanChaseMiniGameManager::FinishFromController);
    _cameramanChaseController->Init();
}

void CameramanChaseMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _cameramanChaseController->OnFinish.Remove(this, &CameramanChaseMiniGameManager::FinishFromController);
}

void CameramanChaseMiniGameManager::FinishFromController(float delay) {
    FinishMiniGame(true, delay);
}

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
