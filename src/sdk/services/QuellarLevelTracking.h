#pragma once

/// Reports the duration, first touch and frame rate of each level, and the level goals that are reached.
namespace QuellarLevelTracking {

void InitializeOnStart();

}  // namespace QuellarLevelTracking
