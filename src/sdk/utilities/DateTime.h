#pragma once

#include <chrono>
#include <cstdint>

/// A moment in UTC.
using DateTime = std::chrono::system_clock::time_point;

/// The system's clock during start-up. From then on it moves with the engine's real time, so it is virtual when the
/// frames are, and setting the device's clock cannot make a duration negative.
DateTime UtcNow();
double SecondsBetween(DateTime from, DateTime to);
int64_t UnixSeconds(DateTime moment);
