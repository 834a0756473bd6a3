/*
 * Moves the object on physics steps by the follow function that Initialize picked, while blending
 * its rotation back to the one it had then.
 */
#include "minigames/common/CameraFollower.h"

#include "engine/Time.h"

namespace MiniGames::Common {

void CameraFollower::Initialize() {
    _defaultRotation = Object().Rotation();
    switch (FollowMethod) {
        case FollowType::Slerp:
            _follow = &CameraFollower::Slerp;
            break;
        case FollowType::Lerp:
            _follow = &CameraFollower::Lerp;
            break;
        // Rigid itself arrives here too.
        default:
            _follow = &CameraFollower::Rigid;
            break;
    }
    ReadyToFollow = true;
}

Vec3 CameraFollower::Rigid() const {
    return FollowedPosition() + FollowOffset;
}

Vec3 CameraFollower::Lerp() const {
    const Vec3 camera = Object().Position();
    // The clamp keeps a long step from passing the goal: at speed 5, 0.02 s covers 0.1 of the way
    // and 0.3 s all of it.
    return camera + (Rigid() - camera) * Math::Clamp01(Time::Delta() * FollowSpeed);
}

Vec3 CameraFollower::Slerp() const {
    return Math::Slerp(Object().Position(), Rigid(), Time::Delta() * FollowSpeed);
}

void CameraFollower::OnPhysicsStep() {
    if (ReadyToFollow) Follow();
}

void CameraFollower::Follow() {
    GameObject& camera = Object();
    camera.SetPosition((this->*_follow)());
    camera.SetRotation(Math::Slerp(camera.Rotation(), _defaultRotation, Math::Clamp01(FollowSpeed * Time::Delta())));
}

}  // namespace MiniGames::Common
