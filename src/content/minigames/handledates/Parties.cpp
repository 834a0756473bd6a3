/*
 * Builds two party descriptions as plain data: a furnished room plan, the playboy's starting
 * point, the dates with their questions and answers, the guests and the place of the rose. Both
 * functions work alike: a static local plan is furnished on the first call and kept, and a fresh
 * Party is returned that points to it. Positions are floor coordinates with the room's centre at
 * zero, x across and z from the near wall at negative values to the far wall. People and furniture
 * are tied together by equal coordinates alone, so a seat and its sitter have to be moved
 * together.
 */
#include "content/minigames/handledates/Parties.h"

#include "content/kit/people/Cast.h"

namespace content::dates {
namespace {

using namespace kit;
using namespace kit::palette;

}  // namespace

// The plan is static because the returned Party holds a bare pointer to it: a plain local would be
// gone by the time the caller used it. The lists of dates and guests are built anew on each call,
// so a caller may change its own copy of those freely.
Party GardenParty() {
    static const Plan plan = [] {
        const Vec2 size{9, 13};
        Plan room(size, {.floor = Wood, .wall = Blush, .wallTop = Cream, .ground = Shade(Wood, 0.12f)});
        // The wall's line runs 0.15 outside the floor's edge: 13 / 2 + 0.15 gives 6.65 along z,
        // and 9 / 2 + 0.15 gives 4.65 along x.
        room.Backdrop(14, Peach, Blush).Wall({-4.65f, -6.65f}, {4.65f, -6.65f});
        // Flower boxes along the street side.
        for (int i = 0; i < 4; ++i) {
            // The four boxes stand at x -3.3, -1.1, 1.1 and 3.3, pink and gold in turn, and at z
            // -7.25 they are beyond the near wall at -6.65, outside the room.
            room.Put(props::Planter(i % 2 ? Gold : Pink), {-3.3f + 2.2f * float(i), 0, -7.25f});
        }
        // Lines for things that hang on walls, 0.05 inside the floor's edge so that they don't
        // sink into it: back is 6.45, west -4.45 and east 4.45. They follow the room's size,
        // unlike the furniture's own coordinates.
        const float back = size.y / 2 - 0.05f, west = -size.x / 2 + 0.05f, east = size.x / 2 - 0.05f;
        // The far wall: a bar on the right, tall windows, a heart over the middle table.
        room.Block(props::BarCounter(2.8f, Pink), {2.7f, 0, 5.95f}, {2.9f, 0.75f})
            .Put(props::Shelf(), {2.7f, 1.9f, back}, 0, 1.3f)
            .Put(props::Window(Pink), {-2.7f, 2.3f, back}, 0, 1.5f)
            .Put(props::Picture(props::Motif::Heart), {0.2f, 2.5f, back}, 0, 1.5f)
            .Put(props::Bunting(8.6f), {0, 4.1f, back - 0.05f});
        // The stools stand 0.8 to either side of the bar's centre at x 2.7, and in front of its
        // footprint, which starts at z 5.95 - 0.375 = 5.575.
        for (const float x : {1.9f, 3.5f}) room.Put(props::Stool(Mint), {x, 0, 5.3f});
        // Down the sides, windows and pictures.
        room.Put(props::Window(Violet), {west, 2.3f, 2.4f}, -90, 1.4f)
            .Put(props::Window(Violet), {east, 2.3f, -3.2f}, 90, 1.4f);
        room.Put(props::Picture(), {west, 2.4f, -0.4f}, -90, 1.2f)
            .Put(props::Picture(props::Motif::Star), {east, 2.4f, -0.2f}, 90, 1.2f);
        // Tables for two.
        for (const Vec2 table : {Vec2(-3.5f, -3.4f), Vec2(-3.5f, 0.6f), Vec2(0.2f, 4.5f)}) {
            // Vase and mug are placed relative to the table, so a new entry in the list brings its
            // own set. The chairs below are not, and have to be placed by hand.
            room.Block(props::RoundTable(), {table.x, 0, table.y}, {0.9f, 0.9f})
                .Put(props::Vase(Pink), {table.x, props::TableHeight, table.y})
                .Put(props::Mug(White), {table.x + 0.28f, props::TableHeight + 0.06f, table.y + 0.12f}, 200);
        }
        // The first two chairs stand 0.7 behind their tables and the other two 0.75 to either side
        // of the middle one. The sofa's footprint is written as it lies after the quarter turn:
        // 0.9 across and 2.1 along z.
        room.Put(props::Chair(Violet), {-3.5f, 0, -2.7f})
            .Put(props::Chair(Violet), {-3.5f, 0, 1.3f})
            .Put(props::Chair(Violet), {-0.55f, 0, 4.5f}, -90)
            .Put(props::Chair(Violet), {0.95f, 0, 4.5f}, 90)
            .Block(props::Sofa(Violet, 2.1f), {3.95f, 0, 0.2f}, {0.9f, 2.1f}, 90)
            .Lay(props::Rug({2.2f, 6.5f}, Mint), {0, 0, -2.9f})
            .Block(props::Plant(), {-4, 0, 6}, {0.6f, 0.6f}, 0, 1.3f)
            .Block(props::Plant(Pink), {3.9f, 0, -4.2f}, {0.6f, 0.6f}, 0, 1.3f)
            .Block(props::FloorLamp(), {-4.1f, 0, 3.6f}, {0.5f, 0.5f})
            .Block(props::Balloons(), {-1.6f, 0, 6}, {0.5f, 0.5f});
        return room;
    }();
    // Bruno sits at the very place and turn of the right-hand chair of the middle table, so the
    // two have to move together. Leaving out the disco field keeps its default of false.
    return {
        .name = "Garden party",
        .plan = &plan,
        .playboy = {0, -5},
        .dates = {{.look = cast::Roxy,
                   .at = {-2.3f, 3.4f},
                   .talk = {{"Were you just texting someone?", "Just the weather app. Forecast: you. ☀️",
                             "My other date. She says hi! 👋"},
                            {"Why do you smell like TWO perfumes?", "I hugged the perfume aisle. For you! 🌸",
                             "One's hers, one's yours. Fair's fair."},
                            {"Dance with me later?", "Every song!", "After her song."}}},
                  {.look = cast::Lola,
                   .at = {2.2f, 2.2f},
                   .talk = {{"Is that lipstick on your collar?!", "Ketchup! I'm a messy eater. 🍔",
                             "Depends. What colour is yours?"},
                            {"Who's the redhead glaring at us?", "My cousin. Very protective cousin. 😅",
                             "Her? Oh, she's my other date."},
                            {"Walk me home?", "Of course!", "Can't, I'm busy."}}}},
        // Every guest costs as much to draw as the rest of the room: two, where they are seen most.
        .guests = {{.look = cast::Bruno, .at = {0.95f, 4.5f}, .turned = 90, .sitting = true},
                   {.look = cast::Officer, .at = {3.7f, 6.35f}}},
        .rose = {-1.6f, -2.4f},
    };
}

// Works as GardenParty does, with a static plan behind the pointer and new lists on each call, but
// for a room of 10 by 14 with three dates. The near wall again runs 0.15 outside the floor, at z
// -7.15 and from x -5.15 to 5.15.
Party ClubNight() {
    static const Plan plan = [] {
        const Vec2 size{10, 14};
        constexpr Color Indigo = Color::Hex(0x3b3f9e);
        Plan room(size,
                  {.floor = Lilac, .flooring = Flooring::Tiles, .wall = Violet, .wallTop = Lilac, .ground = Night});
        room.Backdrop(14, Indigo, Violet).Wall({-5.15f, -7.15f}, {5.15f, -7.15f});
        // With this size the hanging lines come to 6.95 for the back and 4.95 to either side.
        const float back = size.y / 2 - 0.05f, west = -size.x / 2 + 0.05f, east = size.x / 2 - 0.05f;
        // The dance floor under the ball, the disc jockey and the bar along the far wall.
        room.Lay(props::DanceFloor({4.2f, 3.5f}), {0, 0, 0.6f})
            .Block(props::DjDesk(), {-2.2f, 0, 6.3f}, {1.7f, 0.7f})
            .Block(props::Speaker(), {-4.3f, 0, 6.4f}, {0.6f, 0.5f})
            .Block(props::BarCounter(3.2f, Pink), {3.1f, 0, 6.3f}, {3.3f, 0.75f})
            .Put(props::Shelf(), {3.1f, 1.9f, back}, 0, 1.4f)
            .Put(props::NeonHeart(0.9f), {-1.2f, 3, back})
            .Put(props::Picture(props::Motif::Star, Blue), {3.1f, 3.1f, back}, 0, 1.4f)
            .Put(props::Bunting(9.6f), {0, 4.6f, back - 0.05f});
        // Again 0.8 to either side of the bar's centre, here at x 3.1.
        for (const float x : {2.3f, 3.9f}) room.Put(props::Stool(Gold), {x, 0, 5.6f});
        // Booths down the sides, under night windows.
        room.Put(props::Window(Pink, true), {west, 2.4f, 3.8f}, -90, 1.4f)
            .Put(props::Window(Pink, true), {east, 2.4f, -3.6f}, 90, 1.4f);
        // Each sofa reaches from 4.0 to 4.9 away from the middle, just inside the floor's edge at
        // 5. Their footprints are given already turned.
        room.Put(props::Picture(props::Motif::Star, Pink), {west, 2.5f, 0.2f}, -90, 1.3f)
            .Put(props::Picture(props::Motif::Heart, Blue), {east, 2.5f, -0.6f}, 90, 1.3f)
            .Block(props::Sofa(Pink, 2.1f), {-4.45f, 0, -2}, {0.9f, 2.1f}, -90)
            .Block(props::RoundTable(Gold), {-3.8f, 0, -4.1f}, {0.9f, 0.9f})
            .Block(props::Sofa(Blue, 2.1f), {4.45f, 0, 2.5f}, {0.9f, 2.1f}, 90)
            .Block(props::RoundTable(Gold), {3.9f, 0, 4.3f}, {0.9f, 0.9f})
            .Block(props::RoundTable(Pink), {-3.9f, 0, 3.6f}, {0.9f, 0.9f})
            .Block(props::RoundTable(Blue), {4, 0, -3.6f}, {0.9f, 0.9f});
        // A drink or two on each table.
        for (const Vec2 table : {Vec2(-3.8f, -4.1f), Vec2(3.9f, 4.3f), Vec2(-3.9f, 3.6f), Vec2(4, -3.6f)}) {
            // The list repeats the centres of the four round tables placed above: move a table and
            // its entry here has to follow, or the mugs hang in the air. The two offsets lie on
            // opposite sides of the centre, so the mugs don't touch.
            room.Put(props::Mug(Mint), {table.x - 0.2f, props::TableHeight + 0.06f, table.y + 0.1f}, 30)
                .Put(props::Mug(Pink), {table.x + 0.18f, props::TableHeight + 0.06f, table.y - 0.14f}, 250);
        }
        room.Block(props::Plant(Violet), {-4.5f, 0, -6.5f}, {0.6f, 0.6f}, 0, 1.2f)
            .Block(props::FloorLamp(Pink), {-4.5f, 0, 5.3f}, {0.5f, 0.5f})
            .Block(props::Speaker(Violet), {0.2f, 0, 6.5f}, {0.6f, 0.5f}, 0, 0.8f);
        return room;
    }();
    // Granny shares the blue sofa's position and turn, and Dex stands at {0.3, 1}, within the
    // dance floor that spans x -2.1 to 2.1 and z -1.15 to 2.35. Moving either piece of furniture
    // means moving its guest.
    return {
        .name = "Club night",
        .plan = &plan,
        .playboy = {0, -5.5f},
        .dates = {{.look = cast::Mei,
                   .at = {-2.8f, -1},
                   .talk = {{"Didn't I see you with a blonde by the bar?", "That was my twin, Mike Junior. 👯",
                             "Yes! She's lovely, you'd like her."},
                            {"Why do you keep looking at the door?", "Fire safety. I'm a hero like that. 🚒",
                             "Waiting for date number three."},
                            {"Another drink?", "With you, always.", "Later, maybe."}}},
                  {.look = cast::Tina,
                   .at = {2.9f, 1.4f},
                   .talk = {{"You said eight o'clock. It's ten!", "I was picking the perfect song for us. 🎶",
                             "My other date ran long. Sorry!"},
                            {"Who keeps waving at you?", "My dentist. Very friendly dentist. 🦷",
                             "My girlfriend. The other one."},
                            {"Tell me I'm the only one.", "You're the only one!", "Define 'only'."}}},
                  {.look = cast::Lola,
                   .at = {-0.6f, 4.4f},
                   .talk = {{"Do you even remember my name?", "How could I forget… you? 😍",
                             "Linda! It's Linda, right?"},
                            {"My friends say you're a player.", "Only board games. I love Monopoly. 🎲",
                             "Your friends are very well informed."},
                            {"Call me tomorrow?", "First thing!", "If I'm free."}}}},
        .guests = {{.look = cast::Dex, .at = {0.3f, 1}, .turned = 20},
                   {.look = cast::Granny, .at = {4.45f, 2.5f}, .turned = 90, .sitting = true}},
        .rose = {1.6f, -3},
        .disco = true,
    };
}

}  // namespace content::dates
