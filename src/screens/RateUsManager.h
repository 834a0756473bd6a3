#pragma once

#include "base/Value.h"
#include "engine/scene/Component.h"

/// Counts completed levels, won or lost, and opens the rate-us prompt on the configured schedule.
class RateUsManager : public Component {
public:
    void Initialize();

    /// Counts one more attempt under a preferences key. True for the first and then every `RateUsShowInEachXCall`th.
    static bool CountAttempt(std::string_view counterKey);

private:
    void OnLevelSessionCompleted();
};
