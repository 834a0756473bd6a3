/*
 * Steers the money gun by dragging, and sprays and buzzes while the finger is down. The input
 * events only set flags; OnUpdate acts on them each frame, then moves and tilts the model.
 * Releasing or disposing switches the emission off directly.
 */
#include "minigames/sugardaddy/MoneyGunController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

using Managers::VibrationManager;

void MoneyGunController::OnStart() {
    if (!_inputManager) return;
    _inputManager->OnReleased.Add(this, &MoneyGunController::OnObjectRelease);
    _inputManager->OnSelected.Add(this, &MoneyGunController::OnObjectSelected);
}

void MoneyGunController::Initialize() {
    _initialized = true;
    if (_inputManager) _inputManager->OnDrag.Add(this, &MoneyGunController::Move);
    // Starts the target on the model, so the gun does not glide off towards another place at
    // first.
    if (_targetPosWithoutLerp && CharacterModel) _targetPosWithoutLerp->SetPosition(CharacterModel->Position());
    if (CharacterModel) _currentEulerAngles = CharacterModel->Euler();
    if (_cameraFollow) _cameraFollow->Enabled = true;
}

void MoneyGunController::Dispose() {
    DragFollower::Dispose();
    _discontinuousPlaying = false;
    // Put away with the finger still down, the gun stops spraying too: no release will come to stop it.
    _particleEmit = false;
    EmitParticle(false);
}

void MoneyGunController::Move(const PointerEvent& eventData) {
    // OnUpdate returns early while this flag is set, so a press alone neither sprays nor buzzes
    // until the first drag.
    _firstTouch = false;
    DragFollower::Move(eventData);
}

void MoneyGunController::OnObjectSelected() {
    _discontinuousPlaying = true;
    _particleEmit = true;
}

void MoneyGunController::OnObjectRelease() {
    OnCancel();
    _discontinuousPlaying = false;
    _particleEmit = false;
    _particleEmitOnce = false;
    EmitParticle(false);
}

void MoneyGunController::EmitParticle(bool emit) const {
    if (ParticleSystem) ParticleSystem->EmissionEnabled = emit;
}

void MoneyGunController::DiscontinuousVibration() const {
    VibrationManager::TransientVibration(0.75f, 1);
}

void MoneyGunController::OnUpdate() {
    if (_firstTouch) return;
    // Emission is switched on once per press; the release clears the second flag for the next one.
    if (_particleEmit && !_particleEmitOnce) {
        EmitParticle(true);
        _particleEmitOnce = true;
    }
    _elapsed += Time::Delta();
    // Time also adds up between presses, so a press after a long enough gap buzzes at the next
    // update.
    if (_elapsed >= BuzzSeconds && _discontinuousPlaying) {
        _elapsed = 0;
        DiscontinuousVibration();
    }
    if (!CharacterModel || !_targetPosWithoutLerp) return;
    MoveTargetWithLerp();
    // Tilt grows with the offset from zero on each axis, while z keeps the value read in
    // Initialize.
    _currentEulerAngles.x = PitchPerUnit * _charModelPos.y;
    _currentEulerAngles.y = YawPerUnit * _charModelPos.x;
    CharacterModel->SetEuler(_currentEulerAngles);
}

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
