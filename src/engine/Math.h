#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Components from 0 to 1, as seen on the screen, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Clear{0, 0, 0, 0}, Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1}, Magenta{1, 0, 1, 1}, Cyan{0, 1, 1, 1};
}  // namespace Colors

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f, DegToRad = Pi / 180, RadToDeg = 180 / Pi;
inline const Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};

inline float Clamp01(float t) {
    return std::clamp(t, 0.f, 1.f);
}
/// t is clamped to 0..1; both ends are exact.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    t = Clamp01(t);
    return a * (1 - t) + b * t;
}
Color Lerp(Color a, Color b, float t);
/// Where the value lies between a and b, clamped to 0..1.
float InverseLerp(float a, float b, float value);
/// The value wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring towards the target that reaches it in about `smoothTime` seconds and never overshoots
/// it. `velocity` carries the spring from one call to the next; the speed is capped at `maxSpeed`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());
/// Zero stays zero.
Vec3 Normalized(Vec3 v);
/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Quat Slerp(Quat a, Quat b, float t);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Math
