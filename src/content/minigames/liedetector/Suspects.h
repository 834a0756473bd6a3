#pragma once

#include <array>
#include <string>

#include "content/kit/people/Look.h"
#include "minigames/liedetector/MeterBehaviour.h"

namespace content::liedetector {

using Reading = MiniGames::LieDetector_Minigame::LieDetector_Scripts::MeterBehaviour::LieMeter;

/// What the machine reads for each answer, whoever is questioned: three of the five are lies, so a player who trusts
/// the needle catches the suspect out.
inline constexpr std::array<Reading, 5> Readings{Reading::Red, Reading::Truthful, Reading::Green, Reading::ExtremeLiar,
                                                 Reading::Orange};

struct Suspect {
    std::string name;
    kit::Look look;
    /// One for each reading, and true to it.
    std::array<std::string, 5> answers;
    /// When he gets away with it, and when he is caught.
    std::string gloat, sob;
};

Suspect Husband();
/// The one for the rewarded item.
Suspect GymBro();

}  // namespace content::liedetector
