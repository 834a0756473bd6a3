/*
 * Answers ray and overlap queries by testing each collider in the roster against its pose at the
 * time of the call, with no spatial index, so the cost grows with the number of colliders.
 * Stepping and layer rules are handed on to the one `World`.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/World.h"

namespace Physics {
namespace {

bool IsOn(const Collider& collider, uint32_t layers) {
    return layers & Layers::Mask(collider.Object().Layer());
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    // Costs as much as `RaycastAll`, since the nearest is known only after all were tested.
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layers) {
    std::vector<RayHit> hits;
    for (Collider* collider : Roster<Collider>::Members) {
        if (!IsOn(*collider, layers)) continue;
        if (const auto entry = Solid::Of(*collider).Intersect(ray); entry && entry->distance <= maxDistance) {
            hits.push_back({collider, ray.At(entry->distance), entry->normal, entry->distance});
        }
    }
    // Hits at equal distance stay in roster order.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layers) {
    // A radius of 0 makes this solid void, so nothing is found.
    const Solid sphere{{Collider::Shape::Kind::Sphere, Vec3(radius)}, center};
    std::vector<Collider*> found;
    for (Collider* collider : Roster<Collider>::Members) {
        if (IsOn(*collider, layers) && sphere.Overlaps(Solid::Of(*collider))) found.push_back(collider);
    }
    return found;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    World::Get().SetLayersMeet(a, b, !ignore);
}

void Step() {
    World::Get().Step();
}

}  // namespace Physics
