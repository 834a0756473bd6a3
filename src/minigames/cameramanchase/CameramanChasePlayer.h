#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SplineFollower.h"
#include "engine/physics/Collider.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

/// The cameraman, carried along his path by `Follower`. A drag moves a target point sideways, within the clamps,
/// and his runner glides after it every frame while the smoothing is on.
class PlayerController : public Component {
public:
    Ref<SplineFollower> _follower;
    /// Takes "Stumble" and "End".
    Ref<Animator> _playerAnimator;
    /// The point he steers for; only its local x changes.
    Ref<GameObject> _sideMovTargetTransform;
    /// What carries him sideways, a sibling of the target point.
    Ref<GameObject> _sideMovParent;
    /// Local units of sideways travel per screen pixel of drag and second of frame time.
    float _directionSpeed = 5;
    /// Share per second of the way to the target point that the runner glides.
    float _smooth = 8;
    float _xClampMin = -20, _xClampMax = 20;

    SplineFollower& Follower() const { return *_follower; }
    Animator& PlayerAnimator() const { return *_playerAnimator; }

    void Move_Sides(const PointerEvent& pointer);
    void SideMovementLerp_Start();
    void SideMovementLerp_Stop();
    void OnObstacleHit();

protected:
    void OnUpdate() override { OnUpdate_(); }

private:
    void SideMovementLerp();

    float _deltaX = 0;
    float _xTranslation = 0;
    /// Raised every frame; the smoothing listens while it is on.
    Event<> OnUpdate_;
};

enum class TriggerType { Obstacle = 0 };

/// Something in his way. Knocked, it stops being a trigger and flies off.
class TriggerObject : public Component {
public:
    CameramanChase_Scripts::TriggerType _triggerType = CameramanChase_Scripts::TriggerType::Obstacle;

    CameramanChase_Scripts::TriggerType TriggerType() const { return _triggerType; }
    bool Triggered() const { return _triggered; }
    void SetTriggered(bool triggered) { _triggered = triggered; }

    /// The direction it was hit from is not used: every obstacle flies off up, right and ahead in the world.
    void OnTriggered(Vec3 forceVector);

private:
    bool _triggered = false;
};

/// On the cameraman's trigger collider: reports each obstacle he runs into, once.
class PlayerTrigger : public Component, public ContactListener {
protected:
    void OnTriggerEnter(Collider& other) override;
};

/// Raises its callbacks when an animation event calls it.
class AnimationEventTrigger : public Component {
public:
    Event<> AnimationEvent;

    void AnimationEventFunction() { AnimationEvent(); }
};

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
