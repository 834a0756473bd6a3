#pragma once

#include "engine/scene/Component.h"

/// Delayed actions as routines of a host component. The action may be empty.
namespace CoroutineUtilities {

RoutineHandle DoAfterSecondsRealtime(Component& host, float time, Action onComplete);
RoutineHandle DoAfterSeconds(Component& host, float time, Action onComplete);
/// The condition is asked once per frame.
RoutineHandle DoAfterCondition(Component& host, std::function<bool()> condition, Action onComplete);
void StopCoroutine(Component& host, const RoutineHandle& handle);

}  // namespace CoroutineUtilities
