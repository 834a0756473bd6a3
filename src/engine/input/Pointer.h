#pragma once

#include "engine/scene/GameObject.h"

/// One finger's doings, in screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// The movement since the last event of this finger.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; positive y is away from the user.
    Vec2 scrollDelta;
    bool dragging = false;
    /// The graphic or collider under the finger now, and the one that was pressed.
    Ref<GameObject> currentObject, pressObject;
    /// Where the finger meets the collider under it, if that is what it is over.
    Vec3 worldPosition;
};

// Each kind of event goes to the nearest object, from the one touched upwards, that has an enabled component with the
// matching interface; every such component on that object hears it.

/// The release follows the press wherever the finger went. A click needs both on the same handler, and no drag taken
/// by another object in between.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// A drag begins 10 pixels from the press and reports at most once a frame. When it belongs to another object than
/// the press (a button in a scroll view), the press is released without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// A finger that is down came over the object or something below it, or left it or was lifted. Unlike the other
/// events, these reach every handler up the hierarchy.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Turns presses into events, for wiring that needs no class of its own.
class PointerTrigger : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> Down, Up, Click;

    void OnPointerDown(const PointerEvent& event) override { Down(event); }
    void OnPointerUp(const PointerEvent& event) override { Up(event); }
    void OnPointerClick(const PointerEvent& event) override { Click(event); }
};

/// Likewise for drags.
class DragTrigger : public Component, public DragHandler {
public:
    Event<const PointerEvent&> Began, Dragged, Ended;

    void OnBeginDrag(const PointerEvent& event) override { Began(event); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnEndDrag(const PointerEvent& event) override { Ended(event); }
};
