#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"

namespace content::notthefather {

/// What someone says to a verdict, right or wrong.
struct Answers {
    std::string right, wrong;
};

/// One level's script.
struct Episode {
    std::string dadName;
    kit::Look mom, dad, baby;
    bool trueFather;
    /// Before the result: the mother's claim and his answer.
    std::string claim, denial;
    Answers momSays, dadSays;
    /// Where the bands of the two strips sit, from 0 to 1 along them.
    std::vector<float> dadBands, babyBands;
};

Episode GymBro();
Episode Plumber();
Episode Lord();

}  // namespace content::notthefather
