#pragma once

#include "engine/physics/Rigidbody.h"

namespace MiniGames::Common {

/// Walks a body over the floor where a floating stick points, and turns it to face that way. The stick's x is world
/// right and its y world forward; its deflection picks the direction only, so any tilt walks at full `_speed`.
///
/// The body is given a velocity on each physics step, so walls stop it; `Halt` makes it kinematic, and `Steer` after a
/// `Wake` walks it again.
class StickWalker : public Component {
public:
    Ref<Rigidbody> _body;
    /// Units per second.
    float _speed = 4;
    /// How fast the walk and the turn catch up with the stick, per second.
    float _lerpTimeMov = 20, _lerpTimeRot = 20;

    /// While set, the stick is ignored and neither the step nor the frame moves or turns the body.
    bool inputDisabled = false;

    /// A tilt of the stick: (x, y, 0).
    void Steer(Vec3 ratio);
    /// The body stops where it is and turns to face the camera (yaw 180).
    void Halt();
    /// Lets the body move by simulation again.
    void Wake() const;

    Vec3 FacingVector() const { return _currentRotDir; }
    Vec3 MoveDirection() const { return _currentMovDir; }
    /// The yaw, in degrees, that faces a stick tilted that way: 0 is world forward, 90 world right.
    static float YawOf(Vec3 facing);

protected:
    void OnPhysicsStep() override;
    void OnUpdate() override;

    Vec3 _currentMovDir{0}, _targetMovDir{0};
    /// In stick space.
    Vec3 _currentRotDir{0, 1, 0};
    Vec3 _targetAngle{0};
};

}  // namespace MiniGames::Common
