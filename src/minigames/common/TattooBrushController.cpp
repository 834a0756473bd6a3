/*
 * Maps drags to a target position that the brush then eases towards. `Initialize` must come first:
 * until it stores the relay, `OnUpdate` and `Dispose` do nothing. `_dontMove` blocks drags only,
 * so the easing goes on while the brush is held.
 */
#include "minigames/common/TattooBrushController.h"

namespace GameMechBehaviours::MiniGames::TattooErase {

void BrushController::Initialize(InputManager& inputManager) {
    _inputManager = inputManager;
    _startPos = _movingObject->Position();
    Subscribe();
}

void BrushController::Move(const PointerEvent& eventData) {
    if (_dontMove) return;
    const Vec3 at = _targetPosWithoutLerp->Position();
    // The `_x` limits bound world z here, because a sideways drag moves the brush in depth.
    const float z = std::clamp(at.z + eventData.delta.x * _stepSize, _xMin, _xMax);
    const float y = std::clamp(at.y + eventData.delta.y * _stepSize, _yMin, _yMax);
    // With limits of -5 and 5, z = 5 adds 0.35 * 5 / 10 = 0.175 to the blend, and a greater height
    // lowers it.
    const float x = Math::Lerp(_zMin, _zMax, 0.35f * z / (_xMax - _xMin) - y / (_yMax - _yMin));
    _charModelPos = {x, y, z};
    _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void BrushController::OnObjectSelected() {
    _moving = true;
    DragFollower::OnObjectSelected();
}

void BrushController::Reset() {
    _targetPosWithoutLerp->SetLocalPosition(_startPos);
    _dontMove = true;
}

void BrushController::Dispose() {
    if (_inputManager) DragFollower::Dispose();
}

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
    if (_isGameFinished || !_inputManager) return;
    if (_useCurve) {
        const Vec3 moving = _movingObject->Position(), target = _targetPosWithoutLerp->Position();
        _targetPosWithoutLerp->SetPosition({target.x, target.y, moving.x == 0 ? 0 : 2.5f / std::abs(_xMax / moving.x)});
    }
    MoveTargetWithLerp();
    // With `_angle` 7, z = 5 gives a yaw of 360 - 35 = 325.
    if (_angularObject) _angularObject->SetEuler({0, 360 - _movingObject->Position().z * _angle, 0});
}

}  // namespace GameMechBehaviours::MiniGames::TattooErase
