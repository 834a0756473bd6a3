/*
 * Each delay function passes its own kind of wait to one shared routine, which the host runs; the
 * returned handle can stop it.
 */
#include "sdk/utilities/CoroutineUtilities.h"

namespace CoroutineUtilities {
namespace {

// Both are taken by value, so the routine's frame owns them after the starting function has
// returned.
Routine DoAfter(Wait wait, Action onComplete) {
    co_await wait;
    onComplete();
}

}  // namespace

RoutineHandle DoAfterSecondsRealtime(Component& host, float time, Action onComplete) {
    return host.StartRoutine(DoAfter(RealSeconds(time), std::move(onComplete)));
}

RoutineHandle DoAfterSeconds(Component& host, float time, Action onComplete) {
    return host.StartRoutine(DoAfter(Seconds(time), std::move(onComplete)));
}

RoutineHandle DoAfterCondition(Component& host, std::function<bool()> condition, Action onComplete) {
    return host.StartRoutine(DoAfter(Until(std::move(condition)), std::move(onComplete)));
}

void StopCoroutine(Component& host, const RoutineHandle& handle) {
    host.StopRoutine(handle);
}

}  // namespace CoroutineUtilities
