#pragma once

#include "engine/scene/GameObject.h"

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes its object move by simulation, turning about the object's origin. Setting the object's pose teleports it.
class Rigidbody : public Component {
public:
    float Mass = 1;
    float Drag = 0;             ///< Share of the velocity lost per second.
    float AngularDrag = 0.05f;  ///< Likewise for the spin.
    float Friction = 0.6f;
    float Bounciness = 0;
    bool UseGravity = true;
    /// Moved by code alone; it still pushes other bodies and meets triggers.
    bool IsKinematic = false;
    /// Per world axis.
    glm::bvec3 FreezePosition{false}, FreezeRotation{false};

    Vec3 Velocity{0};
    Vec3 AngularVelocity{0};  ///< Radians per second about the world axes.

    /// Changes the velocity at once; the two steady modes count for one physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
