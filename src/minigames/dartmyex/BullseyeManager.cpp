/*
 * Runs a timed close-up when the hand is released over the bull's eye. The release schedules a
 * freeze, a thaw and a cut back to the main camera, and `_closeUps` counts the sequences still
 * pending.
 */
#include "minigames/dartmyex/BullseyeManager.h"

#include "engine/Time.h"
#include "engine/motion/Tween.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

void BullseyeManager::OnStart() {
    if (!_inputManager) return;
    _inputManager->OnSelected.Add(this, &BullseyeManager::OnObjectSelected);
    _inputManager->OnReleased.Add(this, &BullseyeManager::OnObjectRelease);
}

void BullseyeManager::OnDestroy() {
    if (!_inputManager) return;
    _inputManager->OnSelected.Remove(this, &BullseyeManager::OnObjectSelected);
    _inputManager->OnReleased.Remove(this, &BullseyeManager::OnObjectRelease);
}

void BullseyeManager::OnDisable() {
    // Delayed calls outlive their object's deactivation; these must not freeze or cut after the game has gone.
    Tween::CancelOn(this);
    // The time scale is global, so a freeze left on would outlast this game.
    if (_frozen) Freeze(false);
    _closeUps = 0;
}

void BullseyeManager::Freeze(bool frozen) {
    _frozen = frozen;
    Time::SetScale(frozen ? 0 : 1);
}

void BullseyeManager::OnObjectRelease() {
    if (!_dartMovingObject) return;
    const Vec3 at = _dartMovingObject->Position();
    // Passes for y between 0.90 and 1.40 and x within 0.15 of the centre; the edges themselves
    // miss.
    if (std::abs(at.y - BullseyeY) >= ToleranceY || std::abs(at.x) >= ToleranceX) return;
    ++_closeUps;
    Tween::Delay(this, FreezeDelay, [this] {
        Freeze(true);
        if (_closeCamera) _closeCamera->SetActive(true);
        if (_mainCamera) _mainCamera->SetActive(false);
    });
    // Must ignore the time scale: at scale 0 a scaled delay would never run out. At normal speed
    // the freeze lasts 0.75 - 0.25 = 0.5 seconds.
    Tween::Delay(this, ThawDelay, [this] {
        Freeze(false);
        Tween::Delay(this, CutBackDelay, [this] {
            if (_closeCamera) _closeCamera->SetActive(false);
            if (_mainCamera) _mainCamera->SetActive(true);
            --_closeUps;
        }).IgnoreTimeScale();
    }).IgnoreTimeScale();
}

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
