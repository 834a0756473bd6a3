#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// The drawing finger on the floor. With several fingers down it follows the first; when that one lifts, the next
/// takes over without a release, so a stroke goes on.
class HospitalEscapeInputManager : public PlayerInputBase {
public:
    Event<> OnRelease;
    /// Only the pointer's `delta`, in screen pixels, is read.
    Event<const PointerEvent&> OnSelect, OnDrag;

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& data) override { OnSelect(data); }
    void OnObjectDragged(const PointerEvent& data) override { OnDrag(data); }
    void OnObjectReleased(const PointerEvent&) override { OnRelease(); }
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
