#pragma once

/// Turns pauses into the edges "BGHANDLE_OnBackground" and "BGHANDLE_OnForeground".
namespace QuellarBackgroundTracking {

void Initialize();

}  // namespace QuellarBackgroundTracking
