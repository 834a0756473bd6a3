#include "engine/physics/Rigidbody.h"

#include "engine/Time.h"
#include "engine/physics/World.h"

namespace {

Vec3 ChangeOfSpeed(Vec3 push, ForceMode mode, float inertia) {
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) push *= Time::PhysicsStep;
    return mode == ForceMode::Force || mode == ForceMode::Impulse ? push / inertia : push;
}

}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsKinematic) Velocity += ChangeOfSpeed(force, mode, Mass);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // Every body answers a torque like a cube of side 1, which is all that tumbling props need.
    if (!IsKinematic) AngularVelocity += ChangeOfSpeed(torque, mode, Mass / 6);
}

void Rigidbody::OnEnable() {
    Roster<Rigidbody>::Join(this);
}

void Rigidbody::OnDisable() {
    Roster<Rigidbody>::Leave(this);
    Physics::World::Get().Forget(*this);
}
