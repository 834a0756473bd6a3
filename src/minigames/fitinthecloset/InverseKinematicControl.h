#pragma once

#include "engine/scene/GameObject.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// Bends a two-bone limb (an arm, or a leg) so that its end reaches `target`, the middle joint bending towards
/// `elbow`. It runs after the animation of each frame, and only once all five transforms are set. The offsets turn
/// each bone from looking along its own z to however its mesh lies.
class InverseKinematicControl : public Component {
public:
    Ref<GameObject> upperArm, forearm, hand, elbow, target;
    Vec3 uppperArm_OffsetRotation{0}, forearm_OffsetRotation{0}, hand_OffsetRotation{0};
    bool handMatchesTargetRotation = true;
    bool debug = false;

    float Angle() const { return _angle; }

protected:
    void OnLateUpdate() override;

private:
    float _angle = 0, _upperArmLength = 0, _forearmLength = 0, _armLength = 0, _targetDistance = 0, _adyacent = 0;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
