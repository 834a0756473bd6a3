/*
 * Builds two hospitals as plain data: each function returns a fresh Ward by value, and no state is
 * shared between calls. Positions are in the room's own frame, so x runs from -3 to 3 and z from
 * -4 at the near wall to 4 at the door wall; moving a room in the list needs no change to its
 * numbers. Designated initialisers must follow the field order in the header, and a field left out
 * takes its default there, such as a sight 1.5 wide and 2.4 deep. Furniture is positional, so a
 * drip or sign must spell out its turn of 0 to reach the false for solid.
 */
#include "content/minigames/hospitalescape/Wards.h"

namespace content::hospital {
namespace {

using namespace kit::palette;
using Status = MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts::StartStatus;
using Kind = Furniture::Kind;

}  // namespace

Ward NightShift() {
    return {
        .name = "Night shift",
        .style = {.floor = Sky, .flooring = kit::Flooring::Tiles, .wall = Mint, .wallTop = White, .ground = Mint},
        .start = {-1.6f, -3.1f},
        .rooms =
            {
                {
                    .name = "Ward",
                    .doorX = 1.4f,
                    .key = Vec2{2.1f, 1.9f},
                    .nurses = {{.status = Status::Patrolling,
                                .at = {-1.9f, 0.1f},
                                .facing = 90,
                                .points = {{1.9f, 0.1f}, {-1.9f, 0.1f}},
                                .pause = 1.2f}},
                    .furniture = {{Kind::Bed, {-2.45f, -2.4f}, 90},
                                  {Kind::Drip, {-2.6f, -3.7f}, 0, false},
                                  {Kind::Bed, {-2.45f, 2.3f}, 90},
                                  {Kind::Drip, {-2.6f, 1.0f}, 0, false},
                                  {Kind::Bed, {2.45f, -2.2f}, -90},
                                  {Kind::Cabinet, {2.7f, -0.5f}, -90},
                                  {Kind::Plant, {-2.6f, 3.65f}},
                                  {Kind::Screen, {0.4f, 3.75f}, 0}},
                    .rug = Lilac,
                },
                {
                    .name = "Nurses' station",
                    .doorX = -0.2f,
                    .slidingDoor = true,
                    .key = Vec2{-2.3f, -1.1f},
                    .nurses = {{.status = Status::Sleeping, .at = {-1.9f, 2.5f}, .facing = 180, .sight = {1.6f, 2.2f}},
                               {.status = Status::LookAround,
                                .at = {2.3f, 3},
                                .facing = 60,
                                .looks = {60, 150, 200},
                                .pause = 1.3f,
                                .sight = {1.4f, 2.2f}}},
                    .furniture = {{Kind::Desk, {-1.9f, 1.7f}, 0},
                                  {Kind::Trolley, {2.5f, -2.4f}, -90},
                                  {Kind::Chairs, {0.4f, -3.6f}, 0},
                                  {Kind::Plant, {-2.6f, 3.65f}},
                                  {Kind::Cabinet, {2.7f, 0.6f}, -90}},
                    .rug = Gold,
                },
                {
                    .name = "Way out",
                    .doorX = 1.6f,
                    .nurses = {{.status = Status::Idle,
                                .at = {1.6f, 2.6f},
                                .facing = 180,
                                .points = {{-0.6f, 2.2f}, {-0.6f, -0.4f}, {1.2f, -0.4f}},
                                .pause = 1,
                                .guard = true,
                                .sight = {1.6f, 2.3f}},
                               {.status = Status::Patrolling,
                                .at = {2.3f, -2.4f},
                                .facing = 0,
                                .points = {{2.3f, 0.4f}, {2.3f, -2.4f}},
                                .pause = 1.5f,
                                .sight = {1.2f, 1.8f}}},
                    .nurseOutfit = Vec2{-2.1f, 1.2f},
                    .furniture = {{Kind::Trolley, {-2.55f, 2.3f}, 90},
                                  {Kind::Chairs, {-2.65f, -1.6f}, 90},
                                  {Kind::Plant, {-2.6f, 3.65f}},
                                  {Kind::Plant, {2.65f, 3.65f}},
                                  {Kind::Sign, {0.2f, -3.7f}, 0, false}},
                    .rug = Pink,
                },
            },
    };
}

Ward VisitingHours() {
    return {
        .name = "Visiting hours",
        .style = {.floor = Mint, .flooring = kit::Flooring::Tiles, .wall = Lilac, .wallTop = White, .ground = Mint},
        .start = {-0.8f, -3.2f},
        .rooms =
            {
                {
                    .name = "Storeroom",
                    .doorX = -1.8f,
                    .slidingDoor = true,
                    .key = Vec2{2.1f, 2.5f},
                    .nurses = {{.status = Status::LookAround,
                                .at = {2.5f, -1.3f},
                                .facing = 90,
                                .looks = {90, 180, 270},
                                .pause = 1.4f,
                                .sight = {1.4f, 2.3f}}},
                    .thiefOutfit = Vec2{-2.1f, -1.5f},
                    .loot = {{"Chocolates", {-2.2f, 0.1f}}, {"Flowers", {0.4f, 2.9f}}, {"Teddy", {2.2f, 3.4f}}},
                    .furniture = {{Kind::Partition, {-0.6f, 0.6f}, 0, true, {3, 0.6f}},
                                  {Kind::Trolley, {0.9f, 1.5f}, 0},
                                  {Kind::Cabinet, {-2.7f, 2.6f}, 90},
                                  {Kind::Cabinet, {-2.7f, 1.7f}, 90},
                                  {Kind::Plant, {2.6f, 0.1f}},
                                  {Kind::Drip, {0.3f, -3.7f}, 0, false}},
                    .rug = Sky,
                },
                {
                    .name = "Ward B",
                    .doorX = 1.8f,
                    .key = Vec2{-2.3f, 3},
                    .nurses = {{.status = Status::Patrolling,
                                .at = {2.2f, -0.5f},
                                .facing = 270,
                                .points = {{-2.2f, -0.5f}, {2.2f, -0.5f}},
                                .pause = 1,
                                .sight = {1.4f, 2.2f}},
                               {.status = Status::Patrolling,
                                .at = {1.6f, 0.9f},
                                .facing = 0,
                                .points = {{1.6f, 2.3f}, {1.6f, 0.9f}},
                                .pause = 1.6f,
                                .sight = {1.2f, 1.6f}}},
                    .puddles = {{0.3f, 1.7f}},
                    .furniture = {{Kind::Bed, {2.45f, -2.6f}, -90},
                                  {Kind::Drip, {2.6f, -1.3f}, 0, false},
                                  {Kind::Bed, {-2.45f, 1}, 90},
                                  {Kind::Drip, {-2.6f, -0.2f}, 0, false},
                                  {Kind::Screen, {2.6f, 1.2f}, 90},
                                  {Kind::Plant, {-2.6f, -3.6f}},
                                  {Kind::Sign, {-0.4f, 1.3f}, 0, false}},
                    .rug = Peach,
                },
                {
                    .name = "Lobby",
                    .doorX = 0,
                    .slidingDoor = true,
                    .nurses = {{.status = Status::Sleeping, .at = {-1.6f, 2.75f}, .facing = 180, .sight = {1.6f, 2.2f}},
                               {.status = Status::Idle,
                                .at = {0, 2.7f},
                                .facing = 180,
                                .points = {{1.6f, 2.4f}, {1.6f, 0.2f}},
                                .pause = 1.2f,
                                .guard = true,
                                .sight = {1.7f, 2.2f}}},
                    .nurseOutfit = Vec2{2.3f, -0.6f},
                    .furniture = {{Kind::Desk, {-1.6f, 1.9f}, 0},
                                  {Kind::Chairs, {2.65f, 1.8f}, -90},
                                  {Kind::Chairs, {-2.65f, -1.9f}, 90},
                                  {Kind::Plant, {-2.6f, 3.65f}},
                                  {Kind::Plant, {2.65f, 3.65f}},
                                  {Kind::Plant, {2.65f, -3.6f}}},
                    .rug = Gold,
                },
            },
    };
}

}  // namespace content::hospital
