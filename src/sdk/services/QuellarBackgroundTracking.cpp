/*
 * Reports a change between background and foreground once, as an SDK event and an analytics event,
 * with _paused remembering the side the app is on. It starts as false, so an Unpause before the
 * first Pause is ignored.
 */
#include "sdk/services/QuellarBackgroundTracking.h"

#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"

namespace {

bool _paused = false;

/// Repeated pauses of one kind are one edge.
void OnPauseTrue() {
    if (_paused) return;
    // Set before the events go out, so a listener that raises another pause finds the change
    // already made.
    _paused = true;
    QuellarSDK::SendSDKEvent("BGHANDLE_OnBackground");
    QuellarSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
}

void OnPauseFalse() {
    if (!_paused) return;
    _paused = false;
    QuellarSDK::SendSDKEvent("BGHANDLE_OnForeground");
    QuellarSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
}

}  // namespace

void QuellarBackgroundTracking::Initialize() {
    QuellarSDK::AddListener(RuntimeEvents::Pause, &OnPauseTrue);
    QuellarSDK::AddListener(RuntimeEvents::Unpause, &OnPauseFalse);
}
