#pragma once

#include "minigames/common/CameraFollower.h"

namespace MiniGames::Common {

/// A follower that starts by itself and moves its camera after every frame's updates, by position alone: the dart and
/// money gun games' follow cameras. `Enabled` is the follower's `ReadyToFollow`.
class LateCameraFollower : public CameraFollower {
public:
    LateCameraFollower() { FollowOffset = {0, 0, -10}; }

    /// Whether it follows; false stops it where it is.
    bool& Enabled = ReadyToFollow;

protected:
    /// Logs "TargetToFollow is null" when it has no target, picks the follow rule and starts following.
    void OnStart() override;
    void OnPhysicsStep() override {}
    void OnLateUpdate() override;
};

}  // namespace MiniGames::Common
