#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/physics/Collider.h"

namespace Physics {

// The simulation has no handedness of its own, so coordinates pass unchanged.
inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collider's shape where it stands at one moment.
struct Solid {
    Collider::Shape shape;
    Vec3 center;
    Quat rotation;

    static Solid Of(const Collider& collider);

    /// Scaled to nothing: it meets nothing.
    bool IsVoid() const { return shape.halfSize == Vec3(0); }
    /// Of a sphere around it, and of the largest inside it.
    float OuterRadius() const;
    float InnerRadius() const;

    struct Entry {
        float distance;
        Vec3 normal;
    };
    /// Where the ray enters; nothing when it misses or starts inside.
    std::optional<Entry> Intersect(const Ray& ray) const;
    bool Overlaps(const Solid& other) const;
};

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider::Shape& shape);

}  // namespace Physics
