/*
 * Sets the position by the chosen follow function once per late update, and leaves the rotation
 * alone.
 */
#include "minigames/common/LateCameraFollower.h"

#include "base/Log.h"

namespace MiniGames::Common {

void LateCameraFollower::OnStart() {
    if (!TargetToFollow) Log::Error("TargetToFollow is null");
    Initialize();
}

void LateCameraFollower::OnLateUpdate() {
    if (ReadyToFollow) Object().SetPosition((this->*_follow)());
}

}  // namespace MiniGames::Common
