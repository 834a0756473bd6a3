#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/people/Look.h"

namespace content::idmother {

struct Claimant {
    kit::Look look;
    /// What she says as she arrives.
    std::string line;
    bool isMum = false;
};

/// Two women and the baby they both claim. The sheet's clues fit the real mother, and one of them does not fit the
/// other: a player who looks from the sheet to the pair can always tell.
struct Pair {
    std::string baby;
    kit::Look babyLook;
    std::array<std::string, 2> clues;
    Claimant left, right;
};

/// One level's script.
struct Ward {
    kit::Look dad;
    std::vector<Pair> pairs;
};

Ward MixedUpWard();
/// The royal one, for the rewarded item.
Ward RoyalWard();

}  // namespace content::idmother
