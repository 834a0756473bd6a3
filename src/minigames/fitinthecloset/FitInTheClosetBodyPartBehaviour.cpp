/*
 * Moves one body part with the finger and keeps its safe state and colour in step with its zones.
 * Initialize arms the zones and hides the part, Activate brings it back and, once it has popped
 * up, opens it to OnDrag. Zone events lead to SafetyCheck or OnUnsafe, and OnSafeReached goes out
 * only when all zones hold at once.
 */
#include "minigames/fitinthecloset/FitInTheClosetBodyPartBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {
namespace {

constexpr float PopSeconds = 0.05f;

/// Pulls an overshoot back by the share t, unless both bounds are 0.
float Bounded(float value, float min, float max, float t) {
    if (min == 0 && max == 0) return value;
    // Sorting the pair lets bounds be given in either order, as std::clamp needs low before high.
    // With value 3, bounds -1 and 2 and t 0.16, the result is 3 - 0.16 = 2.84.
    const float clamped = std::clamp(value, std::min(min, max), std::max(min, max));
    return value + (clamped - value) * t;
}

}  // namespace

void FitInTheClosetBodyPartBehaviour::Initialize() {
    _meshRenderers = Object().GetAllInChildren<MeshRenderer>(true);
    for (const auto& zone : _safetyCheckers) {
        zone->IsOnDeathZone = true;
        zone->OnSafe.Add(this, &FitInTheClosetBodyPartBehaviour::SafetyCheck);
        zone->OnUnsafe.Add(this, &FitInTheClosetBodyPartBehaviour::OnUnsafe);
    }
    if (_animator) _animator->SetEnabled(false);
    IsSafe = false;
    Deactivate();
    Paint(_warningColor);
}

void FitInTheClosetBodyPartBehaviour::Activate() {
    if (_animator) _animator->SetEnabled(false);
    Tween::CancelOn(Object());
    Tween::Scale(Object(), Vec3(1), PopSeconds).OnComplete(Action(this, [this] { Enabled = true; }));
}

void FitInTheClosetBodyPartBehaviour::Deactivate(float seconds) {
    if (_animator) _animator->SetEnabled(false);
    Enabled = false;
    Tween::CancelOn(Object());
    Tween::Scale(Object(), Vec3(0), seconds);
}

void FitInTheClosetBodyPartBehaviour::ResetSafety(bool isSafe) {
    for (const auto& zone : _safetyCheckers) zone->IsSafeArea = isSafe;
}

void FitInTheClosetBodyPartBehaviour::OnDrag(const PointerEvent& event) {
    if (!Enabled || !_target) return;
    const Vec3 p = _target->LocalPosition();
    const float x = p.x - event.delta.x * PixelsToUnits;
    const float y = p.y + event.delta.y * PixelsToUnits;
    // At speed 10 a 0.016 s frame gives 0.16; the clamp keeps a long frame from pulling past the
    // bound.
    const float t = Math::Clamp01(Time::Delta() * _speed);
    _targetPosX = Bounded(x, _minZ, _maxZ, t);
    _targetPosY = Bounded(y, _minY, _maxY, t);
    _targetPos = {_targetPosX, _targetPosY, p.z};
    _target->SetLocalPosition(_targetPos);
}

void FitInTheClosetBodyPartBehaviour::SafetyCheck() {
    const bool safe =
        std::ranges::all_of(_safetyCheckers, [](const Ref<FitInTheCloset_SafetyChecker>& z) { return z->IsSafeArea; });
    if (!safe) {
        NotSafe();
        return;
    }
    // Set before OnSafeReached, whose listener on the body reads IsSafe of all parts, this one
    // included.
    IsSafe = true;
    if (_animator) _animator->SetEnabled(false);
    Paint(_correctColor);
    OnSafeReached();
    Managers::VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void FitInTheClosetBodyPartBehaviour::OnUnsafe() {
    // Hiding a part may make it leave its zone; with drags off that must not undo a state already
    // decided.
    if (Enabled) NotSafe();
}

void FitInTheClosetBodyPartBehaviour::NotSafe() {
    IsSafe = false;
    Paint(_warningColor);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetBool("WillFail", true);
    }
}

void FitInTheClosetBodyPartBehaviour::Paint(Color color) {
    for (MeshRenderer* renderer : _meshRenderers) renderer->SetColor(color);
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
