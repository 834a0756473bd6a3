#pragma once

#include <vector>

#include "content/kit/Palette.h"
#include "content/kit/people/Look.h"
#include "minigames/ropedrop/RopeDropCollision.h"

/// The facades that the rope-drop game is played on, as data. Units are the game's: the climber is about 14 tall, one
/// storey is 30, and the wall's face is the plane z = `WallZ`; out from the wall is towards lower z.
namespace content::ropedrop {

using CollisionTypes = MiniGames::RopeDrop_Minigame::RopeDrop_Scripts::CollisionTypes;

inline constexpr float WallZ = 15, Storey = 30, GroundFloor = 40;

/// What sticks out of the wall in the rope's way.
enum class Fixture { FlowerBox, AirConditioner, Awning };

struct Hazard {
    Fixture fixture;
    /// Its bottom.
    float y;
};

/// Washing on a line out from the wall, the rope's piece of it either a pickup or only for show.
struct Washing {
    CollisionTypes kind;
    /// The line's height.
    float y;
};

struct Coin {
    float y;
    /// Out from the wall.
    float out;
};

struct Facade {
    const char* name;
    int floors;
    kit::Look climber, neighbour;
    Color wall, trim, accent;
    /// Where the climber's feet start, and the floor of the balcony he lands on.
    float startFeet, balcony;
    std::vector<Hazard> hazards;
    std::vector<Washing> washing;
    std::vector<Coin> coins;
};

Facade Tenement();

}  // namespace content::ropedrop
