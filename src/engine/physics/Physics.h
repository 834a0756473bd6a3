#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

struct RayHit {
    Ref<Collider> Target;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

namespace Physics {

inline Vec3 Gravity{0, -9.81f, 0};
inline constexpr uint32_t RayLayers = ~Layers::Mask(Layers::IgnoreRaycast);

/// The nearest hit. Rays hit triggers too, skip a collider they start in, and see poses as they are now.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1e6f, uint32_t layers = RayLayers);
/// Every hit, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f, uint32_t layers = RayLayers);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layers = Layers::All);

void IgnoreLayerCollision(int a, int b, bool ignore = true);
/// Rays, overlaps and steps always read the objects' poses as they are, so there is never anything to catch up on.
inline void SyncTransforms() {}
/// For the frame loop: simulates one step and reports its contacts.
void Step();

}  // namespace Physics
