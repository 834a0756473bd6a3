/*
 * Takes the thief from the first tap to the vault and hands his limbs to the player at each laser
 * grid. A checker that touches a safe spot tells its limb, the limb tells the thief, and once no
 * limb is unsafe the dragging and the slow motion end. Initialize has to come before
 * RegisterInputManager, which uses the listener it stores. The global time scale is shared state:
 * ActivateIKFromAnim lowers it, and the ways out of a jump put it back to 1.
 */
#include "minigames/fitinthecloset/ThiefBodyController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/fitinthecloset/DodgeThiefLasers.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

using Managers::VibrationManager;

namespace {

constexpr float HopSeconds = 0.3f;

}  // namespace

// Limb checker

void DodgeThiefBodyLaserChecker::OnTriggerStay(Collider& other) {
    // IsSafeArea works as a latch: contact is reported again and again, but OnSafe is raised only
    // once, until ResetSafety(false) arms the checker again. In a death zone a safe spot does not
    // count.
    if (other.Object().Tag != "Target" || IsSafeArea || IsOnDeathZone) return;
    IsSafeArea = true;
    OnSafe();
}

// Limb

void DodgeThiefBodyPartBehaviour::Initialize() {
    _animator = ConrolPoint->Get<::Animator>();
    if (_animator) _animator->SetEnabled(false);
    _meshRenderers = ConrolPoint->GetAllInChildren<MeshRenderer>(true);
    IsSafe = true;
    SetActivation(false);
}

// Enabled turns true only when the handle has finished growing, so drags during those 0.05 seconds
// are ignored.
void DodgeThiefBodyPartBehaviour::SetActivation(bool isActive) {
    if (_animator) _animator->SetEnabled(false);
    Tween::CancelOn(*ConrolPoint);
    if (isActive) {
        Tween::Scale(*ConrolPoint, Vec3(1), ShowSeconds).OnComplete(Action(this, [this] { Enabled = true; }));
        return;
    }
    Enabled = false;
    Tween::Scale(*ConrolPoint, Vec3(0), HideSeconds);
    Paint(_correctColor);
    // A hidden limb counts as safe, so CheckAllSafe waits only for limbs that
    // ChangeMaterial(false) has marked.
    IsSafe = true;
}

void DodgeThiefBodyPartBehaviour::HandleRegisters(bool isRegistering) {
    for (const auto& checker : _laserCheckers) {
        if (isRegistering) {
            checker->OnSafe.Add(this, &DodgeThiefBodyPartBehaviour::OnLaserCheckSafe);
        } else {
            checker->OnSafe.Remove(this, &DodgeThiefBodyPartBehaviour::OnLaserCheckSafe);
        }
    }
}

void DodgeThiefBodyPartBehaviour::OnLaserCheckSafe() {
    for (const auto& checker : _laserCheckers) {
        if (checker->IsSafeArea) ChangeMaterial(true);
    }
}

void DodgeThiefBodyPartBehaviour::ChangeMaterial(bool isGreen) {
    IsSafe = isGreen;
    if (isGreen) {
        if (_animator) _animator->SetEnabled(false);
        Tween::Scale(*ConrolPoint, Vec3(1), ShowSeconds);
        Paint(_correctColor);
        // IsSafe must already be set here, since CheckAllSafe reads it from inside this event.
        OnSafeReached();
        return;
    }
    Paint(_warningColor);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetBool("WillFail", true);
    }
}

void DodgeThiefBodyPartBehaviour::ResetSafety(bool isTrue) {
    for (const auto& checker : _laserCheckers) checker->IsSafeArea = isTrue;
}

void DodgeThiefBodyPartBehaviour::OnDrag(const PointerEvent& event) {
    if (!Enabled || !_target) return;
    const Vec3 p = _target->LocalPosition();
    const float dx = event.delta.x * PixelsToUnits, dy = event.delta.y * PixelsToUnits;
    const Vec3 moved = IsHorizontal ? Vec3(p.x + dx, p.y + dy, p.z) : Vec3(p.x + dx, p.y, p.z + dy);
    // std::clamp needs each minimum to be no greater than its maximum. In a rope level the Y
    // limits bound z.
    Vec3 bounded = moved;
    bounded.x = std::clamp(moved.x, _minX, _maxX);
    if (IsHorizontal) {
        bounded.y = std::clamp(moved.y, _minY, _maxY);
    } else {
        bounded.z = std::clamp(moved.z, _minY, _maxY);
    }
    // Only a share of the overshoot is taken back, growing with the frame time and whole from 0.02
    // seconds on. With _maxX 1, moved.x 1.4 and a delta of 0.01, t is 0.5 and the limb lands at
    // 1.2.
    const float t = Math::Clamp01(Time::Delta() * 50);
    _targetPos = moved + (bounded - moved) * t;
    _target->SetLocalPosition(_targetPos);
}

void DodgeThiefBodyPartBehaviour::Paint(Color color) {
    for (MeshRenderer* renderer : _meshRenderers) renderer->SetColor(color);
}

// Thief

void ThiefBodyController::Initialize(DodgeThiefTapInputListener& tapInputListener,
                                     FitInTheCloset_Scripts::LevelType levelType) {
    _inputListener = tapInputListener;
    LevelType = levelType;
    _moveSpeed = 0;
    IsCaught = false;
    Animator = Object().Get<::Animator>();
    for (const auto& limb : _bodyPartBehaviours) {
        limb->Initialize();
        limb->HandleRegisters(true);
        limb->OnSafeReached.Add(this, &ThiefBodyController::CheckAllSafe);
    }
}

void ThiefBodyController::RegisterInputManager() {
    _inputListener->OnTouch.Add(this, &ThiefBodyController::OnTapped);
}

void ThiefBodyController::Deregister() {
    if (_inputListener) _inputListener->OnTouch.Remove(this, &ThiefBodyController::OnTapped);
    for (const auto& limb : _bodyPartBehaviours) {
        limb->HandleRegisters(false);
        limb->OnSafeReached.Remove(this, &ThiefBodyController::CheckAllSafe);
    }
}

void ThiefBodyController::OnTapped() {
    // Each registration takes one tap: the handler leaves its own event while that is being
    // raised.
    _inputListener->OnTouch.Remove(this, &ThiefBodyController::OnTapped);
    _inputListener->Object().SetActive(false);
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    if (TapText) TapText->SetTrigger("Tap");
    _moveSpeed = MoveSpeed;
    if (LevelType == LevelType::Horizontal) {
        Run();
        return;
    }
    if (Animator) Animator->SetTrigger("JumpCont");
    if (_cameraAnimator) _cameraAnimator->SetTrigger("CameraCont");
    // The hops take 0.3 seconds each, so Run starts about 0.6 seconds after the tap.
    Tween::Move(Object(), _jumpTarget1->Position(), HopSeconds).OnComplete(Action(this, [this] {
        Tween::Move(Object(), _jumpTarget2->Position(), HopSeconds).OnComplete(Action(this, [this] {
            if (TapText) TapText->Object().SetActive(false);
            Run();
        }));
    }));
}

// Clearing IsJumped lets the next grid start a jump. IsRunning is not set here but by the run
// animation's call to Running, and it stays set through later jumps.
void ThiefBodyController::Run() {
    IsJumped = false;
    Time::SetScale(1);
    if (Animator) Animator->SetBool("Run", true);
}

void ThiefBodyController::OnUpdate() {
    if (!IsRunning || IsCaught) return;
    const float step = _moveSpeed * Time::Delta();
    if (LevelType == LevelType::Vertical) {
        Object().SetPosition(Object().Position() + Vec3(0, -1, 0) * step);
        GameObject& rig = CameraBehaviour->Object();
        rig.SetPosition(rig.Position() + Vec3(0, -1, 0) * step);
    } else {
        Object().SetPosition(Object().Position() + Object().Forward() * step);
    }
}

// Starts only the jump animation, and only once until the next Run. Dragging comes on later, when
// that animation calls ActivateIKFromAnim.
void ThiefBodyController::JumpAndActivateInput() {
    if (IsJumped) return;
    IsJumped = true;
    if (Animator) {
        Animator->SetBool("Run", false);
        Animator->SetTrigger("Jump");
    }
}

void ThiefBodyController::ActivateIKFromAnim() {
    ActivateIK(true);
    Time::SetScale(SlowMotionSpeed);
    // With the animator off, its pose no longer overwrites the limbs while the player drags them.
    if (Animator) Animator->SetEnabled(false);
}

void ThiefBodyController::ActivateIK(bool isActive) {
    for (const auto& limb : _bodyPartBehaviours) limb->SetActivation(isActive);
}

void ThiefBodyController::CheckAllSafe() {
    if (!std::ranges::all_of(_bodyPartBehaviours, [](const auto& limb) { return limb->IsSafe; })) return;
    for (const auto& limb : _bodyPartBehaviours) limb->Enabled = false;
    Time::SetScale(1);
    VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void ThiefBodyController::LaserObstaclePassed() {
    ActivateIK(false);
    if (LevelType == LevelType::Vertical) {
        CameraBehaviour->ObstaclePassed();
    } else if (_cameraAnimator) {
        _cameraAnimator->SetTrigger("Move");
    }
    if (Animator) {
        // ActivateIKFromAnim switched the animator off, so it must be on again for the landing,
        // whose end calls Run.
        Animator->SetEnabled(true);
        Animator->SetTrigger("Land");
    }
    // Marked as already safe, the checkers raise no OnSafe between grids.
    for (const auto& limb : _bodyPartBehaviours) limb->ResetSafety(true);
    Time::SetScale(1);
}

void ThiefBodyController::DeactivateIK() {
    Time::SetScale(1);
    ActivateIK(false);
}

void ThiefBodyController::ThiefCaught() {
    Time::SetScale(1);
    if (Animator) Animator->SetEnabled(true);
    // IsCaught holds the thief still even if a late animation event calls Running. OnCaught comes
    // later, from ShowRewarded.
    IsCaught = true;
    IsRunning = false;
    if (Animator) Animator->SetTrigger("Shocked");
}

void ThiefBodyController::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag != "Finish") return;
    IsRunning = false;
    if (Animator) {
        Animator->SetBool("Run", false);
        Animator->SetTrigger("Victory");
    }
    // The vault opens at once, while OnPassed waits for the victory clip to call OnVictory.
    OnVaultOpen();
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
