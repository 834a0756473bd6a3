#pragma once

#include "minigames/hospitalescape/HospitalEscapeEscaper.h"
#include "minigames/hospitalescape/HospitalEscapeInputManager.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// The tip of the pen on one stage's floor. It follows the finger's movement, paints the trail with its brush and
/// queues the path nodes it enters; on the way it may meet a pick-up, a nurse's sight or a zone that sends the
/// escaper back. Its pose is local to the escaper's parent. Its object carries a trigger collider and a kinematic
/// body, so that the physics reports what comes to touch the tip even while the finger holds it still: a sight that
/// sweeps over it, or one that is switched on over it.
///
/// While a finger draws, game time runs at a fifth, and with it the physics steps: one in five frames. So for its own
/// moves the drawer does not wait for a step to learn what it touches: every move is cut into short steps, each one
/// stopped by walls and furniture (solid colliders; nothing else stops a tip that code moves) and followed at once by
/// a look at the triggers under the tip. A brisk stroke queues every node it crosses, in order, and can neither cross
/// a wall nor slip past a sight. The looks and the physics share one memory of what the tip is in, so each contact
/// is met once, by whichever sees it begin first.
///
/// A caught escaper is caught for the rest of the level: the catch may switch drawing back on with its hints, but from
/// then on no touch or contact of the drawer walks the escaper or sends it back; a lift only puts the brush away.
class HospitalEscapePathDrawer : public Component, public ContactListener {
public:
    /// Game time while a finger draws.
    static constexpr float DrawingTimeScale = 0.2f;
    /// The longest step between two looks at what the tip touches, in local units; well under a node's width.
    static constexpr float SweepStep = 0.08f;

    Event<> OnResetDrawings;
    /// The nodes entered since the last walk, oldest first. The escaper walks it, taking the nodes out.
    std::shared_ptr<NodePath> Path = std::make_shared<NodePath>();
    Ref<HospitalEscape_EscaperCharacterBehaviour> EscaperBehaviour;
    /// The brush, which paints the floor under the drawer while it is active.
    Ref<GameObject> PainterObj;
    Vec3 _targetMovementPosition{0};
    bool _isDrawing = false;
    bool _enable = false;
    bool _pathContainsCollectable = false;
    /// Bounds of the drawer's local position.
    float MaxZ = 1, MaxX = 1, MinZ = -1, MinX = -1;
    /// Share of the way to the target covered per second of real time.
    float _smooth = 60;
    /// Local units per screen pixel of finger movement.
    float _stepSize = 0.01f;
    Ref<HospitalEscapeInputManager> _inputManager;

    void Initialize(Ref<HospitalEscapeInputManager> inputManager);
    void Activate();
    /// Stops taking touches; the escaper's events stay heard.
    void Deactivate();
    void EnableInput();
    void DisableInput();
    void SwitchEventTrigger(Ref<AnimatorEventTriggerController> newController);

    void OnObjectSelected(const PointerEvent& data);
    void OnObjectDragged(const PointerEvent& data);
    void OnObjectRelease();
    void Respawn();
    void ThiefTraversing(const std::shared_ptr<NodePath>& path, Ref<HospitalEscapeCollectableObject> endCollect);

    /// A contact of the tip began, as the physics saw it; met unless the drawer's own looks saw it begin already.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// Forgets what is switched off now, for which the physics reports no exit, so that switched on again later it
    /// is met again. Only the state at the step counts: a collider switched off and on again between two steps,
    /// with no look of the tip in between, is still remembered and not met again.
    void OnPhysicsStep() override;
    /// Leaving in the middle of a stroke gives game time back.
    void OnDisable() override;

private:
    void SetBrush(bool on) const;
    void SweepTo(Vec3 target);
    bool IsFree(Vec3 local) const;
    void TouchWhatIsUnder();
    /// What the tip does on meeting a collider.
    void Meet(Collider& other);

    /// The triggers the tip is in, as far as its looks and the physics have told.
    std::vector<Ref<Collider>> _touching;
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
