#pragma once

#include "core/input/PlayerInputBase.h"
#include "minigames/reallifetinder/TinderChoices.h"

namespace MiniGames::RealLifeTinder {

/// Reads one swipe at a time, in units of a sixth of the screen's width: sideways either way, or up.
class RealLifeTinder_InputManager : public PlayerInputBase {
public:
    /// The swipe so far, each part within -1 to 1 and up never below 0.
    Event<Vec2> OnDrag;
    /// Never raised.
    Event<> OnSelect;
    /// As the finger lifts; `None` for a swipe under half a unit.
    Event<TinderChoices> OnRelease;

    /// While set, touches are ignored.
    bool inputDisabled = false;

    /// The pixels of a whole unit.
    static float maxDistanceToComplete();
    /// The swipe from where the finger went down to where it is now, along its main axis only.
    Vec2 CalculateVector() const;

protected:
    void OnObjectSelected(const PointerEvent& data) override;
    void OnObjectDragged(const PointerEvent& data) override;
    void OnObjectReleased(const PointerEvent& data) override;

private:
    Vec2 _origin{}, _tempVector{}, _currentVector{};
};

}  // namespace MiniGames::RealLifeTinder
