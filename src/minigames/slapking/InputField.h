#pragma once

#include "core/input/PlayerInputBase.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

/// Any finger that goes down on the screen is one tap.
class InputField : public PlayerInputBase {
public:
    Event<> PointerClick;

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const PointerEvent& /*data*/) override { PointerClick(); }
};

}  // namespace GameMechBehaviours::MiniGames::MoneySlap
