#pragma once

#include "engine/input/Input.h"

/// One finger from press to release: tells the handlers it concerns, or immediate mode, what it does.
class Gesture {
public:
    /// Presses.
    Gesture(int finger, Vec2 position);

    /// Once a frame, wherever the finger is by then.
    void MoveTo(Vec2 position);
    void End(bool mayClick);

    /// Turns the wheel over whatever lies there.
    static void Scroll(Vec2 position, Vec2 notches);

private:
    void Track(const Input::Hit& hit);
    void Hover(GameObject* object);
    void Drag();

    PointerEvent _event;
    Ref<GameObject> _pressHandler, _dragHandler, _handlerUnderFinger;
    std::vector<Ref<GameObject>> _hovered;
    bool _onImmediateControl = false;
};
