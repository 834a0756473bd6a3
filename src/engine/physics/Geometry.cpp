/*
 * Finds where a ray enters a box, sphere or capsule, and whether two such shapes overlap. Rays are
 * solved in the shape's own axes, about its centre; overlaps are settled by comparing radii where
 * that suffices and by Bullet's GJK otherwise. Distances count in multiples of the ray's
 * direction, so they are world lengths only when that is a unit vector.
 */
#include "engine/physics/Geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Physics {
namespace {

using Kind = Collider::Shape::Kind;
using Entry = Solid::Entry;

// Cuts the ray with three pairs of faces: it enters at the last near face and leaves at the first
// far one. From z = -5 along +z with half 1, the near face gives (-1 + 5) / 1 = 4, the far one 6,
// and the normal is -z. A start inside makes the entry negative, which counts as no hit.
std::optional<Entry> EnterBox(Vec3 origin, Vec3 direction, Vec3 half) {
    Entry entry{-INFINITY, {}};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(1.f, -direction[axis]);
        if (const float near = (side * half[axis] - origin[axis]) / direction[axis]; near > entry.distance) {
            entry = {near, {}};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// With y left out of both vectors, this enters an endless cylinder.
std::optional<Entry> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    // For a capsule, a ray along the axis has nothing left after flattening; then only the caps
    // can be hit.
    if (a == 0) return std::nullopt;
    const float nearest = -glm::dot(origin, direction) / a;
    const Vec3 miss = origin + direction * nearest;
    const float inside = radius * radius - glm::dot(miss, miss);
    if (inside < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(inside / a);
    if (distance < 0) return std::nullopt;
    return Entry{distance, (origin + direction * distance) / radius};
}

std::optional<Entry> EnterCapsule(Vec3 origin, Vec3 direction, float radius, float half) {
    // Without this, a ray starting in the straight part could report the surface of a cap sphere
    // inside the capsule.
    if (glm::distance(origin, Math::Up * std::clamp(origin.y, -half, half)) < radius) return std::nullopt;
    const Vec3 flatten{1, 0, 1};
    auto entry = EnterSphere(origin * flatten, direction * flatten, radius);
    if (entry && std::abs(origin.y + direction.y * entry->distance) > half) entry.reset();
    for (const float end : {-half, half}) {
        // Whole spheres will do: their inner halves lie within the cylinder, so the ray meets its
        // side first.
        const auto cap = EnterSphere(origin - Math::Up * end, direction, radius);
        if (cap && (!entry || cap->distance < entry->distance)) entry = cap;
    }
    return entry;
}

}  // namespace

Solid Solid::Of(const Collider& collider) {
    const Collider::Shape shape = collider.WorldShape();
    return {shape, collider.WorldCenter(), collider.Object().Rotation() * shape.turn};
}

float Solid::OuterRadius() const {
    const Vec3 half = shape.halfSize;
    return shape.kind == Kind::Box ? glm::length(half) : shape.kind == Kind::Sphere ? half.x : half.x + half.y;
}

float Solid::InnerRadius() const {
    const Vec3 half = shape.halfSize;
    return shape.kind == Kind::Box ? std::min({half.x, half.y, half.z}) : half.x;
}

std::optional<Entry> Solid::Intersect(const Ray& ray) const {
    if (IsVoid()) return std::nullopt;
    const Quat toLocal = Math::Inverse(rotation);
    const Vec3 origin = toLocal * (ray.origin - center), direction = toLocal * ray.direction, half = shape.halfSize;
    auto entry = shape.kind == Kind::Box      ? EnterBox(origin, direction, half)
                 : shape.kind == Kind::Sphere ? EnterSphere(origin, direction, half.x)
                                              : EnterCapsule(origin, direction, half.x, half.y);
    // Turning keeps lengths, so the distance holds in the world as it is and only the normal must
    // be turned back.
    if (entry) entry->normal = rotation * entry->normal;
    return entry;
}

bool Solid::Overlaps(const Solid& other) const {
    const float apart = glm::distance(center, other.center);
    // Void shapes must leave here, as `MakeBulletShape` would give them a size. Two boxes of half
    // 0.5 are surely apart beyond 1.73 and surely overlap below 1; only between those does GJK
    // run.
    if (IsVoid() || other.IsVoid() || apart > OuterRadius() + other.OuterRadius()) return false;
    if (apart < InnerRadius() + other.InnerRadius()) return true;

    const auto mine = MakeBulletShape(shape), theirs = MakeBulletShape(other.shape);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(center, rotation);
    input.m_transformB = ToBullet(other.center, other.rotation);
    btPointCollector closest;
    btGjkPairDetector(mine.get(), theirs.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // A negative distance is a depth, so mere touching is no overlap.
    return closest.m_hasResult && closest.m_distance < 0;
}

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider::Shape& shape) {
    const Vec3 half = glm::max(shape.halfSize, Vec3(1e-3f));
    if (shape.kind == Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
    // Bullet wants the full distance between the cap centres, while `half.y` is half of it.
    if (shape.kind == Kind::Capsule) return std::make_unique<btCapsuleShape>(half.x, 2 * half.y);
    return std::make_unique<btBoxShape>(ToBullet(half));
}

}  // namespace Physics
