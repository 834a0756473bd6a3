/*
 * Press, drag and release share one centre, against which each drag measures the tilt.
 */
#include "core/input/JoystickRatio_InputManager.h"

void JoystickRatio_InputManager::OnObjectSelected(const PointerEvent& data) {
    _dpadCenter = _currentClickPosition = data.position;
    _held = true;
    OnSelected(Vec3(data.delta, 0));
}

void JoystickRatio_InputManager::OnObjectDragged(const PointerEvent& data) {
    _currentClickPosition = data.position;
    if (glm::distance(data.position, _dpadCenter) > _dpadRadius) {
        // With radius 100, the centre at x 0 and the finger at x 250, the centre moves to x 150,
        // and the tilt below comes out as 1.
        _dpadCenter = data.position - glm::normalize(data.position - _dpadCenter) * _dpadRadius;
    }
    currentDeltaRatio = (data.position - _dpadCenter) / _dpadRadius;
    OnDragging(Vec3(currentDeltaRatio, 0));
}

void JoystickRatio_InputManager::OnObjectReleased(const PointerEvent&) {
    _dpadCenter = _currentClickPosition;
    currentDeltaRatio = {};
    _held = false;
    OnRelease();
}
