#pragma once

#include "base/Event.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// One authored step of a scenario.
struct ScenarioCase : Event<> {};

/// Authored steps run one at a time, in order.
struct Scenario {
    std::vector<ScenarioCase> Cases;

    /// Runs the next step; past the last one, nothing.
    void InvokeCase() {
        if (_index >= std::ssize(Cases)) return;
        Cases[size_t(_index++)]();
    }
    int Index() const { return _index; }

private:
    int _index = 0;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
