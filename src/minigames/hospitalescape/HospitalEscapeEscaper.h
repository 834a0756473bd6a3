#pragma once

#include <deque>

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/hospitalescape/AnimatorEventTriggerController.h"
#include "minigames/hospitalescape/HospitalEscapeCollectableObject.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// The path as drawn: the nodes in the order the drawer entered them, the oldest first.
using NodePath = std::deque<Ref<GameObject>>;

/// The patient on the run. It walks the nodes it is given leg by leg, takes what it touches, changes clothes, opens
/// doors with the key, and is caught by any nurse's sight it walks into unless it wears the nurse outfit. Its poses
/// are local to its parent, which the stage drawers share.
class HospitalEscape_EscaperCharacterBehaviour : public Component, public ContactListener {
public:
    /// Seconds per unit of a leg, and the leg length beyond which a leg takes twice as long per unit.
    static constexpr float LegSecondsPerUnit = 0.25f, LongLeg = 9.3f;
    static constexpr float TurnSeconds = 0.25f;
    static constexpr float OutfitChangeSeconds = 0.7f;

    Event<> OnUnlock, OnOutfitChange, OnFail, OnConfuse, OnRespawn, OnKeyCollect;
    /// The relay of the animator it has just switched to.
    Event<Ref<AnimatorEventTriggerController>> OnSwitchOutfit;

    /// The relay of the animator it starts with. It stays the one stored here after a change of clothes.
    Ref<AnimatorEventTriggerController> AnimatorEventTrigger;
    /// Walking a path; clearing it stops the walk at the next node.
    bool Traversing = false;
    bool Unlocking = false, IsCaught = false, HasKey = false;
    /// Go back to `StartingPos` when the path has been walked.
    bool WillRespawn = false;
    bool IsEscaped = false;
    /// The key shown in its hand once taken.
    Ref<GameObject> Key;
    /// What a catching nurse turns to.
    Ref<GameObject> DrawerStartPoint;
    /// The smoke of a respawn.
    Ref<GameObject> PuffParent;
    /// The one playing now; at first the prisoner's.
    Ref<::Animator> ActiveAnimator;
    Ref<::Animator> ThiefAnimator, PoliceCostumeAnimator;
    HospitalEscape_Scripts::Outfit Outfit = HospitalEscape_Scripts::Outfit::Prisoner;
    Vec3 StartingPos{0};
    Vec3 nextTargetPos{0}, previousTargetPos{0};
    float _speed = 1;

    /// Walks one leg of the path, and the next when it arrives; at the end it goes back or takes `endCollection`.
    void FollowPath(std::shared_ptr<NodePath> path, Ref<HospitalEscapeCollectableObject> endCollection);
    void FocusAndLookAtObj(Vec3 target, float rotateTime);
    void ChangeOutfit(Collectable outfitType);
    void OnUnlockDoor();
    void ShowHint();

    /// "BossWalk" in the nurse outfit, "Walk" in the others.
    const char* WalkParameter() const;
    void SetWalking(bool walking) const;

    void OnTriggerEnter(Collider& other) override;

private:
    void EndOfPath(Ref<HospitalEscapeCollectableObject> endCollection);
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
