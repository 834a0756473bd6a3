#include "sdk/services/QuellarBackgroundTracking.h"

#include <utility>

#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"

namespace {

void SetPaused(bool now) {
    static bool paused = false;
    if (std::exchange(paused, now) == now) return;
    QuellarSDK::SendSDKEvent(now ? "BGHANDLE_OnBackground" : "BGHANDLE_OnForeground");
    QuellarSDK::SendAnalyticEvent(now ? "SDK_APP_WENT_BG" : "SDK_APP_CAME_FG");
}

}  // namespace

void QuellarBackgroundTracking::Initialize() {
    QuellarSDK::AddListener(RuntimeEvents::Pause, [] { SetPaused(true); });
    QuellarSDK::AddListener(RuntimeEvents::Unpause, [] { SetPaused(false); });
}
