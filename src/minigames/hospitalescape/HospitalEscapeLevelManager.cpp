/*
 * Leads the escaper through the rooms of a level, one stage after another. Initialize subscribes
 * to the escaper's events and must run first, since later steps use its camera and current stage.
 * An unlocked door starts a chain of tweens that walks him out and ends in OnStageFinish, which
 * either reports the escape or enters the next stage, moves the camera and then starts that
 * stage's drawer. Reset drawings and a touch on a locked door lead to the feedback methods, and a
 * catch is reported after a delay.
 */
#include "minigames/hospitalescape/HospitalEscapeLevelManager.h"

#include <stdexcept>

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {
namespace {

using Managers::VibrationManager;

constexpr float HintDelay = 0.2f, HintGrowSeconds = 0.2f, HintTurnSeconds = 0.1f, HintGrowth = 1.5f;
constexpr float HintTurn = 45;
constexpr float StealableShownScale = 0.7f, StealableSeconds = 0.2f;
constexpr float ExitTurnSeconds = 0.1f, DoorSwingSeconds = 0.2f, DoorSwingAngle = -50;
constexpr float AnimatedDoorWalk = 0.4f, SwungDoorWalk = 0.1f;

// Degrees around the vertical axis, 0 along +z; height is ignored. From (0, 0, 0) to (1, 0, 1)
// gives 45, and to (-1, 0, 0) gives -90.
float HeadingTo(Vec3 from, Vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * Math::RadToDeg;
}

}  // namespace

void HospitalEscapeLevelManager::Initialize(Ref<HospitalEscapeInputManager> inputManager, Ref<Camera> camera) {
    if (_stages.empty()) throw std::logic_error("a hospital level needs at least one stage");
    // Only an escaper found here is handed to the drawers. If it was set beforehand, the drawers
    // must have theirs already.
    if (!EscaperBehaviour) {
        EscaperBehaviour = Object().GetInChildren<HospitalEscape_EscaperCharacterBehaviour>(true);
        for (Stage& stage : _stages) stage.PathDrawer->EscaperBehaviour = EscaperBehaviour;
    }
    _camera = std::move(camera);
    _inputManager = std::move(inputManager);
    auto& escaper = *EscaperBehaviour;
    escaper.OnUnlock.Add(this, &HospitalEscapeLevelManager::UnlockDoor);
    escaper.OnFail.Add(this, &HospitalEscapeLevelManager::OnThiefCaught);
    escaper.OnKeyCollect.Add(this, &HospitalEscapeLevelManager::OnKeyCollect);
    escaper.OnOutfitChange.Add(this, &HospitalEscapeLevelManager::OnOutfitSwitch);
    escaper.OnConfuse.Add(this, &HospitalEscapeLevelManager::KeyFeedback);
    EnterStage(true);
    // Reads the current stage, so EnterStage has to come first.
    SetDoorParticles(CurrentStage().HasKeyOnStage ? LockedFirst : Open);
}

void HospitalEscapeLevelManager::LateInitialize() {
    for (const auto& nurse : _polices) nurse->Initialize();
}

void HospitalEscapeLevelManager::EnterStage(bool first) {
    // _currentIndexOfStage is left one past the stage entered: entering stage 0 stores 0 as the
    // current one and 1 as the next.
    _currentStage = _currentIndexOfStage++;
    const Stage& stage = CurrentStage();
    if (stage.DoorHintCircle) stage.DoorHintCircle->SetActive(true);
    // The drawer of a later stage is started by OnStageFinish, once the camera has arrived.
    if (!first) return;
    stage.PathDrawer->Initialize(_inputManager);
    stage.PathDrawer->OnResetDrawings.Add(this, &HospitalEscapeLevelManager::ResetDrawableArea);
}

void HospitalEscapeLevelManager::OnKeyCollect() {
    SetDoorParticles(Open);
}

void HospitalEscapeLevelManager::ResetDrawableArea() {
    const Stage& stage = CurrentStage();
    auto& escaper = *EscaperBehaviour;
    if (Tween::IsTweening(_camera->Object())) {
        // The camera is on its way to the next room, or already shaking: only the trail goes.
        if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetBool("Walk", false);
        if (stage.DrawableArea) stage.DrawableArea->Clear();
        return;
    }
    GameObject& camera = _camera->Object();
    // The shake goes ShakeOffset aside and the same distance back, both relative to where the
    // camera is. The test above keeps a second shake from starting halfway and leaving the camera
    // displaced.
    Tween::MoveLocal(camera, Axis::X, camera.LocalPosition().x + ShakeOffset, ShakeSeconds)
        .OnComplete(Action(this, [this] {
            GameObject& shaken = _camera->Object();
            Tween::MoveLocal(shaken, Axis::X, shaken.LocalPosition().x - ShakeOffset, ShakeSeconds);
        }));
    if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetBool("Walk", false);
    if (stage.DrawableArea) stage.DrawableArea->Clear();
    KeyFeedback();
    OutfitFeedback();
}

void HospitalEscapeLevelManager::KeyFeedback() {
    const Stage& stage = CurrentStage();
    auto& escaper = *EscaperBehaviour;
    // Also runs when a door is touched without the key, so it has to stop the walk and allow
    // drawing again. While a door is being unlocked, both are left as they are.
    if (!escaper.Unlocking) {
        escaper.Traversing = false;
        SetDrawerEnabled(true);
    }
    if (stage.HasKeyOnStage && stage.KeyParticle && !stage.KeyParticle->ActiveSelf())
        stage.KeyParticle->SetActive(true);
    // The present scale is taken as the one to return to, so a running hint must not be started
    // again. At rest scale 2 the key grows to 3 and returns to 2; a restart at 2.5 would grow it
    // to 3.75 and leave it at 2.5.
    if (!stage.Key || !stage.HasKeyOnStage || Tween::IsTweening(stage.Key->Object())) return;
    // It swells, gives a twist while it shrinks back, and twists back.
    GameObject& key = stage.Key->Object();
    const Vec3 scale = key.LocalScale();
    const Ref<GameObject> held(&key);
    Tween::Scale(key, scale * HintGrowth, HintGrowSeconds).SetDelay(HintDelay).OnComplete(Action(this, [held, scale] {
        if (!held) return;
        Tween::Scale(held, scale, HintGrowSeconds);
        Tween::RotateAround(held, Math::Up, HintTurn, HintTurnSeconds).OnComplete([held] {
            if (held) Tween::RotateAround(held, Math::Up, -HintTurn, HintTurnSeconds);
        });
    }));
}

void HospitalEscapeLevelManager::OutfitFeedback() {
    const Stage& stage = CurrentStage();
    if (!stage.HasOutfitsOnStage) return;
    for (const auto& outfit : stage.Outfits) {
        if (!outfit || Tween::IsTweening(outfit->Object())) continue;
        const Ref<GameObject> held(&outfit->Object());
        // Each outfit returns to its own scale, copied into its callback. One that is still
        // tweening is passed over above, for the same reason as the key.
        const Vec3 scale = held->LocalScale();
        Tween::Scale(held, scale * HintGrowth, HintGrowSeconds)
            .SetDelay(HintDelay)
            .OnComplete(Action(this, [held, scale] {
                if (held) Tween::Scale(held, scale, HintGrowSeconds);
            }));
    }
}

void HospitalEscapeLevelManager::OnOutfitSwitch() {
    const Stage& stage = CurrentStage();
    SetDrawerEnabled(false);
    const Outfit outfit = EscaperBehaviour->Outfit;
    if (stage.IsContainingStealableObjects && outfit != Outfit::Prisoner) {
        // The thief outfit brings the stealables to 0.7 of unit scale, the nurse outfit shrinks
        // them to nothing. As a prisoner he leaves them unchanged.
        const float scale = outfit == Outfit::Thief ? StealableShownScale : 0;
        for (const auto& stealable : stage.Stealables) {
            if (stealable) Tween::Scale(stealable->Object(), Vec3(scale), StealableSeconds);
        }
    }
    if (!stage.IsPoliceHoldingDoor) return;
    for (const auto& holder : stage.HolderPolices) {
        holder->RadarColorChange(outfit == Outfit::Nurse ? Blinded : holder->DefaultColor);
        // A change into either outfit sends the standing door holders on patrol. The flag keeps a
        // later change from starting the patrol of the same nurse twice.
        if (holder->IsPatrolling) continue;
        holder->IsPatrolling = true;
        holder->PatrolToNextPoint();
    }
}

void HospitalEscapeLevelManager::UnlockDoor() {
    const Stage& stage = CurrentStage();
    // From here the escaper is moved by the exit tweens, so a reset of the drawing must no longer
    // shake the camera or stop his walk animation.
    stage.PathDrawer->OnResetDrawings.Remove(this, &HospitalEscapeLevelManager::ResetDrawableArea);
    stage.PathDrawer->Deactivate();
    auto& escaper = *EscaperBehaviour;
    // An animated door opens while he is already walking, with 0.4 seconds for each leg. The other
    // kind swings first, and only its completion starts the walk, with 0.1 seconds a leg.
    if (stage.DoorHaveAnimator) {
        if (stage.DoorAnimator) stage.DoorAnimator->SetTrigger("Unlock");
        ExitFromTheCurrentDoor(AnimatedDoorWalk);
        if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetBool("BossWalk", true);
        return;
    }
    escaper.FocusAndLookAtObj(stage.ExitWayEnd->LocalPosition(), ExitTurnSeconds);
    if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetBool("Walk", true);
    const Vec3 shut = stage.DoorObject->LocalEuler();
    // The swing sets the door's local y angle to -50 whatever it was before; x and z keep their
    // values.
    Tween::RotateLocal(stage.DoorObject, {shut.x, DoorSwingAngle, shut.z}, DoorSwingSeconds)
        .OnComplete(Action(this, [this] { ExitFromTheCurrentDoor(SwungDoorWalk); }));
}

void HospitalEscapeLevelManager::ExitFromTheCurrentDoor(float time) {
    // Caught while a door swung open: he stays where he was caught. The swing runs on the door, so the catch, which
    // ends what runs on him, does not end it.
    if (EscaperBehaviour->IsCaught) return;
    const Stage& stage = CurrentStage();
    GameObject& escaper = EscaperBehaviour->Object();
    const Ref<GameObject> start = stage.ExitWayStart, end = stage.ExitWayEnd;
    // Four steps follow one another: turn towards the exit's end, walk to its start, turn to the
    // end again, walk there. All positions are local, so the exit points must share the escaper's
    // parent space, and his own height is kept. For a swung door OnStageFinish comes after 0.1 +
    // 0.1 + 0.1 = 0.3 seconds.
    Tween::RotateLocal(escaper, {0, HeadingTo(escaper.LocalPosition(), end->LocalPosition()), 0}, ExitTurnSeconds)
        .OnComplete(Action(this, [this, start, end, time] {
            GameObject& self = EscaperBehaviour->Object();
            const Vec3 door{start->LocalPosition().x, self.LocalPosition().y, start->LocalPosition().z};
            Tween::MoveLocal(self, door, time).OnComplete(Action(this, [this, end, time] {
                GameObject& walker = EscaperBehaviour->Object();
                const float heading = HeadingTo(walker.LocalPosition(), end->LocalPosition());
                Tween::RotateLocal(walker, {0, heading, 0}, ExitTurnSeconds).OnComplete(Action(this, [this, end, time] {
                    auto& escaper = *EscaperBehaviour;
                    if (escaper.ActiveAnimator) {
                        escaper.ActiveAnimator->SetBool("Walk", false);
                        escaper.ActiveAnimator->SetBool("BossWalk", false);
                    }
                    GameObject& out = escaper.Object();
                    Tween::MoveLocal(out, {end->LocalPosition().x, out.LocalPosition().y, end->LocalPosition().z},
                                     time);
                    // Called while the last leg is still running, so the camera sets off as he
                    // walks out.
                    OnStageFinish();
                }));
            }));
        }));
}

void HospitalEscapeLevelManager::OnStageFinish() {
    auto& escaper = *EscaperBehaviour;
    if (escaper.IsCaught) return;
    // Acts on the stage being left, so it must come before EnterStage changes the current one.
    SetDrawerEnabled(false);
    // The index is already one past the current stage: with three stages, leaving stage 2 finds 3
    // and ends the game.
    if (_currentIndexOfStage >= int(_stages.size())) {
        // Set before the event, and from then on OnTriggerEnter ignores nurses.
        escaper.IsEscaped = true;
        OnMinigameFinish();
        return;
    }
    EnterStage(false);
    const Stage& stage = CurrentStage();
    // The key is taken away only if this room has one of its own. Otherwise he keeps what he has,
    // and a key from an earlier room opens this door.
    if (stage.HasKeyOnStage) {
        escaper.HasKey = false;
        SetDoorParticles(Locked);
    } else {
        SetDoorParticles(Open);
    }
    GameObject& camera = _camera->Object();
    const GameObject& view = *stage.CameraViewTransform;
    Tween::MoveLocal(camera, view.LocalPosition(), CameraMoveSeconds);
    const Vec3 euler = view.LocalEuler();
    // The view's tilt and roll are used, but its heading is replaced by 0.
    Tween::RotateLocal(camera, {euler.x, 0, euler.z}, CameraMoveSeconds).OnComplete(Action(this, [this] {
        auto& escaper = *EscaperBehaviour;
        // Unlocking stays true until the camera arrives, so KeyFeedback cannot enable drawing
        // during the move. The drawer starts only after both flags are cleared.
        escaper.Traversing = false;
        escaper.Unlocking = false;
        const Stage& entered = CurrentStage();
        entered.PathDrawer->Initialize(_inputManager);
        entered.PathDrawer->OnResetDrawings.Add(this, &HospitalEscapeLevelManager::ResetDrawableArea);
    }));
}

void HospitalEscapeLevelManager::OnThiefCaught() {
    // Unsubscribed first, so a catch is handled once.
    EscaperBehaviour->OnFail.Remove(this, &HospitalEscapeLevelManager::OnThiefCaught);
    SetDrawerEnabled(false);
    ResetDrawableArea();
    VibrationManager::Vibrate(HapticTypes::Failure);
    // The delay belongs to this manager, not to the escaper, who cancels the tweens on his own
    // object as soon as OnFail returns.
    Tween::Delay(this, CaughtDelay, Action(this, [this] { OnCaught(); }));
}

// Colours the doors of the current stage only, so on a change of stage it has to follow
// EnterStage.
void HospitalEscapeLevelManager::SetDoorParticles(Color color) const {
    for (const auto& particles : CurrentStage()._doorCheckpointParticles) {
        if (particles) particles->StartColor = color;
    }
}

void HospitalEscapeLevelManager::SetDrawerEnabled(bool enabled) const {
    CurrentStage().PathDrawer->_enable = enabled;
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
