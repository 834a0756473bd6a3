#include "core/input/InputPositionUtil.h"

// The ray's direction has length 1, so the size of a component is the sine of its angle with the plane.
namespace Utilities::InputPositionUtil {

Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY) {
    const Ray ray = targetCam.ScreenPointToRay(screenPos);
    return ray.At((ray.origin.y - targetPositionY) / std::abs(ray.direction.y));
}

Vec3 ScreenToWorldPosition(Vec3 screenPos, const Camera& targetCam, float targetPositionY) {
    return ScreenToWorldPosition(Vec2(screenPos), targetCam, targetPositionY);
}

Vec3 ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ) {
    const Ray ray = targetCam.ScreenPointToRay(screenPos);
    return ray.At((targetPositionZ - ray.origin.z) / std::abs(ray.direction.z));
}

}  // namespace Utilities::InputPositionUtil
