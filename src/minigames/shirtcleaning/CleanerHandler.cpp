/*
 * Switches a painter, particles and haptics on and off with the finger. Selecting starts the work
 * and releasing stops it; in between, the spray runs on a chain of delayed bursts, while the brush
 * emits steadily and updates its haptic every frame. `_continuousPlaying` gates that update, and
 * `_loop` gates the chain.
 */
#include "minigames/shirtcleaning/CleanerHandler.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {
namespace {

using Managers::VibrationManager;

void StopHaptics() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

}  // namespace

void CleanerHandler::OnStart() {
    _inputManager->OnSelected.Add(this, &CleanerHandler::OnSelected);
    _inputManager->OnReleased.Add(this, &CleanerHandler::OnReleased);
    if (_cleanerType != Cleaner::Brush) return;
    // The brush comes in to a finger that is already down, and works until it lifts.
    StopHaptics();
    _painter->SetEnabled(true);
    _continuousPlaying = true;
    _loop = false;
    SetEmission(true);
}

void CleanerHandler::OnSelected() {
    _painter->SetEnabled(true);
    _continuousPlaying = true;
    _loop = false;
    if (_cleanerType == Cleaner::Spray) {
        Burst();
    } else {
        VibrationManager::ContinuousHaptic(0.45f, 0.13f, 99, this);
        SetEmission(true);
    }
}

// Each burst schedules the next one, so a held finger gives a puff at 0, 0.5, 1 second and so on.
// The buzz of 0.18 ends well before the next puff.
void CleanerHandler::Burst() {
    VibrationManager::ContinuousHaptic(0.5f, 1, 0.18f, this);
    _painter->PaintOnce();
    for (const Ref<ParticleSystem>& particles : _particles) particles->Emit(BurstParticles);
    _id = Tween::Delay(this, BurstSeconds, [this] {
        // `_loop` is false while the finger is down and true once it lifts, so the chain goes on
        // only during a hold.
        if (!_loop) Burst();
    });
}

void CleanerHandler::OnReleased() {
    StopHaptics();
    _id.Cancel();
    _painter->SetEnabled(false);
    _continuousPlaying = false;
    _loop = true;
    if (_cleanerType == Cleaner::Brush) SetEmission(false);
}

void CleanerHandler::OnUpdate() {
    if (_cleanerType != Cleaner::Brush) return;
    // The direction of the stroke is dropped and the speed capped: -60 gives 40 and a sharpness of
    // 1. A still finger counts as 1, which gives 0.025 instead of zero.
    const float delta = std::min(std::abs(_inputManager->DeltaX), SharpestDelta);
    _deltaX = delta == 0 ? 1 : delta;
    if (_continuousPlaying) VibrationManager::UpdateContinuousHaptic(0.45f, _deltaX / SharpestDelta, 99);
}

void CleanerHandler::Dispose() {
    StopHaptics();
    if (_inputManager) {
        _inputManager->OnSelected.Remove(this, &CleanerHandler::OnSelected);
        _inputManager->OnReleased.Remove(this, &CleanerHandler::OnReleased);
    }
    _painter->SetEnabled(false);
    _continuousPlaying = false;
    _loop = true;
    _id.Cancel();
    if (_cleanerType == Cleaner::Brush) SetEmission(false);
}

void CleanerHandler::SetEmission(bool on) const {
    for (const Ref<ParticleSystem>& particles : _particles) particles->EmissionEnabled = on;
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
