/*
 * Places the camera each frame, then eases its rotation towards a second object. Nothing moves
 * until `ReadyToFollow` is set and there is a target; without a rotation object only the position
 * is driven.
 */
#include "minigames/onenightescaper/OneNightEscaperCameraFollower.h"

#include "engine/Time.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

void OneNightEscaperCameraFollower::Initialize() {
    CameraFollower::Initialize();
    ReadyToFollow = false;
}

void OneNightEscaperCameraFollower::SetMaster(GameObject& master, Ref<GameObject> rot) {
    TargetToFollow = master;
    RotationFollower = std::move(rot);
}

void OneNightEscaperCameraFollower::OnUpdate() {
    if (!ReadyToFollow || !TargetToFollow) return;
    GameObject& camera = Object();
    camera.SetPosition((this->*_follow)());
    if (!RotationFollower) return;
    const Vec3 towards = RotationFollower->Position() - camera.Position();
    // A point at the camera itself gives no direction to look in.
    if (glm::length(towards) < 1e-5f) return;
    // Turns by a share of what is left: a speed of 5 and a 0.02 s frame give a tenth.
    camera.SetRotation(Math::Slerp(camera.Rotation(), Math::LookRotation(towards), FollowSpeed * Time::Delta()));
}

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
