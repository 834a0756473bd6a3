/*
 * Turns finger strokes into a queue of nodes and hands the queue to the escaper to walk. A press
 * puts the brush down, a drag sweeps the tip across the floor, and what the tip meets either joins
 * the queue, marks the stroke as worth keeping or starts the walk on the spot; otherwise the lift
 * decides. The drawer's _enable and the escaper's Traversing, Unlocking and IsCaught gate these
 * steps. Initialize must come first, since it supplies the input manager and a fresh queue.
 */
#include "minigames/hospitalescape/HospitalEscapePathDrawer.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "minigames/hospitalescape/HospitalEscapeNurseBehaviour.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

using Managers::VibrationManager;

void HospitalEscapePathDrawer::Initialize(Ref<HospitalEscapeInputManager> inputManager) {
    _inputManager = std::move(inputManager);
    Path = std::make_shared<NodePath>();
    auto& escaper = *EscaperBehaviour;
    // The controller is optional here, and SwitchEventTrigger moves the two handlers when an
    // outfit brings another one.
    if (escaper.AnimatorEventTrigger) {
        escaper.AnimatorEventTrigger->EnableInput.Add(this, &HospitalEscapePathDrawer::EnableInput);
        escaper.AnimatorEventTrigger->DisableInput.Add(this, &HospitalEscapePathDrawer::DisableInput);
    }
    escaper.OnSwitchOutfit.Add(this, &HospitalEscapePathDrawer::SwitchEventTrigger);
    escaper.OnRespawn.Add(this, &HospitalEscapePathDrawer::Respawn);
    Activate();
}

void HospitalEscapePathDrawer::Activate() {
    _enable = true;
    _inputManager->OnDrag.Add(this, &HospitalEscapePathDrawer::OnObjectDragged);
    _inputManager->OnSelect.Add(this, &HospitalEscapePathDrawer::OnObjectSelected);
    _inputManager->OnRelease.Add(this, &HospitalEscapePathDrawer::OnObjectRelease);
}

void HospitalEscapePathDrawer::Deactivate() {
    // A drawer that was never initialized has no input manager and nothing to unhook.
    if (!_inputManager) return;
    _inputManager->OnDrag.Remove(this, &HospitalEscapePathDrawer::OnObjectDragged);
    _inputManager->OnSelect.Remove(this, &HospitalEscapePathDrawer::OnObjectSelected);
    _inputManager->OnRelease.Remove(this, &HospitalEscapePathDrawer::OnObjectRelease);
}

void HospitalEscapePathDrawer::EnableInput() {
    // A clip's event must not hand control back while the door is being unlocked, so both flags
    // then stay as they are.
    if (EscaperBehaviour->Unlocking) return;
    EscaperBehaviour->Traversing = false;
    _enable = true;
}

void HospitalEscapePathDrawer::DisableInput() {
    _enable = false;
}

void HospitalEscapePathDrawer::SwitchEventTrigger(Ref<AnimatorEventTriggerController> newController) {
    // The old controller is read from the escaper, so the event has to arrive while the escaper
    // still holds the one being replaced.
    if (const auto& old = EscaperBehaviour->AnimatorEventTrigger) {
        old->EnableInput.Remove(this, &HospitalEscapePathDrawer::EnableInput);
        old->DisableInput.Remove(this, &HospitalEscapePathDrawer::DisableInput);
    }
    if (!newController) return;
    newController->EnableInput.Add(this, &HospitalEscapePathDrawer::EnableInput);
    newController->DisableInput.Add(this, &HospitalEscapePathDrawer::DisableInput);
}

void HospitalEscapePathDrawer::OnObjectSelected(const PointerEvent&) {
    const auto& escaper = *EscaperBehaviour;
    if (!_enable || escaper.Traversing || escaper.IsCaught) return;
    SetBrush(true);
    _isDrawing = true;
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

void HospitalEscapePathDrawer::OnObjectDragged(const PointerEvent& data) {
    const auto& escaper = *EscaperBehaviour;
    if (!_enable || escaper.Traversing || escaper.Unlocking || escaper.IsCaught) return;
    // Time slows on movement, not on the press, so a finger that only rests leaves the game at
    // full speed.
    Time::SetScale(DrawingTimeScale);
    const Vec3 at = Object().LocalPosition();
    // Screen x moves the tip along local x and screen y along local z: 50 pixels to the right at a
    // step size of 0.01 make 0.5 units.
    Vec3 target = at + Vec3(_stepSize * data.delta.x, 0, _stepSize * data.delta.y);
    target.x = std::clamp(target.x, MinX, MaxX);
    target.z = std::clamp(target.z, MinZ, MaxZ);
    _targetMovementPosition = target;
    // Real time is used because game time is slowed here. At a _smooth of 60, a frame of 1/120 s
    // covers half the way and one of 1/60 s or longer covers all of it; the clamp keeps a long
    // frame from overshooting.
    const float share = std::clamp(Time::UnscaledDelta() * _smooth, 0.f, 1.f);
    Vec3 next = at + (target - at) * share;
    next.y = at.y;
    SweepTo(next);
}

void HospitalEscapePathDrawer::OnObjectRelease() {
    // Game time comes back with every lift, also one that ends a stroke which a walk has already taken over.
    Time::SetScale(1);
    auto& escaper = *EscaperBehaviour;
    if (!_enable || escaper.Traversing || escaper.Unlocking) return;
    SetBrush(false);
    _isDrawing = false;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    if (escaper.IsCaught) return;
    // A stroke without nodes has nothing to walk and starts over at once. One that met no pick-up
    // is still walked, but marked with WillRespawn; one that did is walked without the mark.
    if (Path->empty()) {
        Respawn();
    } else if (!_pathContainsCollectable) {
        escaper.WillRespawn = true;
        ThiefTraversing(Path, nullptr);
    } else {
        // Unlike ThiefTraversing, this leaves StartingPos and _enable alone; Traversing by itself
        // holds off further strokes and contacts.
        escaper.Traversing = true;
        escaper.FollowPath(Path, nullptr);
        _pathContainsCollectable = false;
    }
}

void HospitalEscapePathDrawer::ThiefTraversing(const std::shared_ptr<NodePath>& path,
                                               Ref<HospitalEscapeCollectableObject> endCollect) {
    // With nothing to walk no state changes, so the stroke can go on.
    if (!path || path->empty()) return;
    auto& escaper = *EscaperBehaviour;
    // Shut before the walk begins, so that no later contact starts a second one and SweepTo drops
    // the rest of the stroke.
    _enable = false;
    escaper.StartingPos = escaper.Object().LocalPosition();
    SetBrush(false);
    _isDrawing = false;
    escaper.Traversing = true;
    escaper.FollowPath(path, std::move(endCollect));
    escaper.SetWalking(true);
}

void HospitalEscapePathDrawer::Respawn() {
    auto& escaper = *EscaperBehaviour;
    Time::SetScale(1);
    _enable = false;
    _pathContainsCollectable = false;
    escaper.Traversing = false;
    SetBrush(false);
    // The tip returns to where the escaper stands now and keeps its own height.
    const Vec3 home = escaper.Object().LocalPosition();
    Object().SetLocalPosition({home.x, Object().LocalPosition().y, home.z});
    VibrationManager::Vibrate(HapticTypes::Warning);
    _isDrawing = false;
    // The queue is shared with the escaper, so it is emptied in place; a new one would leave the
    // escaper holding the old nodes.
    Path->clear();
    if (escaper.PuffParent) escaper.PuffParent->SetActive(false);
    OnResetDrawings();
    // While the door is being unlocked the drawer stays shut after the reset.
    if (!escaper.Unlocking) {
        escaper.Traversing = false;
        _enable = true;
    }
}

void HospitalEscapePathDrawer::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger || std::ranges::find(_touching, Ref(&other)) != _touching.end()) return;
    _touching.emplace_back(&other);
    Meet(other);
}

void HospitalEscapePathDrawer::OnTriggerExit(Collider& other) {
    std::erase(_touching, Ref(&other));
}

void HospitalEscapePathDrawer::OnPhysicsStep() {
    std::erase_if(_touching, [](const Ref<Collider>& hit) { return !hit || !hit->IsLive(); });
}

void HospitalEscapePathDrawer::Meet(Collider& other) {
    auto& escaper = *EscaperBehaviour;
    if (!_enable || escaper.Traversing || escaper.IsCaught) return;
    GameObject& touched = other.Object();
    if (touched.Tag == "Target") {
        if (!_isDrawing) return;
        // Only the node at the front is refused a second time. A stroke over A, B, A queues A, B,
        // while A, B, C, B queues all four, so a trail may cross itself.
        if (!Path->empty() && Path->front().Get() == &touched) return;
        Path->emplace_back(&touched);
    } else if (touched.Tag == "Respawn") {
        // Once a pick-up has been met, the zone no longer cuts the stroke short.
        if (_pathContainsCollectable) return;
        escaper.WillRespawn = true;
        ThiefTraversing(Path, nullptr);
    } else if (auto* pickup = touched.GetInParents<HospitalEscapeCollectableObject>()) {
        VibrationManager::Vibrate(HapticTypes::LightImpact);
        _pathContainsCollectable = true;
        const Collectable kind = pickup->Collectable;
        // A key or a stealable only marks the stroke, which goes on until the lift. Other kinds
        // end it here and are passed along as the walk's goal, provided there are nodes to walk.
        if (kind == Collectable::Key || kind == Collectable::Stealable || Path->empty()) return;
        pickup->IsCollected = true;
        ThiefTraversing(Path, pickup);
    } else if (touched.GetInParents<HospitalEscapeNurseBehaviour>() && escaper.Outfit != Outfit::Nurse) {
        // A sight ends the stroke, so time returns to normal now and not at the lift. The escaper
        // walks the nodes gathered so far, without WillRespawn being set here.
        Time::SetScale(1);
        _pathContainsCollectable = true;
        ThiefTraversing(Path, nullptr);
    }
}

void HospitalEscapePathDrawer::OnDisable() {
    // Any other scale was set elsewhere and is left alone.
    if (Time::Scale() == DrawingTimeScale) Time::SetScale(1);
}

void HospitalEscapePathDrawer::SetBrush(bool on) const {
    if (PainterObj) PainterObj->SetActive(on);
}

void HospitalEscapePathDrawer::SweepTo(Vec3 target) {
    GameObject& self = Object();
    const Vec3 from = self.LocalPosition();
    // A move of 0.2 units gives 2.5, rounded up to three steps of about 0.067. At least one step
    // keeps the division below valid when the tip does not move.
    const int steps = std::max(1, int(std::ceil(glm::distance(from, target) / SweepStep)));
    const Vec3 step = (target - from) / float(steps);
    // Looks before moving too, because a sight may have swept over the tip since the last look.
    TouchWhatIsUnder();
    for (int i = 0; i < steps; ++i) {
        const Vec3 at = self.LocalPosition();
        // Against a wall the tip slides along it, or stops; no step is ever longer than a sweep step.
        Vec3 next = at + step;
        // A blocked diagonal step is tried along x alone, then along z alone; in a corner both
        // fail and the rest of this move is dropped.
        if (!IsFree(next)) next = at + Vec3(step.x, 0, 0);
        if (!IsFree(next)) next = at + Vec3(0, 0, step.z);
        if (!IsFree(next)) return;
        self.SetLocalPosition(next);
        TouchWhatIsUnder();
        // What it touched may have started the walk; the rest of the stroke is not the path's.
        if (!_enable || EscaperBehaviour->Traversing) return;
    }
}

bool HospitalEscapePathDrawer::IsFree(Vec3 local) const {
    const auto* tip = Object().Get<SphereCollider>();
    if (!tip) return true;
    const GameObject* parent = Object().Parent();
    const Vec3 world = parent ? parent->TransformPoint(local + tip->Center) : local + tip->Center;
    // Only the x scale is read, so the tip has to be scaled evenly for the radius to hold.
    const float radius = tip->Radius * Object().WorldScale().x;
    return std::ranges::none_of(Physics::OverlapSphere(world, radius),
                                [&](const Collider* hit) { return hit != tip && !hit->IsTrigger && hit->Enabled(); });
}

void HospitalEscapePathDrawer::TouchWhatIsUnder() {
    const auto* tip = Object().Get<SphereCollider>();
    if (!tip) return;
    const float radius = tip->Radius * Object().WorldScale().x;
    std::vector<Ref<Collider>> now, entered;
    for (Collider* hit : Physics::OverlapSphere(tip->WorldCenter(), radius)) {
        if (hit == tip || !hit->IsTrigger || !hit->Enabled() || !hit->Object().ActiveInHierarchy()) continue;
        now.emplace_back(hit);
        if (std::ranges::find(_touching, Ref(hit)) == _touching.end()) entered.emplace_back(hit);
    }
    // Stored before anything is met, so the handlers work with the current contacts. What the tip
    // has left is forgotten here and will be met again on return.
    _touching = std::move(now);
    // Nodes first: the node where a sight or a door begins still joins the path that ends there.
    std::ranges::stable_partition(entered, [](const Ref<Collider>& hit) { return hit->Object().Tag == "Target"; });
    for (const Ref<Collider>& hit : entered) {
        // Meet checks its gates for every contact, so once one of them starts the walk the others
        // are passed over, though they stay remembered.
        if (hit) Meet(*hit);
    }
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
