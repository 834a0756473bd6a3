/*
 * Starts the gameplay for the chosen level and turns its finish event into an end animation and a
 * call to FinishMiniGame.
 */
#include "minigames/cheaterinspector/CheaterInspector_Manager.h"

#include "engine/motion/Tween.h"

namespace MiniGames::CheaterInspector {

void CheaterInspector_Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _gameplay->InitGameplay(minigameLevelIndex);
    // Removing first keeps a single subscription however often the game is activated.
    _gameplay->GameFinished.Remove(this, &CheaterInspector_Manager::FinishGame);
    _gameplay->GameFinished.Add(this, &CheaterInspector_Manager::FinishGame);
}

void CheaterInspector_Manager::OnDestroy() {
    if (_gameplay) _gameplay->GameFinished.Remove(this, &CheaterInspector_Manager::FinishGame);
    MiniGameManager::OnDestroy();
}

void CheaterInspector_Manager::FinishGame() {
    // The trigger goes out 0.75 s later, while FinishMiniGame below is called at once.
    Tween::Delay(this, EndAnimationDelay, [this] {
        if (_animator) _animator->SetTrigger("Finished");
    });
    FinishMiniGame(true, FinishDelay);
}

}  // namespace MiniGames::CheaterInspector
