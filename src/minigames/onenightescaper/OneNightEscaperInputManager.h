#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// The tracked finger's press, drag and release over its object, as events. Other fingers are ignored, and a finger
/// that takes over from a lifted one neither presses nor releases.
class OneNightEscaperInputManager : public PlayerInputBase {
public:
    Event<const PointerEvent&> OnSelect;
    /// Nobody listens; kept for whatever wants to follow a drag.
    Event<const PointerEvent&> OnDrag;
    Event<> OnRelease;

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& data) override { OnSelect(data); }
    void OnObjectDragged(const PointerEvent& data) override { OnDrag(data); }
    void OnObjectReleased(const PointerEvent& /*data*/) override { OnRelease(); }
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
