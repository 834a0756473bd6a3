/*
 * Describes three houses as data: each function builds its room once into a static Plan and
 * returns a new Heist that points to it. Ground positions are pairs of x and z around the room's
 * centre, with the thief starting at the low z end and the door in the wall at high z.
 * StealthMaster.cpp turns each Heist into a level and works out the far wall from the plan's size,
 * so patrols, coins and pickups have to fit the room given here.
 */
#include "content/minigames/stealthmaster/Heists.h"

namespace content::stealth {
namespace {

using namespace kit;
using namespace kit::palette;

}  // namespace

Heist Lounge() {
    // The lambda runs on the first call only, and later calls reuse the same room. Being static,
    // it outlives the returned Heist, which keeps just its address.
    static const Plan plan = [] {
        Plan room({6, 9}, {.floor = Wood, .wall = Blush, .wallTop = Cream, .ground = Mint});
        // The 1.6 is repeated as doorX below. The door, its mat and the exit point are placed by
        // doorX, so the two numbers have to change together.
        room.Surround(1.6f)
            .Lay(props::Rug({2.6f, 1.8f}, Mint), {0, 0, -2.4f})
            .Lay(props::RoundRug(1.1f, Lilac), {-0.6f, 0, 2.6f})
            .Block(props::Sofa(Violet, 2), {-1.7f, 0, -3.9f}, {2.1f, 0.9f}, 0)
            .Block(props::Plant(), {2.6f, 0, -4.1f}, {0.6f, 0.6f})
            .Block(props::Bookcase(), {-2.75f, 0, 0.9f}, {0.5f, 1.2f}, 90)
            .Block(props::Table({1.1f, 0.7f}), {1.8f, 0, 2.1f}, {1.1f, 0.7f})
            .Block(props::Plant(Pink), {-2.6f, 0, 4.1f}, {0.6f, 0.6f})
            .Block(props::Armchair(), {2.6f, 0, -1.6f}, {0.8f, 0.8f}, 90)
            .Put(props::Tree(), {-4.3f, 0, 3.5f})
            .Put(props::Tree(), {4.3f, 0, -2}, 0, 1.2f)
            .Put(props::Tree(), {-4.4f, 0, -3.2f}, 0, 0.9f)
            .Put(props::Tree(), {4.2f, 0, 5.2f});
        return room;
    }();
    // The officer walks between x -2.2 and 2.2 at z 0.1. The thief starts at z -3.6 and the key
    // lies at z 3.4, so his line has to be crossed.
    return {
        .name = "Lounge",
        .plan = &plan,
        .thief = {0.4f, -3.6f},
        .key = {-2.1f, 3.4f},
        .doorX = 1.6f,
        .police = {{.points = {{-2.2f, 0.1f}, {2.2f, 0.1f}}}},
        .coins = {{0.4f, -1.6f}, {-1.3f, 1.7f}, {-2.2f, 2.3f}},
        .disguise = {1.6f, -3},
        .eye = {0, 12.5f, -7.6f},
        .at = {0, 0, 0.35f},
        .fieldOfView = 48,
    };
}

Heist Gallery() {
    static const Plan plan = [] {
        Plan room({7, 10}, {.floor = Color::Hex(0x6cc4e6),
                            .flooring = Flooring::Tiles,
                            .wall = Color::Hex(0xb7a3ff),
                            .wallTop = Cream,
                            .ground = Mint});
        // The inner wall runs from x -3.5 to 0.6 in a room that ends at x 3.5, leaving a gap 2.9
        // wide on the right. The key lies behind it on the left, which forces a detour.
        room.Surround(2.2f)
            .Wall({-3.5f, 0.6f}, {0.6f, 0.6f})
            .Lay(props::Rug({1.6f, 4.4f}, Pink), {2.1f, 0, -2.2f})
            .Block(props::Cabinet(1.2f, Gold), {-0.4f, 0, -4.7f}, {1.2f, 0.5f})
            .Block(props::Plant(), {-3.1f, 0, -0.2f}, {0.6f, 0.6f})
            .Block(props::Bookcase(Lilac), {-2.2f, 0, 4.75f}, {1.2f, 0.5f})
            .Block(props::Plant(Violet), {-3.1f, 0, 1.15f}, {0.6f, 0.6f})
            .Block(props::Armchair(Mint), {3.1f, 0, -4.5f}, {0.8f, 0.8f}, -30)
            .Put(props::Tree(), {-4.7f, 0, 2.5f})
            .Put(props::Tree(), {4.8f, 0, -3}, 0, 1.2f)
            .Put(props::Tree(), {-4.8f, 0, -3.8f}, 0, 0.9f)
            .Put(props::Tree(), {4.7f, 0, 4.5f});
        return room;
    }();
    // The second officer paces along z at x -0.4, between the key at x -2.8 and the door at x 2.2.
    return {
        .name = "Gallery",
        .plan = &plan,
        .thief = {-2.6f, -4.1f},
        .key = {-2.8f, 3.9f},
        .doorX = 2.2f,
        .police = {{.points = {{-2.6f, -1.5f}, {2.6f, -1.5f}}},
                   {.points = {{-0.4f, 1.5f}, {-0.4f, 4.4f}}, .speed = 1.2f}},
        .coins = {{-2.6f, -2.6f}, {2.1f, 0.2f}, {0.8f, 3.9f}},
        .disguise = {-0.9f, -3.6f},
        .eye = {0, 13.5f, -8.4f},
        .at = {0, 0, 0.3f},
        .fieldOfView = 50,
    };
}

Heist Mansion() {
    static const Plan plan = [] {
        Plan room({8, 12}, {.floor = Color::Hex(0xb49be8),
                            .flooring = Flooring::Carpet,
                            .wall = Color::Hex(0xffb99a),
                            .wallTop = Cream});
        // The two inner walls leave their gaps on opposite sides, x 1.4 to 4 and then x -4 to
        // -1.4, so the way to the door zigzags through the rooms.
        room.Surround(-2.4f)
            .Wall({-4, -1.6f}, {1.4f, -1.6f})
            .Wall({-1.4f, 2.6f}, {4, 2.6f})
            .Lay(props::Rug({2.8f, 1.6f}, Sky), {-1.2f, 0, -4.6f})
            .Lay(props::RoundRug(1.2f, Gold), {0.4f, 0, 0.6f})
            .Block(props::Bed(Pink), {3, 0, 5.4f}, {1.5f, 2.1f}, 180)
            .Block(props::Sofa(Blue, 2), {-2.6f, 0, -5.5f}, {2.1f, 0.9f})
            .Block(props::Plant(), {3.55f, 0, -1.2f}, {0.6f, 0.6f})
            .Block(props::Wardrobe(), {-3.6f, 0, 0.5f}, {0.7f, 1.3f}, 90)
            .Block(props::Table({1, 0.7f}, Wood), {0.4f, 0, 5.4f}, {1, 0.7f})
            .Block(props::Plant(Pink), {-3.55f, 0, 5.6f}, {0.6f, 0.6f})
            .Block(props::Cabinet(0.9f, Violet), {3.5f, 0, -5.7f}, {0.9f, 0.5f}, 180)
            .Put(props::Tree(), {-5.3f, 0, 3.5f}, 0, 1.2f)
            .Put(props::Tree(), {5.2f, 0, -3}, 0, 1.3f)
            .Put(props::Tree(), {-5.3f, 0, -4.2f})
            .Put(props::Tree(), {5.3f, 0, 5.5f});
        return room;
    }();
    // The last patrol starts at its second point, (3.2, 4.3), and direction -1 sends it towards
    // the first, (-0.8, 4.3).
    return {
        .name = "Mansion",
        .plan = &plan,
        .thief = {2.8f, -5.3f},
        .key = {3.3f, 1.4f},
        .doorX = -2.4f,
        .police = {{.points = {{-3, -3.4f}, {3, -3.4f}}, .speed = 1.2f},
                   {.points = {{2.6f, 0}, {-2.6f, 0}, {-2.6f, 1.6f}}, .speed = 1.1f},
                   {.points = {{-0.8f, 4.3f}, {3.2f, 4.3f}}, .start = 1, .direction = -1}},
        .coins = {{2.8f, -2.4f}, {1.5f, 1.6f}, {-2.8f, 3.5f}},
        .disguise = {1.6f, -5.2f},
        .eye = {0, 16, -10},
        .at = {0, 0, 0.25f},
        .fieldOfView = 50,
    };
}

}  // namespace content::stealth
