#pragma once

/// Counts a session at each launch, and at each return from a long spell in the background.
namespace QuellarSessionTracking {

inline constexpr double BG_TIME_FOR_A_NEW_SESSION = 120;

void RegisterSessionHandling();

}  // namespace QuellarSessionTracking
