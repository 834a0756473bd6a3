/*
 * Implements the interpolation, angle and rotation helpers without shared state; SmoothDamp alone
 * changes an argument, its velocity. Angles are degrees outside and radians only around the
 * trigonometry. Rotations built from directions rely on Normalized turning a near-zero vector into
 * exactly zero, which they test for to give identity or to choose another way.
 */
#include "engine/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Math {
namespace {

constexpr float Tiny = 1e-12f;

// `direction` must have length 1. Near Up the cross product with Up would vanish, so Right takes
// its place.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? Up : Right));
}

/// Rounds away the noise of the trigonometry, so that a whole angle reads as one.
float Tidy(double radians) {
    const double degrees = radians * 180 / M_PI, whole = std::round(degrees);
    // Wrapped last: -30 reads as 330, and 359.99995 is rounded to 360 and then reads as 0.
    return Repeat(float(std::abs(degrees - whole) < 1e-4 ? whole : degrees), 360);
}

}  // namespace

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, as for -1e-9 and 360, and that must read as 0. A zero
    // length makes NaN, which fails the test and gives 0 too.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime, x = omega * deltaTime;
    // Approximates exp(-x): with a smoothTime of 0.2 and a step of 1/60 s, x is 0.167 and both are
    // about 0.85.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    if (glm::dot(change, change) > maxChange * maxChange) change = Normalized(change) * maxChange;
    // When the change was capped, this is a nearer point on the way to the target, which limits
    // the speed.
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 next = goal + (change + temp) * decay;
    // Past the target: stop on it.
    if (glm::dot(target - current, next - target) > 0) {
        next = target;
        velocity = (next - target) / std::max(deltaTime, 1e-6f);
    }
    return next;
}

Vec3 Normalized(Vec3 v) {
    return glm::dot(v, v) > Tiny ? glm::normalize(v) : Vec3(0);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (glm::dot(a, a) < Tiny || glm::dot(b, b) < Tiny) return Lerp(a, b, t);
    return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(glm::length(a), glm::length(b), t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (DegToRad / 2);
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `level` is never negative, so pitch stays within 90 degrees of the horizon: Euler(100, 0, 0)
    // comes back as (80, 180, 180), the same rotation.
    const double level = std::hypot(m[2].x, m[2].z), pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, roll and heading are one turn: call it heading.
    if (level < 1e-5) return {Tidy(pitch), Tidy(std::atan2(-m[0].z, m[0].x)), 0};
    return {Tidy(pitch), Tidy(std::atan2(m[2].x, m[2].z)), Tidy(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along `up`, which leaves no sideways axis, so take the shortest turn instead.
    if (x == Vec3(0)) return FromToRotation(Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const bool opposite = glm::dot(from, to) < -0.999999f;
    // Opposite directions have no usable cross product, but a half turn works about any
    // perpendicular axis. Equal ones give a zero axis and so identity.
    return AngleAxis(Angle(from, to), opposite ? AnyPerpendicular(from) : glm::cross(from, to));
}

Quat Inverse(Quat rotation) {
    // Equals the inverse only for a rotation of length 1.
    return glm::conjugate(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Math
