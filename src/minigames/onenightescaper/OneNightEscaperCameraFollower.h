#pragma once

#include "minigames/common/CameraFollower.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// Keeps the camera at `FollowOffset` from the sneaking man, every frame once it is switched on, and turns it
/// towards `RotationFollower`, a point he carries. `Initialize` leaves it off: his first steady stance switches it
/// on. `ReadyToFollow` is its on switch.
class OneNightEscaperCameraFollower : public Common::CameraFollower {
public:
    Ref<GameObject> RotationFollower;

    void Initialize() override;
    void SetMaster(GameObject& master, Ref<GameObject> rot);

protected:
    void OnPhysicsStep() override {}
    void OnUpdate() override;
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
