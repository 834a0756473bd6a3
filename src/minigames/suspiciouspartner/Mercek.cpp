/*
 * Steers the magnifier from the stick and fills a ring while its ray rests on evidence. The
 * movement turns stick events into a target position and tilt that its update eases towards, and
 * it sets the detector's release and ray flags. The detector holds one piece at a time, telling it
 * when loading starts or is cancelled; the ring only shows progress, and collecting is left to the
 * piece. `Mercek_Detector::Init` comes first: it hands the detector to the movement, subscribes
 * the input and starts the dead time.
 */
#include "minigames/suspiciouspartner/Mercek.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "minigames/suspiciouspartner/Smoothing.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_Gameplay.h"

namespace MiniGames::Suspicious_Partner_Minigame {

using Managers::VibrationManager;

// Movement

void Mercek_Movement::InitMovement(Mercek_Detector& detector) {
    _detector = detector;
    // Dropping earlier subscriptions first keeps a repeated start from leaving two handlers for
    // each event.
    Unsubscribe();
    if (_input) {
        _input->OnDragging.Add(this, &Mercek_Movement::Dragged);
        _input->OnSelected.Add(this, &Mercek_Movement::Selected);
        _input->OnRelease.Add(this, &Mercek_Movement::Released);
    }
    // The template puts it where its world and local positions agree.
    _targetMovementPosition = _finalPosition = Object().Position();
    _targetMovementRotation = _finalRotation = 0;
    _velocity = {};
    _velocityfloat = 0;
}

void Mercek_Movement::Unsubscribe() {
    if (!_input) return;
    _input->OnDragging.Remove(this, &Mercek_Movement::Dragged);
    _input->OnSelected.Remove(this, &Mercek_Movement::Selected);
    _input->OnRelease.Remove(this, &Mercek_Movement::Released);
}

void Mercek_Movement::Selected(Vec3 /*movement*/) {
    if (_detector) {
        _detector->isReleased = false;
        _detector->_rayEnabled = true;
    }
    _targetMovementRotation = HeldTilt;
}

void Mercek_Movement::Dragged(Vec3 ratio) {
    if (_camController) _camController->UpdateRatio(ratio);
    // The ratio scales half the range around its middle: with clamps of -2 and 4 the middle is 1
    // and the half 3, so a ratio of 0.5 gives 2.5. The ratio is not clamped here, so staying in
    // bounds relies on it lying between -1 and 1.
    const float midX = (_leftClamp + _rightClamp) / 2, halfX = std::abs(_rightClamp - midX);
    const float midY = (_downClamp + _upClamp) / 2, halfY = std::abs(_upClamp - midY);
    _targetMovementPosition = {midX + ratio.x * halfX, midY + ratio.y * halfY, Object().LocalPosition().z};
}

void Mercek_Movement::Released() {
    if (_detector) {
        _detector->isReleased = true;
        _detector->_rayEnabled = false;
    }
    if (_camController) _camController->ZoomOut();
    _targetMovementRotation = 0;
    // A zero ratio sends the magnifier back to the middle of its bounds.
    Dragged({0, 0, 0});
}

void Mercek_Movement::OnUpdate() {
    // Stick events keep setting the targets while this is off, so the magnifier heads for the
    // latest one once it starts.
    if (!isRunning) return;
    const float dt = Time::Delta();
    _finalPosition =
        suspicious::SmoothDamp(Object().LocalPosition(), _targetMovementPosition, _velocity, _smoothTime, dt);
    // The tilt gets a third of the smoothing time and so settles sooner than the position.
    _finalRotation =
        suspicious::SmoothDamp(_finalRotation, _targetMovementRotation, _velocityfloat, _smoothTime / 3, dt);
    Object().SetLocalPosition(_finalPosition).SetLocalEuler({0, 0, _finalRotation});
}

// Detector

void Mercek_Detector::Init() {
    isReleased = true;
    if (_movement) _movement->InitMovement(*this);
    _itemInVision = _rayEnabled = false;
    _currentObject = nullptr;
    // The ring's own colour is kept for fills up to `GreenFrom`.
    if (_filledTarget) _orangeTarget = _filledTarget->GetColor();
    _enabling.Cancel();
    // The ray and the movement both wait for this delay, even if the finger is already down.
    _enabling = Tween::Delay(this, DeadSeconds, [this] {
        _enableDevice = true;
        if (_movement) _movement->isRunning = true;
    });
}

void Mercek_Detector::SetEnableDevice(bool enabled) {
    // Without this, switching off during the dead time would be undone when the delay ran out.
    _enabling.Cancel();
    _enableDevice = enabled;
    if (_movement) _movement->isRunning = enabled;
}

void Mercek_Detector::SetFill(float fill) const {
    if (_filledTarget) _filledTarget->SetFill(fill);
}

void Mercek_Detector::DropItem() {
    _itemInVision = false;
    // The piece hears of the cancel before the reference to it is cleared.
    if (_currentObject) _currentObject->Cancel();
    _currentObject = nullptr;
}

void Mercek_Detector::OnUpdate() {
    if (_rayEnabled && _enableDevice) {
        _direction = Math::Normalized(Object().Forward());
        if (const auto hit = Physics::Raycast({Object().Position(), _direction}, _rayLength)) {
            vision = hit;
            if (hit->Target->Object().Layer() == EvidenceLayer) {
                // Starts once per visit; otherwise each frame on the piece would restart the ring
                // from zero.
                if (!_itemInVision && !isReleased) {
                    _itemInVision = true;
                    _currentObject = hit->Target->Object().Get<SuspiciousPartner_Object>();
                    if (_currentObject) _currentObject->Loading();
                    StartFillingTargetTween();
                }
            } else if (_itemInVision) {
                DropItem();
                // Looking away drains the ring over 0.25 s, while lifting the finger, below,
                // empties it at once.
                CancelTween(0);
            }
        }
    }
    // After a drop this returns, so the ring keeps its last colour while it drains.
    if (!_itemInVision) return;
    if (_filledTarget) _filledTarget->SetColor(_filledTarget->Fill() > GreenFrom ? Green : _orangeTarget);
    // Checked outside the ray block because releasing also switches the ray off, and the block is
    // then skipped.
    if (isReleased) {
        DropItem();
        _tween.Cancel();
        SetFill(0);
    }
}

void Mercek_Detector::StartFillingTargetTween() {
    VibrationManager::Vibrate(HapticTypes::RigidImpact);
    SetFill(0);
    // A drain still running from the last piece would write the same fill as the new tween.
    _tween.Cancel();
    _tween = Tween::Value(this, 0, 1, FillSeconds, [this](float fill) { SetFill(fill); });
}

void Mercek_Detector::CancelTween(float delays) {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _tween.Cancel();
    // Draining starts from the fill reached so far, so the ring does not jump.
    const float from = _filledTarget ? _filledTarget->Fill() : 0;
    _tween = Tween::Value(this, from, 0, EmptySeconds, [this](float fill) { SetFill(fill); }).SetDelay(delays);
}

}  // namespace MiniGames::Suspicious_Partner_Minigame
