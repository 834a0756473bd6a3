#pragma once

#include <map>

#include "engine/input/Pointer.h"

namespace MiniGames::Common {

/// A joystick that appears under the first finger on its object (a screen-wide graphic) and is towed along when that
/// finger leaves its rim. A second finger does not steer; when the steering one lifts, the oldest remaining one takes
/// over, with the stick set back as far as it was at the last full release.
class FloatingJoystick : public Component, public PointerHandler, public DragHandler {
public:
    /// The press's movement, (dx, dy, 0).
    Event<Vec3> OnSelected;
    /// The tilt, (x, y, 0), of length 1 at most.
    Event<Vec3> OnDragging;
    Event<> OnRelease;

    /// The last tilt sent, and the one at the last full release (zero at first).
    Vec2 currentDeltaRatio{0}, lastDeltaRatio{0};
    /// The fingers down on it, oldest first, and the one that steers (-1 for none).
    std::vector<int> Touches;
    int CurrentActiveTouch = -1;

    explicit FloatingJoystick(float radiusShareOfWidth) : _radiusShare(radiusShareOfWidth) {}

    Vec2 DpadCenter() const { return _dpadCenter; }
    float DpadRadius() const { return _dpadRadius; }
    bool IsHeld() const { return !_isReleased; }

    void OnPointerDown(const PointerEvent& data) override;
    void OnPointerUp(const PointerEvent& data) override;
    void OnDrag(const PointerEvent& data) override;

protected:
    void OnCreate() override;
    /// Makes up for a release that never came.
    void OnUpdate() override;

private:
    void Release();

    float _radiusShare;
    float _dpadRadius = 0;
    Vec2 _dpadCenter{0}, _currentClickPosition{0};
    bool _isReleased = true;
    std::map<int, Vec2> _positions;
};

}  // namespace MiniGames::Common
