#pragma once

#include "engine/ui/Button.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// Two buttons that pop up together, and go together as soon as either is pressed.
struct DecisionButtons {
    Ref<Button> RealButton, FakeButton;

    /// Makes either press hide both. Call it once.
    void Construct() const;
    void Show() const;
    void Hide() const;
    void Enable() const;
    void Disable() const;
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
