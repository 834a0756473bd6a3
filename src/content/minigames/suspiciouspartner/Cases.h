#pragma once

#include <string>
#include <vector>

#include "content/kit/people/Look.h"
#include "content/kit/places/Rooms.h"
#include "engine/render/Mesh.h"
#include "minigames/suspiciouspartner/StateOfSuspicion.h"

namespace content::suspicious {

/// A piece of evidence: where it lies, what it is, and what it says once the magnifier has found it.
struct Clue {
    std::string name;
    MeshPtr mesh;
    Vec3 at;
    float turned = 0;
    float scale = 1;
    StateOfSuspicion says = StateOfSuspicion::Innocent;
    std::string emoji, line;
};

/// One room's search.
struct Case {
    std::string name;
    GameObject& (*room)(GameObject& parent, kit::Mood mood);
    kit::Mood mood;
    /// The z of the room's back wall.
    float backWall;
    /// The big pieces of furniture the ray stops on, as boxes of (centre, size).
    std::vector<std::pair<Vec3, Vec3>> furniture;
    kit::Look partner, lady;
    std::string partnerName;
    /// Where the partner lounges during the search and how.
    Vec3 partnerAt;
    float partnerTurned;
    bool partnerSits;
    Vec3 ladyAt;
    float ladyTurned;
    std::vector<Clue> clues;
    StateOfSuspicion verdict;
};

Case SleepyBedroom();
Case ShadyLivingRoom();

}  // namespace content::suspicious
