#pragma once

#include "engine/Math.h"

namespace suspicious {

/// Moves towards a target like a critically damped spring that takes about `smoothTime` to get there, keeping its
/// speed in `velocity` from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The normalised linear blend of two rotations, the shorter way round.
Quat Nlerp(Quat from, Quat to, float t);

}  // namespace suspicious
