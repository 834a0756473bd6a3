/*
 * Drives the cycle of handing out, aiming and throwing darts. The start puts a dart in the hand,
 * later presses replace it, and a release throws it. `LastShot`, set from outside when the score
 * is high enough, selects the fire dart on a press and ends the game on a release.
 */
#include "minigames/dartmyex/DartController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "minigames/dartmyex/DartMyExMinigameManager.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

using Managers::VibrationManager;

void DartController::OnStart() {
    Subscribe();
    _enabled = true;
    HandOutOrdinary();
}

void DartController::OnUpdate() {
    if (_enabled) MoveTargetWithLerp();
}

float DartController::SmoothTime() const {
    return Time::Delta() * ControlLerpSensitivity;
}

void DartController::HandOut(const Template<DartBehaviour>& dart) {
    if (dart) _currentDart = dart.Instantiate(*_movingObject);
}

void DartController::HandOutOrdinary() {
    HandOut(Random::Range(0, 2) == 0 ? _blueDart : _greenDart);
}

void DartController::OnObjectSelected() {
    // The dart made at the start is the first one thrown.
    if (!_firstShot) {
        // A second dart would otherwise be created in a hand that already holds one.
        _firstShot = true;
        return;
    }
    VibrationManager::TransientVibration(0.32f, 0.5f);
    if (LastShot)
        HandOut(_fireDart);
    else
        HandOutOrdinary();
}

void DartController::OnObjectRelease() {
    VibrationManager::TransientVibration(0.44f, 0.15f);
    if (_currentDart) {
        // Taken off the hand before the shot, so the hand's later movement does not drag the dart
        // along.
        _currentDart->Object().SetParent(Board.Get(), true);
        _currentDart->Shoot();
        ++_throws;
    }
    _targetPosWithoutLerp->SetPosition(Vec3(0));
    if (LastShot) {
        if (DartMyExMinigameManager::Instance) DartMyExMinigameManager::Instance->Finish(true);
        Dispose();
    }
}

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
