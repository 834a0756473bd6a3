/*
 * Turns stick input into a walking velocity and a facing yaw. `Steer` only stores targets; the
 * physics step eases the direction and drives the body, while the frame update turns the object.
 */
#include "minigames/common/StickWalker.h"

#include "engine/Time.h"

namespace MiniGames::Common {

void StickWalker::Steer(Vec3 ratio) {
    _targetMovDir = {ratio.x, 0, ratio.y};
    _currentRotDir = ratio;
}

void StickWalker::Halt() {
    // Both directions are cleared, so no eased remainder moves the body after `Wake`.
    _targetMovDir = _currentMovDir = Vec3(0);
    _currentRotDir = {0, -1, 0};
    _targetAngle = _currentRotDir;
    if (!_body) return;
    _body->Velocity = _body->AngularVelocity = Vec3(0);
    _body->IsKinematic = true;
}

void StickWalker::Wake() const {
    if (_body) _body->IsKinematic = false;
}

float StickWalker::YawOf(Vec3 facing) {
    if (facing.x == 0 && facing.y == 0) return 0;
    // x goes first, so the angle is measured from forward: (0, 1) gives 0, (1, 0) gives 90.
    return std::atan2(facing.x, facing.y) * Math::RadToDeg;
}

void StickWalker::OnPhysicsStep() {
    if (inputDisabled || !_body) return;
    _body->AngularVelocity = Vec3(0);
    _currentMovDir += (_targetMovDir - _currentMovDir) * Math::Clamp01(_lerpTimeMov * Time::Delta());
    // Normalizing a zero vector would divide by zero.
    const bool still = glm::length(_currentMovDir) < 1e-6f;
    _body->Velocity = still ? Vec3(0) : glm::normalize(_currentMovDir) * _speed;
}

void StickWalker::OnUpdate() {
    if (inputDisabled) return;
    _targetAngle = {0, YawOf(_currentRotDir), 0};
    GameObject& self = Object();
    self.SetRotation(
        Math::Slerp(self.Rotation(), Math::Euler(_targetAngle), Math::Clamp01(_lerpTimeRot * Time::Delta())));
}

}  // namespace MiniGames::Common
