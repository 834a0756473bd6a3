#pragma once

#include "engine/scene/GameObject.h"

namespace MiniGames::Common {

/// Keeps its object (a camera) at an offset from a target, on each physics step while `ReadyToFollow`, and turns it
/// back to the rotation it had at `Initialize`. Games that frame other views derive from it.
class CameraFollower : public Component {
public:
    enum class FollowType { Rigid = 0, Lerp = 1, Slerp = 2 };

    Ref<GameObject> TargetToFollow;
    Vec3 FollowOffset{0};
    float FollowSpeed = 5;
    FollowType FollowMethod = FollowType::Lerp;
    bool ReadyToFollow = false;

    /// Remembers the rotation to keep, picks the follow function and starts following.
    virtual void Initialize();

    /// The next position, for the frame time: the target plus the offset at once, a share of the way there, or a
    /// spherical blend of the two position vectors.
    Vec3 Rigid() const;
    Vec3 Lerp() const;
    Vec3 Slerp() const;

    Vec3 FollowedPosition() const { return TargetToFollow ? TargetToFollow->Position() : Object().Position(); }

protected:
    void OnPhysicsStep() override;
    /// One step of the plain view; a game's own views replace it.
    virtual void Follow();

    Quat _defaultRotation{1, 0, 0, 0};
    Vec3 (CameraFollower::*_follow)() const = &CameraFollower::Rigid;
};

}  // namespace MiniGames::Common
