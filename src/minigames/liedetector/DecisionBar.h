#pragma once

#include "engine/ui/RectTransform.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// A marker on a horizontal bar that steps one way for each answer believed and the other for each one not.
struct DecisionBar {
    Ref<RectTransform> _point;
    /// Canvas units per decision.
    float _unit = 56.5f;

    /// Right for believe, left for not.
    void Move(bool believe);

    bool HasMoved() const { return _firstValue; }

private:
    bool _firstValue = false;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
