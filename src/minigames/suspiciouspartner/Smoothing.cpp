/*
 * Eases numbers, vectors and rotations towards a target a frame at a time. The caller owns the
 * velocity and must pass the same variable every frame; vectors are eased axis by axis.
 */
#include "minigames/suspiciouspartner/Smoothing.h"

namespace suspicious {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor avoids a division by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: a smooth time of 0.1 and a frame of 0.02 s give x =
    // 0.4 and a decay of about 0.67.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace suspicious
