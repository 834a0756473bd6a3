#pragma once

#include "engine/effects/Paintable.h"
#include "minigames/common/Scenario.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// Runs the template's steps in order, and moves the measuring from the spray to the brush at the first step.
class ShirtCleaningScenarioController : public Component {
public:
    Scenario _scenario;
    /// Measure the spray phase and the brush phase.
    Ref<ChangeCounter> _sprayChangeCounter, _brushSprayCounter;

    void InvokeCase();
    /// Slides it off to the left, then switches it off.
    void DisposeObjectFromScreen(GameObject& movingObject);
    void ScaleObjectOffScreen(GameObject& movingObject);
    void ScaleObjectOnScreen(GameObject& movingObject) { movingObject.SetActive(true); }

    bool CountersSwitched() const { return _changeCounterDisposed; }

private:
    bool _changeCounterDisposed = false;
};

/// Marks the spray tool; it does nothing itself.
class SprayController : public Component {};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
