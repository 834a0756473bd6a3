#pragma once

/// Sends one attribution event for each return-on-ad-spend goal that the estimated lifetime value passes.
namespace QuellarRoasGoalTracking {

/// Reads the goals from the configuration and leaves out those already reached.
void Initialize();
/// Sends the goals below the total, lowest first; a total equal to a goal does not pass it.
void HandleLTV(double total);

}  // namespace QuellarRoasGoalTracking
