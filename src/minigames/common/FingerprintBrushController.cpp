/*
 * Shows the brush by growing it, switches its animation, dust and painter with the finger, and
 * shrinks it away on Dispose; it follows drags only after Initialize.
 */
#include "minigames/common/FingerprintBrushController.h"

#include "engine/motion/Tween.h"

namespace {

constexpr float GrowSeconds = 0.25f, GrownScale = 1.4f;

}  // namespace

void FingerprintBrushController::Initialize() {
    Subscribe();
    // OutBack goes a little past 1.4 before it settles there.
    if (_angularObject) Tween::Scale(_angularObject, Vec3(GrownScale), GrowSeconds).SetEase(Ease::OutBack);
    _useCurve = true;
    _enabled = true;
}

void FingerprintBrushController::OnObjectSelected() {
    DragFollower::OnObjectSelected();
    if (_animator) _animator->SetEnabled(true);
    Dust(true);
}

void FingerprintBrushController::OnObjectRelease() {
    Dust(false);
    if (_animator) _animator->SetEnabled(false);
}

void FingerprintBrushController::Dispose() {
    // The events are disconnected first, so that no later press switches the animator back on.
    DragFollower::Dispose();
    if (_animator) _animator->SetEnabled(false);
    if (_angularObject) Tween::Scale(_angularObject, Vec3(0), GrowSeconds).SetEase(Ease::InBack);
}

void FingerprintBrushController::OnUpdate() {
    if (!_enabled) return;
    MoveTargetWithLerp();
    // At 25 degrees per unit, x 1 turns the middle angle from -105 to -130.
    if (_angularObject) _angularObject->SetEuler({-114, -105 - _angle * _movingObject->Position().x, 112});
}

void FingerprintBrushController::Dust(bool on) const {
    for (const Ref<ParticleSystem>& particles : _particles.Particles) {
        if (particles) particles->EmissionEnabled = on;
    }
    if (_hitNearby) _hitNearby->SetEnabled(on);
}
