#pragma once

#include "core/input/PlayerInputBase.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// Says when a finger goes down and when the last one lifts. A second finger takes over from a lifted first one
/// without a release, so a change of thumbs keeps the hold.
class RopeDropInput : public PlayerInputBase {
public:
    Event<> Selected;
    Event<> Released;

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& /*data*/) override { Selected(); }
    void OnObjectReleased(const PointerEvent& /*data*/) override { Released(); }
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
