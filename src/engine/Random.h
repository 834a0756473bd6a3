#pragma once

#include "engine/Math.h"

/// The shared generator: the same seed gives the same run on every machine. Main thread only.
namespace Random {

void Seed(uint64_t seed);
/// The upper bound is excluded; an empty range gives `min`.
int Range(int min, int max);
/// Both bounds are included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
Vec3 InsideUnitSphere();

}  // namespace Random
