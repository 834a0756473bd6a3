#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/fitinthecloset/BodyPart.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

class DodgeThiefBodyPartBehaviour;
class DodgeThiefCameraBehaviour;

/// A touch surface that says `OnTouch` at every press while its object is on.
class DodgeThiefTapInputListener : public Component, public PointerHandler {
public:
    Event<> OnTouch;

    void OnPointerDown(const PointerEvent& /*event*/) override { OnTouch(); }
};

/// On a limb's collider: whether it sits in a safe spot (a collider tagged "Target") or in a beam's danger volume.
class DodgeThiefBodyLaserChecker : public Component, public ContactListener {
public:
    Ref<DodgeThiefBodyPartBehaviour> BodyPartBehaviour;
    bool IsSafeArea = false;
    bool IsOnDeathZone = false;
    Event<> OnSafe;

    void OnTriggerStay(Collider& other) override;
};

/// One limb of the thief, moved by dragging its handle while time runs slow. The limb follows `_target` through its
/// authored rig. Its handle's animator has the bool "WillFail".
class DodgeThiefBodyPartBehaviour : public Component, public DragHandler {
public:
    static constexpr float PixelsToUnits = 0.01f, ShowSeconds = 0.05f, HideSeconds = 0.1f;

    /// What drags move, in its parent's local space.
    Ref<GameObject> _target;
    /// The visible handle, with the part's animator and meshes.
    Ref<GameObject> ConrolPoint;
    float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
    std::vector<Ref<DodgeThiefBodyLaserChecker>> _laserCheckers;
    /// False for the limbs of a rope level, which move along local z in place of y.
    bool IsHorizontal = true;
    Color _correctColor = Colors::White, _warningColor = Colors::White;
    int _levelType = 0;

    bool IsSafe = true;
    /// Drags are taken.
    bool Enabled = false;
    Event<> OnSafeReached;

    void Initialize();
    void SetActivation(bool isActive);
    void HandleRegisters(bool isRegistering);
    void ChangeMaterial(bool isGreen);
    void ResetSafety(bool isTrue);
    void OnLaserCheckSafe();

    void OnDrag(const PointerEvent& event) override;

private:
    void Paint(Color color);

    Vec3 _targetPos{0};
    std::vector<MeshRenderer*> _meshRenderers;
    Ref<::Animator> _animator;
};

/// The laser thief. It waits for the first tap, then runs forward or goes down its rope; at each grid it jumps and
/// time slows while the limbs are put safe. Its animations must call `Running` in the run, `ActivateIKFromAnim` in
/// the jump, `Run` at the end of the landing, `ShowRewarded` after "Shocked" and `OnVictory` after "Victory".
class ThiefBodyController : public Component, public ContactListener {
public:
    std::vector<Ref<DodgeThiefBodyPartBehaviour>> _bodyPartBehaviours;
    /// The two hops off the window ledge, in rope levels.
    Ref<GameObject> _jumpTarget1, _jumpTarget2;
    Ref<::Animator> _cameraAnimator;
    Ref<DodgeThiefCameraBehaviour> CameraBehaviour;
    Ref<::Animator> TapText;
    /// Units per second, and the time scale during a jump.
    float MoveSpeed = 0.4f;
    float SlowMotionSpeed = 0.4f;
    /// Where the level's rope ties on.
    Ref<GameObject> RopeAnchor;

    Ref<::Animator> Animator;
    bool IsCaught = false, IsRunning = false, IsJumped = false;
    FitInTheCloset_Scripts::LevelType LevelType = FitInTheCloset_Scripts::LevelType::Horizontal;
    Event<> OnCaught, OnPassed, OnVaultOpen;

    void Initialize(DodgeThiefTapInputListener& tapInputListener, FitInTheCloset_Scripts::LevelType levelType);
    void RegisterInputManager();
    void JumpAndActivateInput();
    void LaserObstaclePassed();
    void ThiefCaught();
    void Deregister();

    // For animation events.
    void Running() { IsRunning = true; }
    void Run();
    void ActivateIKFromAnim();
    void DeactivateIK();
    void ShowRewarded() { OnCaught(); }
    void OnVictory() { OnPassed(); }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnUpdate() override;

private:
    void OnTapped();
    void CheckAllSafe();
    void ActivateIK(bool isActive);

    float _moveSpeed = 0;
    Ref<DodgeThiefTapInputListener> _inputListener;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
