#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/fitinthecloset/FitInTheCloset_SafetyChecker.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// One part of the body that a finger drags towards its zones. It moves against the finger's x in its parent's space,
/// so its parent must face the camera for it to read as following the finger.
class FitInTheClosetBodyPartBehaviour : public Component, public DragHandler {
public:
    static constexpr float PixelsToUnits = 0.01f;

    /// What the drag moves, in its parent's local space.
    Ref<GameObject> _target;
    /// How fast an overshoot past a bound is pulled back, per second.
    float _speed = 10;
    /// Bounds of local x and of local y; a pair that is both 0 leaves that axis free.
    float _minZ = 0, _maxZ = 0, _minY = 0, _maxY = 0;
    Color _correctColor = Colors::White, _warningColor = Colors::White;
    std::vector<Ref<FitInTheCloset_SafetyChecker>> _safetyCheckers;
    /// Plays the warning while the part is out of place.
    Ref<Animator> _animator;
    int _levelType = 0;

    bool IsSafe = false;
    /// Drags are taken.
    bool Enabled = false;
    Event<> OnSafeReached;

    void Initialize();
    /// Shows the part and takes drags once it has popped up.
    void Activate();
    /// Hides it over that many seconds and stops taking drags: 0.1 s at the start, 0.2 s once the level is decided.
    void Deactivate(float seconds = 0.1f);
    /// Sets `IsSafeArea` on all the part's own zones.
    void ResetSafety(bool isSafe);

    void OnDrag(const PointerEvent& event) override;

private:
    void SafetyCheck();
    void OnUnsafe();
    void NotSafe();
    void Paint(Color color);

    Vec3 _targetPos{0};
    float _targetPosX = 0, _targetPosY = 0;
    std::vector<MeshRenderer*> _meshRenderers;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
