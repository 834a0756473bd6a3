/*
 * Moves a target point by pointer drags and lets the visible object spring after it. Subscribe
 * connects the pointer events and puts both at the same place; Dispose disconnects them. The brush
 * can add a depth that depends on its sideways position, then moves and turns, in that order, each
 * frame.
 */
#include "minigames/common/DragFollower.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"

namespace MiniGames::Common {

void DragFollower::Subscribe() {
    _inputManager->OnDrag.Add(this, &DragFollower::Move);
    _inputManager->OnSelected.Add(this, &DragFollower::OnObjectSelected);
    _inputManager->OnReleased.Add(this, &DragFollower::OnObjectRelease);
    // Without this the object would drift off to wherever the target point was before the first
    // drag.
    _targetPosWithoutLerp->SetPosition(_movingObject->Position());
}

void DragFollower::Dispose() {
    if (!_inputManager) return;
    _inputManager->OnDrag.Remove(this, &DragFollower::Move);
    _inputManager->OnSelected.Remove(this, &DragFollower::OnObjectSelected);
    _inputManager->OnReleased.Remove(this, &DragFollower::OnObjectRelease);
}

void DragFollower::Move(const PointerEvent& eventData) {
    const Vec3 at = _targetPosWithoutLerp->Position();
    // With a step of 0.05, 10 pixels move 0.5, so x 0.8 becomes 1.3 and is cut to an _xMax of 1; z
    // is kept, and with it the brush's depth.
    _charModelPos = {std::clamp(at.x + eventData.delta.x * _stepSize, _xMin, _xMax),
                     std::clamp(at.y + eventData.delta.y * _stepSize, _yMin, _yMax), at.z};
    _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void DragFollower::OnObjectSelected() {
    Managers::VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

float DragFollower::SmoothTime() const {
    return 1 - std::pow(0.5f, Time::Delta() * ControlLerpSensitivity);
}

void DragFollower::MoveTargetWithLerp() {
    _movingObject->SetPosition(Math::SmoothDamp(_movingObject->Position(), _targetPosWithoutLerp->Position(), vel,
                                                SmoothTime(), Time::Delta()));
}

}  // namespace MiniGames::Common

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

void BrushController::ApplyRule() {
    _useCurve = true;
    _yMin = -4.7f;
    ControlLerpSensitivity = 12;
    _stepSize = 0.015f;
    _xMin = -5;
    _xMax = 5;
    _angle = 7;
}

void BrushController::OnUpdate() {
    if (_isGameFinished) return;
    const Vec3 moving = _movingObject->Position();
    if (_useCurve) {
        // Nearer the camera towards the sides; flat in the middle.
        const Vec3 target = _targetPosWithoutLerp->Position();
        // With _xMax 5, x 2.5 gives 2.5 / 2 = 1.25 and x 5 gives 2.5; x 0 is caught first because
        // it would divide by zero.
        const float depth = moving.x == 0 ? 0 : 2.5f / std::abs(_xMax / moving.x);
        _targetPosWithoutLerp->SetPosition({target.x, target.y, depth});
    }
    MoveTargetWithLerp();
    // Reads the position just moved: x 5 at 7 degrees per unit gives 360 - 35 = 325.
    if (_angularObject) _angularObject->SetEuler({0, 360 - _movingObject->Position().x * _angle, 0});
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
