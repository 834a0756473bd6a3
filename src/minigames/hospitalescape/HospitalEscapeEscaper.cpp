/*
 * Moves the escaper along a drawn path and decides what a touch on the way does. FollowPath takes
 * one node off the shared path, tweens to it and calls itself on arrival; clearing Traversing
 * stops it at the next node, and an empty path leads to EndOfPath, which handles the respawn and
 * the last pick-up. Touches arrive separately through OnTriggerEnter, which can collect something,
 * use a door or end the walk with a catch. Outfit selects both the walk parameter and whether a
 * nurse can catch the escaper.
 */
#include "minigames/hospitalescape/HospitalEscapeEscaper.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/hospitalescape/HospitalEscapeNurseBehaviour.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {
namespace {

constexpr float PuffShrinkSeconds = 0.15f, PuffGrowSeconds = 0.05f, RespawnScale = 1.1f;
constexpr float CatchTurnSeconds = 0.2f;

}  // namespace

// The name follows the current Outfit, so walking must be switched off before Outfit changes;
// afterwards the old parameter could no longer be reached through SetWalking.
const char* HospitalEscape_EscaperCharacterBehaviour::WalkParameter() const {
    return Outfit == HospitalEscape_Scripts::Outfit::Nurse ? "BossWalk" : "Walk";
}

void HospitalEscape_EscaperCharacterBehaviour::SetWalking(bool walking) const {
    if (ActiveAnimator) ActiveAnimator->SetBool(WalkParameter(), walking);
}

// Traversing must be true before the first call, or the path is emptied and nothing is walked.
// Nodes are popped through the shared pointer, so nodes added to the same deque during the walk
// are walked too. Null nodes are skipped.
void HospitalEscape_EscaperCharacterBehaviour::FollowPath(std::shared_ptr<NodePath> path,
                                                          Ref<HospitalEscapeCollectableObject> endCollection) {
    if (!Traversing) {
        // Told to stop: the walk ends at this node.
        if (path) path->clear();
        Tween::CancelOn(Object());
        return;
    }
    while (path && !path->empty() && !path->front()) path->pop_front();
    if (!path || path->empty()) {
        EndOfPath(std::move(endCollection));
        return;
    }
    Traversing = true;
    SetWalking(true);
    GameObject& self = Object();
    const GameObject& node = *path->front();
    path->pop_front();
    // Nodes are read in world space, while the tween and the stored targets are local to the
    // parent. The height stays the escaper's own.
    const Vec3 nodeAt = self.Parent() ? self.Parent()->InverseTransformPoint(node.Position()) : node.Position();
    nextTargetPos = {nodeAt.x, self.LocalPosition().y, nodeAt.z};
    Time::SetScale(1);
    FocusAndLookAtObj(nextTargetPos, TurnSeconds);
    // A zero previousTargetPos means that no earlier target is known, so _speed keeps its value.
    // Otherwise _speed is the leg's length: 4 units take 4 * 0.25 = 1 second, while 10 units
    // exceed 9.3, are doubled to 20 and take 5 seconds.
    if (previousTargetPos != Vec3(0)) {
        _speed = glm::distance(previousTargetPos, nextTargetPos);
        if (_speed > LongLeg) _speed *= 2;
    }
    const Vec3 target = nextTargetPos;
    Tween::MoveLocal(self, target, _speed * LegSecondsPerUnit)
        .OnComplete(Action(this, [this, target, path, endCollection] {
            previousTargetPos = target;
            FollowPath(path, endCollection);
        }));
}

void HospitalEscape_EscaperCharacterBehaviour::EndOfPath(Ref<HospitalEscapeCollectableObject> endCollection) {
    Traversing = false;
    SetWalking(false);
    GameObject& self = Object();
    if (WillRespawn) {
        WillRespawn = false;
        if (PuffParent) PuffParent->SetActive(true);
        // The jump to the start happens at scale zero, where it cannot be seen. OnRespawn fires as
        // the growth begins, not when it is done.
        Tween::Scale(self, Vec3(0), PuffShrinkSeconds).OnComplete(Action(this, [this] {
            Object().SetLocalPosition(StartingPos);
            Tween::Scale(Object(), Vec3(RespawnScale), PuffGrowSeconds);
            OnRespawn();
        }));
    }
    // The trigger may have used the door already during the walk; a second OnCollected would start
    // the unlock again.
    if (!endCollection || (endCollection->Collectable == Collectable::Door && Unlocking)) return;
    const GameObject& pickup = endCollection->Object();
    const Vec3 at = self.Parent() ? self.Parent()->InverseTransformPoint(pickup.Position()) : pickup.Position();
    const Vec3 target{at.x, self.LocalPosition().y, at.z};
    FocusAndLookAtObj(target, TurnSeconds);
    Tween::MoveLocal(self, target, TurnSeconds).OnComplete(Action(this, [this, endCollection] {
        // The first leg of the next path is measured from here.
        previousTargetPos = Object().LocalPosition();
        if (endCollection) endCollection->OnCollected(*this);
    }));
}

void HospitalEscape_EscaperCharacterBehaviour::FocusAndLookAtObj(Vec3 target, float rotateTime) {
    // A look rotation without its tilt: only the heading turns.
    const Vec3 flat = target - Object().LocalPosition();
    // On the target itself there is no direction, and atan2(0, 0) would turn the escaper to
    // heading 0.
    if (flat.x == 0 && flat.z == 0) return;
    // Heading 0 looks along +z: an offset of x = 1, z = 0 gives 90 degrees, and x = 0, z = -1
    // gives 180.
    Tween::RotateLocal(Object(), {0, std::atan2(flat.x, flat.z) * Math::RadToDeg, 0}, rotateTime);
}

// Runs in two halves: the old body spins, then after 0.7 seconds the bodies are swapped and the
// new one goes on with the spin. Walking is cleared first, while Outfit still matches the old
// animator.
void HospitalEscape_EscaperCharacterBehaviour::ChangeOutfit(Collectable outfitType) {
    SetWalking(false);
    if (ActiveAnimator) ActiveAnimator->SetTrigger("Spin");
    Tween::Delay(Object(), OutfitChangeSeconds, Action(this, [this, outfitType] {
                     if (ActiveAnimator) ActiveAnimator->Object().SetActive(false);
                     if (outfitType == Collectable::ThiefOutfit) {
                         Outfit = HospitalEscape_Scripts::Outfit::Thief;
                         ActiveAnimator = ThiefAnimator;
                     } else if (outfitType == Collectable::NurseOutfit) {
                         Outfit = HospitalEscape_Scripts::Outfit::Nurse;
                         ActiveAnimator = PoliceCostumeAnimator;
                     }
                     // Fired after Outfit is set, because the level manager reads the new value in
                     // its handler.
                     OnOutfitChange();
                     if (!ActiveAnimator) return;
                     ActiveAnimator->Object().SetActive(true);
                     ActiveAnimator->SetTrigger("SpinCont");
                     OnSwitchOutfit(Ref(ActiveAnimator->Object().Get<AnimatorEventTriggerController>()));
                 }));
}

void HospitalEscape_EscaperCharacterBehaviour::OnUnlockDoor() {
    if (Key) {
        // The key gets its size back while hidden, ready to be shown again. OnUnlock below does
        // not wait for this.
        Tween::Scale(Key, Vec3(0), 0.1f).OnComplete(Action(this, [this] {
            Key->SetActive(false);
            Tween::Scale(Key, Vec3(0.06f), 0.1f);
        }));
    }
    OnUnlock();
}

void HospitalEscape_EscaperCharacterBehaviour::ShowHint() {
    OnConfuse();
}

void HospitalEscape_EscaperCharacterBehaviour::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.Object();
    if (auto* pickup = touched.GetInParents<HospitalEscapeCollectableObject>()) {
        if (pickup->IsCollected || IsCaught) return;
        // A path that reaches a pick-up does not send the escaper back.
        WillRespawn = false;
        if (pickup->Collectable == Collectable::Key) {
            // Listeners run before HasKey is set and would still read the old value.
            OnKeyCollect();
            HasKey = true;
        }
        pickup->OnCollected(*this);
        return;
    }
    auto* nurse = touched.GetInParents<HospitalEscapeNurseBehaviour>();
    if (!nurse || IsCaught || Outfit == HospitalEscape_Scripts::Outfit::Nurse || IsEscaped) return;
    // Set first, so that further nurses, pick-ups and doors are ignored from here on.
    IsCaught = true;
    if (ActiveAnimator) ActiveAnimator->SetTrigger("Caught");
    nurse->StopPatrol();
    if (DrawerStartPoint) nurse->FocusAndLookAtObj(DrawerStartPoint->Position(), CatchTurnSeconds);
    if (nurse->Animator) nurse->Animator->SetTrigger("Busted");
    OnFail();
    // Comes after OnFail, so a tween that a listener starts on the escaper's object ends here too.
    Tween::CancelOn(Object());
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
