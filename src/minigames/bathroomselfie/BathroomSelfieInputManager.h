#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// Passes on the presses, drags and releases of the finger it tracks.
class BathroomSelfieInputManager : public PlayerInputBase {
public:
    bool _multiTouchSupport = true;
    Event<> OnSelected;
    Event<const PointerEvent&> OnDrag;
    Event<> OnReleased;

protected:
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
    void OnObjectSelected(const PointerEvent& /*data*/) override { OnSelected(); }
    void OnObjectDragged(const PointerEvent& data) override { OnDrag(data); }
    void OnObjectReleased(const PointerEvent& /*data*/) override { OnReleased(); }
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
