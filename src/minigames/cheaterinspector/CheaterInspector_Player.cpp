/*
 * Turns the view while a finger is held and watches what the phone's lens points at. A press
 * switches to camera mode, drags store a ratio that each update turns into a view angle, and a
 * release returns to free look. In camera mode a ray from the lens looks for suspects: reaching
 * one starts the phone's countdown and the ring's fill, and leaving it for another object cancels
 * both. InitPlayer must run first, since it finds the movement component and connects it to the
 * input.
 */
#include "minigames/cheaterinspector/CheaterInspector_Player.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "minigames/cheaterinspector/CheaterInspector_Gameplay.h"

namespace MiniGames::CheaterInspector {
namespace {

/// The normalised linear blend of two rotations, the shorter way round.
Quat Nlerp(Quat from, Quat to, float t) {
    // At TurnRate 4, a frame longer than 0.25 s gives more than 1 and would overshoot the target.
    t = Math::Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot means the blend would go
    // the long way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

// Aiming the view

void CheaterInspector_CameraMovement::InitMovement(CheaterInspector_Player& player) {
    _player = player;
    // Drops earlier subscriptions, so that a repeated call does not handle each event twice.
    Unsubscribe();
    if (_input) {
        _input->OnDragging.Add(this, &CheaterInspector_CameraMovement::OnDrag);
        _input->OnRelease.Add(this, &CheaterInspector_CameraMovement::OnRelease);
        _input->OnSelected.Add(this, &CheaterInspector_CameraMovement::OnSelect);
    }
    _targetEulerOfCam = _initialEulerOfCam = Object().LocalEuler();
    _ratioX = _ratioY = 0;
    controlDisabled = false;
}

void CheaterInspector_CameraMovement::Unsubscribe() {
    if (!_input) return;
    _input->OnDragging.Remove(this, &CheaterInspector_CameraMovement::OnDrag);
    _input->OnRelease.Remove(this, &CheaterInspector_CameraMovement::OnRelease);
    _input->OnSelected.Remove(this, &CheaterInspector_CameraMovement::OnSelect);
}

void CheaterInspector_CameraMovement::OnSelect(Vec3 /*movement*/) {
    if (controlDisabled) return;
    cameraModeOn = true;
    if (_player) {
        _player->SetMode(PlayerMode::CameraMode);
        if (_player->_captureCamera) _player->_captureCamera->Activate();
    }
}

void CheaterInspector_CameraMovement::OnDrag(Vec3 ratio) {
    _ratioX = ratio.x;
    _ratioY = ratio.y;
}

void CheaterInspector_CameraMovement::OnRelease() {
    if (!cameraModeOn) return;
    cameraModeOn = false;
    if (_player) _player->SetMode(PlayerMode::FreeLook);
    // The view stays where it is, since OnUpdate does nothing outside camera mode; the next press
    // starts from a centred ratio.
    _ratioX = _ratioY = 0;
}

void CheaterInspector_CameraMovement::OnUpdate() {
    if (!cameraModeOn || controlDisabled) return;
    // With bounds of -20 and 40 the middle is 10 and the half range 30, so a ratio of 0.5 aims at
    // 25 degrees.
    const float midX = (LeftBorderCamX + RightBorderCamX) / 2, halfX = std::abs(LeftBorderCamX - midX);
    const float midY = (LeftBorderCamY + RightBorderCamY) / 2, halfY = std::abs(LeftBorderCamY - midY);
    _targetEulerOfCam = {midY - _ratioY * halfY, midX + _ratioX * halfX, _initialEulerOfCam.z};
    Object().SetLocalRotation(
        Nlerp(Object().LocalRotation(), Math::Euler(_targetEulerOfCam), Time::Delta() * TurnRate));
    _finalEulerOfCam = Object().LocalEuler();
}

// Aiming the phone

void CheaterInspector_Player::InitPlayer(CheaterInspector_Gameplay& gameplay) {
    _gameplay = gameplay;
    if (_filledTarget) _defaultTarget = _filledTarget->GetColor();
    _cameraMovement = Object().Get<CheaterInspector_CameraMovement>();
    if (_cameraMovement) _cameraMovement->InitMovement(*this);
    if (_captureCamera) _captureCamera->Init(*this);
    SetMode(PlayerMode::FreeLook);
}

void CheaterInspector_Player::SetMode(PlayerMode mode) {
    _mode = mode;
    switch (mode) {
        case PlayerMode::Disabled:
            if (_cameraMovement) {
                _cameraMovement->controlDisabled = true;
                // If camera mode was on, this calls SetMode again with FreeLook, so _mode ends as
                // FreeLook and controlDisabled is what keeps later presses out.
                _cameraMovement->OnRelease();
            }
            break;
        case PlayerMode::CameraMode:
            if (_captureCamera) _captureCamera->Activate();
            break;
        case PlayerMode::FreeLook:
            // The first call, from InitPlayer, must not send "Deactivate" to a phone that was
            // never activated.
            if (!_firstTime && _captureCamera) _captureCamera->DeActivate();
            if (_cameraMovement) _cameraMovement->cameraModeOn = false;
            _firstTime = false;
            break;
    }
}

void CheaterInspector_Player::SetFill(float fill) const {
    if (_filledTarget) _filledTarget->SetFill(fill);
}

void CheaterInspector_Player::OnUpdate() {
    if (_mode == PlayerMode::CameraMode && _captureCamera && _captureCamera->_captureCamera) {
        const GameObject& lens = _captureCamera->_captureCamera->Object();
        _direction = Math::Normalized(lens.Forward());
        if (const auto hit = Physics::Raycast({lens.Position(), _direction}, _rayLength)) {
            vision = hit;
            if (hit->Target->Object().Layer() == CheaterInspector_Capturables::SuspectLayer) {
                // Only the first frame on a suspect starts the countdown; restarting it each frame
                // would hold the ring at 0.
                if (!_itemInVision) {
                    _itemInVision = true;
                    _currentCapturable = hit->Target->Object().Get<CheaterInspector_Capturables>();
                    _captureCamera->Loading();
                    StartFillingTargetTween();
                }
            } else if (_itemInVision) {
                _itemInVision = false;
                _currentCapturable = nullptr;
                CancelTween(0);
                _captureCamera->Cancel();
            }
        }
    }
    if (!_itemInVision) return;
    if (_filledTarget) _filledTarget->SetColor(_filledTarget->Fill() > GreenFrom ? Green : _defaultTarget);
    // The ray test above runs in camera mode only, so letting go has to drop the suspect here.
    if (_mode == PlayerMode::FreeLook) {
        // The phone has already been sent "Deactivate".
        _itemInVision = false;
        _currentCapturable = nullptr;
        CancelTween(0);
    }
}

void CheaterInspector_Player::Captured() {
    if (_gameplay) _gameplay->Captured();
    // SetMode leaves the suspect in place, so the photo that ends the game can mark its suspect
    // too.
    if (_itemInVision && _currentCapturable) _currentCapturable->Captured();
}

void CheaterInspector_Player::StartFillingTargetTween() {
    SetFill(0);
    // Stops a drain still running, which would fight the new fill over the ring.
    _tween.Cancel();
    _tween = Tween::Value(this, 0, 1, FillSeconds, [this](float fill) { SetFill(fill); });
}

void CheaterInspector_Player::CancelTween(float delays) {
    Managers::VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _tween.Cancel();
    // Drains from the fill reached, so an early cancel does not make the ring jump.
    const float from = _filledTarget ? _filledTarget->Fill() : 0;
    _tween = Tween::Value(this, from, 0, EmptySeconds, [this](float fill) { SetFill(fill); }).SetDelay(delays);
}

}  // namespace MiniGames::CheaterInspector
