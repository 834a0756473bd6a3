/*
 * Moves the lamp by easing its object toward a target position every frame, while select and
 * release events switch the cone and turn the head. Release also points the target back at the
 * start pose recorded on the first update.
 */
#include "minigames/suspiciouspartner/UVLightBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/suspiciouspartner/Smoothing.h"

namespace MiniGames::Suspicious_Partner_Minigame {

void UVLightBehaviour::OnUpdate() {
    // The authored parts are filled in after creation, so the lamp takes its start pose on its first frame.
    if (!_started) {
        _started = true;
        _targetMovementPosition = _releaseTargetPosition = Object().Position();
        if (_purplePlane) _purplePlane->SetActive(false);
        if (_meshContainer) _initialRotation = _meshContainer->LocalEuler();
    }
    // `_velocity` carries over from frame to frame, because the damping needs the last speed to
    // stay smooth when the target changes.
    Object().SetPosition(suspicious::SmoothDamp(Object().Position(), _targetMovementPosition, _velocity,
                                                _smoothDampTime, Time::Delta()));
}

void UVLightBehaviour::OnObjectSelected(const PointerEvent& /*data*/) {
    Clicked();
    Managers::VibrationManager::Vibrate(HapticTypes::LightImpact);
    if (_purplePlane) _purplePlane->SetActive(true);
    if (_meshContainer) {
        // A quick tap can release before the 0.5 s turn ends, so the old turn is cancelled before
        // it can fight the new one.
        Tween::CancelOn(*_meshContainer);
        Tween::RotateLocal(*_meshContainer, _selectedRotation, TurnOnSeconds);
    }
}

void UVLightBehaviour::OnObjectReleased(const PointerEvent& /*data*/) {
    _targetMovementPosition = _releaseTargetPosition;
    if (_purplePlane) _purplePlane->SetActive(false);
    if (_meshContainer) {
        Tween::CancelOn(*_meshContainer);
        Tween::RotateLocal(*_meshContainer, _initialRotation, TurnOffSeconds);
    }
}

}  // namespace MiniGames::Suspicious_Partner_Minigame
