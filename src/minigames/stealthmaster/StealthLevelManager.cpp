/*
 * Sets up one level and passes its turning points on to the thief and the officers. The manager
 * calls it for a win or a catch, the thief's trigger handler for the key.
 */
#include "minigames/stealthmaster/StealthLevelManager.h"

#include "engine/motion/Tween.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

void StealthLevelManager::Initialize(Ref<Animator> tutorialAnimator) {
    _thiefMovementController->TutorialAnimator = std::move(tutorialAnimator);
    _thiefBehaviour->Initialize();
    _thiefMovementController->Initialize();
    for (const auto& police : _polices) police->Initialize();
}

void StealthLevelManager::TakeKey() {
    // Switched off before the shrink, so the key cannot be touched again during those 0.3 s.
    _keyCollider->SetEnabled(false);
    GameObject& key = _keyCollider->Object();
    Tween::Scale(key, Vec3(0), 0.3f).SetEase(curve).OnComplete(Action(this, [&key] { key.SetActive(false); }));
}

void StealthLevelManager::Busted() {
    _thiefMovementController->SetMode(PlayerMode::Busted);
    // With input off, lifting the finger no longer reaches SetMode, which would replace Busted
    // with Stone.
    _thiefMovementController->inputDisabled = true;
    for (const auto& police : _polices) police->CancelPolice();
    _thiefBehaviour->busted = true;
    _thiefMovementController->PlayBustedSequence();
}

void StealthLevelManager::UnlockDoor() {
    _thiefMovementController->PlayCompletedSequence(*_exitPoint);
    // Every radar goes off, so the thief cannot be caught on the walk out.
    for (const auto& police : _polices) police->CancelPolice();
    if (_environmentAnimator) _environmentAnimator->SetTrigger("Completed");
}

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
