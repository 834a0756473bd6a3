#pragma once

#include "minigames/common/ShirtCleaningInputManager.h"

namespace MiniGames::Common {

using ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager;

/// A tool or an aim point that follows a finger's drags. The drags move a raw target point within bounds, a step per
/// pixel; each frame the moving object springs towards it and the angular object tilts with it. The members of the
/// games differ only in the hooks below.
class DragFollower : public Component {
public:
    Ref<ShirtCleaningInputManager> _inputManager;
    Ref<GameObject> _movingObject;
    /// The raw target point, which the drags move.
    Ref<GameObject> _targetPosWithoutLerp;
    /// How eagerly the moving object catches up: higher is snappier.
    float ControlLerpSensitivity = 5;
    /// World units per screen pixel of drag.
    float _stepSize = 0.05f;
    /// Where the target point may go, in its parent's space.
    float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;
    /// Tilts by `_angle` degrees per unit of the moving object's position; may be null.
    Ref<GameObject> _angularObject;
    float _angle = 0;

    /// The drag's movement in screen pixels moves the target point.
    virtual void Move(const PointerEvent& eventData);
    virtual void OnObjectSelected();
    virtual void OnObjectRelease() {}
    /// One frame of the spring, from the moving object towards the target point.
    void MoveTargetWithLerp();
    /// Stops hearing the relay.
    virtual void Dispose();

protected:
    /// Hears the relay and puts the target point on the moving object.
    void Subscribe();
    /// The spring's smooth time this frame: 1 - 0.5^(frame time × sensitivity).
    virtual float SmoothTime() const;

    Vec3 _charModelPos{0};
    Vec3 vel{0};
};

}  // namespace MiniGames::Common

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// The shirt game's brush: follows the finger from its start, optionally along a curve towards the camera, and turns
/// about the vertical as it goes sideways.
class BrushController : public Common::DragFollower {
public:
    bool _useCurve = false;
    /// Authored; nothing sets it while playing.
    bool _isGameFinished = false;

    BrushController() { _angle = 2.5f; }

    /// The wider rule set: a curved path, a deeper reach and a finer, snappier follow.
    void ApplyRule();

protected:
    void OnStart() override { Subscribe(); }
    void OnUpdate() override;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
