#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/ropedrop/RopeDropInput.h"
#include "minigames/ropedrop/RopeDropRopeHolders.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// The climber on the rope. A held finger makes it push off and swing out and down, one swing after another; a lifted
/// one brings it back to its start depth where it is. What it runs into decides the run (see `CollisionTypes`).
///
/// Moves are in world units, along y (down) and z (out from the wall, towards lower z). Its model's animator gets the
/// float "Speed" and the triggers "Push", "Die" and "Won", and its clips send the keys "Die" and "Won".
class RopeDropCharacter : public Component, public ContactListener {
public:
    static constexpr float PushSeconds = 1.25f, ReturnSeconds = 0.5f, FullReturnSeconds = 0.75f;
    static constexpr float SwingSpeed = 1.5f;
    static constexpr int PuffParticles = 500;

    Event<> DiedFinished, Died, WonFinished, Won, CloseTuto;

    /// The model, a child; the landing moves it in local coordinates.
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    /// Bursts at the end of each swing.
    Ref<ParticleSystem> _puff;
    /// Its children hold the rope's attachments.
    Ref<GameObject> _rope;
    Ref<GameObject> _oldpants, _pants, _shirt;
    Ref<::MiniGames::RopeDrop_Minigame::RopeDrop_Scripts::RopeDropRopeHolders> RopeDropRopeHolders;
    /// How far out a swing aims, along z; made absolute by `Initialize`.
    float _swingZ = -15;
    /// Half the height that one swing descends.
    float _swingYHalf = 10;

    void Initialize(Ref<RopeDropInput> inputManager);
    void OnInputManagerSelected();
    void ReupdateMoveTween();
    void OnInputManagerReleased();
    /// The landing on the finish line, step by step; other steps do nothing.
    void SetEndAnim(int index);
    /// Lets go of the rope, which then hangs by itself.
    void DeactivateRope();
    /// Stops listening to the input and the clips.
    void Destroy();
    /// The model's transform.
    GameObject& GetAnimator() const { return _animator->Object(); }

    bool IsInteractable() const { return _interactable; }
    bool IsSwinging() const { return _swinging; }
    float StartZ() const { return _startZ; }
    float SwingZ() const { return _swingZ; }
    Vec3 Target() const { return _targetMovementPosition; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCharacterAnimEventOccured(const std::string& key);
    void EndSwing();
    /// Cancels the running move and starts one to the target.
    Tween MoveTo(float seconds);

    float _startZ = 0;
    bool _interactable = false, _swinging = false;
    Vec3 _targetMovementPosition{0};
    Utilities::TweenWrapper _moveTween;
    Ref<RopeDropInput> _inputManager;
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
