#pragma once

#include "engine/input/Pointer.h"

/// Republishes the presses, drags and releases on its object's graphic or collider. Disabled, it gets none.
class InputEventHandler : public Component, public PointerHandler, public DragHandler {
public:
    Event<const PointerEvent&> PointerDowned, PointerDragged, PointerUpped;
    /// Raised by every handler in the scene, after its own event.
    static inline Event<const PointerEvent&> PointerDownStatic, PointerUpStatic;

    void OnPointerDown(const PointerEvent& event) override {
        PointerDowned(event);
        PointerDownStatic(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        PointerUpped(event);
        PointerUpStatic(event);
    }
    void OnDrag(const PointerEvent& event) override { PointerDragged(event); }
};

namespace Utilities {

class ExtendedInputEventHandler : public InputEventHandler, public HoverHandler {
public:
    Event<const PointerEvent&> PointerEntered, PointerExited;

    void OnPointerEnter(const PointerEvent& event) override { PointerEntered(event); }
    void OnPointerExit(const PointerEvent& event) override { PointerExited(event); }
};

}  // namespace Utilities
