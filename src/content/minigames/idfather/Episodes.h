#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/people/Look.h"

namespace content::idfather {

struct Clue {
    std::string text;
    bool matchesBaby;
};

struct Candidate {
    std::string name;
    kit::Look look;
    std::string plea;
    /// One for each of the baby's traits, in their order. The father is the one who matches them all.
    std::array<Clue, 3> clues;
};

/// One level's script.
struct Episode {
    kit::Look mother, baby;
    std::array<std::string, 3> traits;
    std::vector<Candidate> candidates;
};

Episode GingerBaby();
Episode LoudBaby();
Episode RoyalBaby();

}  // namespace content::idfather
