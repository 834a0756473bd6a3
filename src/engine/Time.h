#pragma once

#include <cstdint>

/// The clocks, in seconds. All advance only between frames, so they are virtual when the frames are.
namespace Time {

inline constexpr float PhysicsStep = 1.f / 60;

/// Scaled frame time, at most 1/3 s before scaling; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// The game clock: scaled time since the start.
float Now();
/// Real time since the start; never capped, and it counts time in the background.
double Real();
/// Frames begun so far; 0 during start-up.
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// For the frame loop: moves the clocks on by one frame, or real time alone while the application is paused.
void Advance(double realSeconds);
void AdvanceRealOnly(double realSeconds);
void SetInsidePhysicsStep(bool inside);

}  // namespace Time
