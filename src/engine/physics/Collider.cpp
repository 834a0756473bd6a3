/*
 * Keeps enabled colliders in a shared roster and works out each kind's shape in world units from
 * its size and its object's scale, where a negative, mirroring scale counts as positive.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

Rigidbody* Collider::Body() const {
    return Object().GetInParents<Rigidbody>();
}

void Collider::OnEnable() {
    Roster<Collider>::Join(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
    Physics::World::Get().Forget(*this);
}

Collider::Shape BoxCollider::WorldShape() const {
    return {Shape::Kind::Box, glm::abs(Size * Object().WorldScale()) / 2.f};
}

Collider::Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Shape::Kind::Sphere, Vec3(Radius * std::max({scale.x, scale.y, scale.z}))};
}

Collider::Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float radius = Radius * std::max(scale[(Direction + 1) % 3], scale[(Direction + 2) % 3]);
    const Vec3 turn{Direction == 2 ? 90 : 0, 0, Direction == 0 ? 90 : 0};
    // Half the straight part is what the caps leave: height 2 and radius 0.5 give 0.5, and a
    // capsule shorter than its caps becomes a ball.
    return {Shape::Kind::Capsule,
            {radius, std::max(Height * scale[Direction] / 2 - radius, 0.f), radius},
            Math::Euler(turn)};
}
