/*
 * Keeps a scaled game clock and a real one, which stand still between the frame loop's calls;
 * Delta() alone switches to the fixed step during physics.
 */
#include "engine/Time.h"

#include <algorithm>

namespace Time {
namespace {

constexpr double LongestFrame = 1.0 / 3;

double now = 0, real = 0;
float delta = 0, unscaledDelta = 0, scale = 1;
int64_t frames = 0;
bool insidePhysicsStep = false;

}  // namespace

float Delta() {
    return insidePhysicsStep ? PhysicsStep : delta;
}
float UnscaledDelta() {
    return unscaledDelta;
}
float Now() {
    return float(now);
}
double Real() {
    return real;
}
int64_t FrameCount() {
    return frames;
}
float Scale() {
    return scale;
}
void SetScale(float newScale) {
    // A negative scale becomes 0, so that it cannot turn the game clock back.
    scale = std::max(newScale, 0.f);
}

void Advance(double realSeconds) {
    // A frame of 2 s at scale 0.5 adds 1/6 s to the game clock but 2 s to the real one.
    const double capped = std::min(realSeconds, LongestFrame);
    unscaledDelta = float(capped);
    delta = float(capped * scale);
    now += capped * scale;
    real += realSeconds;
    ++frames;
}

void AdvanceRealOnly(double realSeconds) {
    real += realSeconds;
}
void SetInsidePhysicsStep(bool inside) {
    insidePhysicsStep = inside;
}

}  // namespace Time
