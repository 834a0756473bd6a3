#pragma once

#include "engine/render/Camera.h"

/// Where the ray through a screen point meets a plane. The ray must point at the plane: down, or along +z.
namespace Utilities::InputPositionUtil {

Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY);
Vec3 ScreenToWorldPosition(Vec3 screenPos, const Camera& targetCam, float targetPositionY);
Vec3 ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ);

}  // namespace Utilities::InputPositionUtil
