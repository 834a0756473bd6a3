/*
 * Draws every value from one 64-bit state, so each draw shifts all that follow, whatever their
 * kind.
 */
#include "engine/Random.h"

namespace Random {
namespace {

uint64_t state = 1;

/// SplitMix64: the standard distributions differ between libraries, and runs must not.
uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace

void Seed(uint64_t seed) {
    state = seed;
}

int Range(int min, int max) {
    // Computed in 64 bits, since max - min can overflow an int. Range(-2, 3) adds 0 to 4 to -2.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

float Value() {
    // The top 24 bits fit a float exactly, and all ones give exactly 1.
    return float(Next() >> 40) / float((1 << 24) - 1);
}

Vec3 InsideUnitSphere() {
    for (;;) {
        // Braces fix the draw order as x, y, z; parentheses would leave it to the compiler.
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace Random
