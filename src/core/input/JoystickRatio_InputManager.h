#pragma once

#include "core/input/PlayerInputBase.h"
#include "engine/Application.h"

/// A joystick that appears under the finger and is towed along when the finger leaves its rim.
class JoystickRatio_InputManager : public PlayerInputBase {
public:
    /// Carries the press's movement, not its position.
    Event<Vec3> OnSelected;
    /// The stick's tilt in x and y, of length 1 at most.
    Event<Vec3> OnDragging;
    Event<> OnRelease;

    /// The last tilt; zero after a release.
    Vec2 currentDeltaRatio;

    /// Where the stick stands and how far it tilts, in screen pixels, for drawing it.
    Vec2 DpadCenter() const { return _dpadCenter; }
    float DpadRadius() const { return _dpadRadius; }
    /// A finger steers it.
    bool IsHeld() const { return _held; }

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& data) override;
    void OnObjectDragged(const PointerEvent& data) override;
    void OnObjectReleased(const PointerEvent& data) override;

private:
    const float _dpadRadius = float(Screen::Width()) / 5;
    Vec2 _dpadCenter, _currentClickPosition;
    bool _held = false;
};
