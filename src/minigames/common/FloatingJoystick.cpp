/*
 * Turns finger positions into a tilt around a centre placed under the first finger. The positions
 * of waiting fingers are kept up to date too, because one of them may take over the steering. When
 * the last finger is gone, the release is sent and the steering finger cleared.
 */
#include "minigames/common/FloatingJoystick.h"

#include "engine/Application.h"
#include "engine/input/Input.h"

namespace MiniGames::Common {

void FloatingJoystick::OnCreate() {
    _dpadRadius = float(Screen::Width()) * _radiusShare;
}

void FloatingJoystick::OnPointerDown(const PointerEvent& data) {
    _positions[data.pointerId] = data.position;
    if (Touches.empty()) {
        _currentClickPosition = _dpadCenter = data.position;
        OnSelected(Vec3(data.delta, 0));
        CurrentActiveTouch = data.pointerId;
        _isReleased = false;
    }
    if (std::ranges::find(Touches, data.pointerId) == Touches.end()) Touches.push_back(data.pointerId);
}

void FloatingJoystick::OnDrag(const PointerEvent& data) {
    _positions[data.pointerId] = data.position;
    if (data.pointerId != CurrentActiveTouch || Touches.empty()) return;
    _currentClickPosition = data.position;
    // With radius 100, centre 0 and the finger at 150, the centre is towed to 50 and the ratio
    // becomes 1.
    if (glm::distance(data.position, _dpadCenter) > _dpadRadius) {
        _dpadCenter = data.position - glm::normalize(data.position - _dpadCenter) * _dpadRadius;
    }
    currentDeltaRatio = (data.position - _dpadCenter) / _dpadRadius;
    OnDragging(Vec3(currentDeltaRatio, 0));
}

void FloatingJoystick::OnPointerUp(const PointerEvent& data) {
    std::erase(Touches, data.pointerId);
    _positions.erase(data.pointerId);
    if (Touches.empty()) {
        Release();
        CurrentActiveTouch = -1;
    } else if (data.pointerId == CurrentActiveTouch) {
        CurrentActiveTouch = Touches.front();
        _currentClickPosition = _positions[CurrentActiveTouch];
        // With a last ratio of 0.5 and radius 100, the centre lands 50 behind the finger, so a
        // drag from there starts near that tilt.
        _dpadCenter = _currentClickPosition - lastDeltaRatio * _dpadRadius;
    }
}

void FloatingJoystick::Release() {
    lastDeltaRatio = currentDeltaRatio;
    OnRelease();
    // Set after the event, so IsHeld is still true for its listeners.
    _isReleased = true;
}

void FloatingJoystick::OnUpdate() {
    // A finger left in Touches would keep the next press from becoming the steering one.
    if (Input::TouchCount() > 0 || Touches.empty()) return;
    if (!_isReleased) Release();
    Touches.clear();
    _positions.clear();
    CurrentActiveTouch = -1;
}

}  // namespace MiniGames::Common
