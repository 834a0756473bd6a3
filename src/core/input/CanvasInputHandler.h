#pragma once

#include "core/input/PlayerInputBase.h"

/// Passes on the drags of the tracked finger.
class CanvasInputHandler : public PlayerInputBase {
public:
    bool _multiTouchOn = false;

    Event<const PointerEvent&> DragInput;

protected:
    void InitOnActivate() override { MultiTouchSupport = _multiTouchOn; }
    void OnObjectDragged(const PointerEvent& data) override { DragInput(data); }
};
