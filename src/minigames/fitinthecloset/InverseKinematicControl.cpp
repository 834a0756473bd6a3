/*
 * Bends a two-bone arm each late update so that the hand reaches for the target, with the elbow
 * object steering the bend. The upper arm is aimed first, then turned by an angle from the law of
 * cosines, and the forearm is aimed last.
 */
#include "minigames/fitinthecloset/InverseKinematicControl.h"

#include <cmath>

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {
namespace {

constexpr float DegreesPerRadian = 57.29578f, Reach = 0.999f;

}  // namespace

void InverseKinematicControl::OnLateUpdate() {
    if (!upperArm || !forearm || !hand || !elbow || !target) return;
    GameObject &upper = *upperArm, &fore = *forearm, &end = *hand;
    const Vec3 goal = target->Position();

    upper.LookAt(goal, elbow->Position() - upper.Position());
    upper.SetRotation(upper.Rotation() * Math::Euler(uppperArm_OffsetRotation));
    const Vec3 axis = glm::cross(elbow->Position() - upper.Position(), fore.Position() - upper.Position());

    _upperArmLength = glm::length(upper.Position() - fore.Position());
    _forearmLength = glm::length(fore.Position() - end.Position());
    _armLength = _upperArmLength + _forearmLength;
    _targetDistance = std::min(glm::length(upper.Position() - goal), _armLength * Reach);
    // With both bones and the distance at 1 this gives 0.5, and the angle becomes 60 degrees.
    _adyacent =
        (_targetDistance * _targetDistance + _upperArmLength * _upperArmLength - _forearmLength * _forearmLength) /
        (2 * _targetDistance);
    _angle = std::acos(_adyacent / _upperArmLength) * DegreesPerRadian;
    // A target nearer than the bones' difference in length forms no triangle and acos yields NaN,
    // for instance with bones of 3 and 1 and distance 1.
    if (std::isnan(_angle)) _angle = 0;

    if (glm::length(axis) > 0) upper.SetRotation(Math::AngleAxis(-_angle, glm::normalize(axis)) * upper.Rotation());
    fore.LookAt(goal, axis);
    fore.SetRotation(fore.Rotation() * Math::Euler(forearm_OffsetRotation));
    if (handMatchesTargetRotation) end.SetRotation(target->Rotation() * Math::Euler(hand_OffsetRotation));
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
