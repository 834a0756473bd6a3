/*
 * Connects the fight to its tutorial: the character controller's two phase events each bring up a
 * hint, and a tap or the end of the game hides it. The handlers go on before activation and come
 * off at deactivation, so the two lists have to match.
 */
#include "minigames/slapking/MoneySlapMinigame.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

void MoneySlapMinigame::Finish() {
    _easyTutorialHandler->Finish();
}

void MoneySlapMinigame::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    _charController->SetDoor();
    // Subscribed before the controller's Initialize call, so a phase event raised from there on
    // already has its handler.
    _charController->Phase1Started.Add(this, &MoneySlapMinigame::ShowDoorTutorial);
    _charController->Phase2Started.Add(this, &MoneySlapMinigame::ShowFightTutorial);
    _charController->GameFinished.Add(this, &MoneySlapMinigame::Finish);
    _inputField->PointerClick.Add(this, &MoneySlapMinigame::Finish);
}

void MoneySlapMinigame::OnJustAfterMiniGameActivated() {
    _charController->Initialize(*this, *_inputField);
}

void MoneySlapMinigame::OnJustBeforeMiniGameDeActivated() {
    _charController->Dispose();
    _charController->Phase1Started.Remove(this, &MoneySlapMinigame::ShowDoorTutorial);
    _charController->Phase2Started.Remove(this, &MoneySlapMinigame::ShowFightTutorial);
    _charController->GameFinished.Remove(this, &MoneySlapMinigame::Finish);
    _inputField->PointerClick.Remove(this, &MoneySlapMinigame::Finish);
}

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
