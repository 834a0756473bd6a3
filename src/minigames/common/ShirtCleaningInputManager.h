#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// One finger's press, drag and release on its object, re-raised as plain events for the tools that follow the
/// finger. With multi-touch on, a second finger takes over from a lifted first one without a release.
class ShirtCleaningInputManager : public PlayerInputBase {
public:
    bool _multiTouchSupport = true;

    Event<> OnSelected;
    /// The drag, with its movement since the last one in screen pixels.
    Event<const PointerEvent&> OnDrag;
    Event<> OnReleased;

    /// The horizontal part of the last drag's movement, in screen pixels; set after `OnDrag` has been heard.
    float DeltaX = 0;

protected:
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
    void OnObjectSelected(const PointerEvent& /*data*/) override { OnSelected(); }
    void OnObjectDragged(const PointerEvent& data) override {
        OnDrag(data);
        DeltaX = data.delta.x;
    }
    void OnObjectReleased(const PointerEvent& /*data*/) override { OnReleased(); }
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
