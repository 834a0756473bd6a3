#include "content/minigames/handledates/Parties.h"

#include "content/kit/people/Cast.h"

namespace content::dates {
namespace {

using namespace kit;
using namespace kit::palette;

}  // namespace

Party GardenParty() {
    static const Plan plan = [] {
        Plan room({9, 13}, {.floor = Wood, .wall = Peach, .wallTop = Cream, .ground = Mint});
        room.Surround(0, 0)
            .Lay(props::Rug({3, 2}, Mint), {-2.2f, 0, 3.2f})
            .Lay(props::RoundRug(1.3f, Pink), {2, 0, 2})
            .Block(props::Table({1.4f, 0.8f}, Wood), {-3.6f, 0, -3}, {0.9f, 1.5f}, 90)
            .Block(props::Sofa(Violet, 2.1f), {3.9f, 0, -1}, {0.9f, 2.1f}, -90)
            .Block(props::Plant(), {-4.1f, 0, 6}, {0.6f, 0.6f})
            .Block(props::Plant(Pink), {4.1f, 0, 6}, {0.6f, 0.6f})
            .Block(props::Balloons(), {-4, 0, 1.2f}, {0.5f, 0.5f})
            .Block(props::Balloons(), {4, 0, 3.5f}, {0.5f, 0.5f})
            .Block(props::Cabinet(1.6f, Gold), {0, 0, 6.2f}, {1.6f, 0.5f})
            .Put(props::Tree(), {-5.8f, 0, 2}, 0, 1.3f)
            .Put(props::Tree(), {5.8f, 0, -3}, 0, 1.2f)
            .Put(props::Tree(), {-5.7f, 0, -5})
            .Put(props::Tree(), {5.9f, 0, 5.5f});
        return room;
    }();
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
        .guests = {{.look = cast::Chad, .at = {-3, -1.2f}, .turned = -60},
                   {.look = cast::Bruno, .at = {3.9f, -1}, .turned = 90, .sitting = true}},
        .rose = {-1.6f, -2.4f},
    };
}

Party ClubNight() {
    static const Plan plan = [] {
        Plan room({10, 14},
                  {.floor = Violet, .flooring = Flooring::Tiles, .wall = Lilac, .wallTop = White, .ground = Night});
        room.Surround(0, 0)
            .Lay(props::Rug({4, 3}, Gold), {0, 0, 0.6f})
            .Block(props::Sofa(Pink, 2.1f), {-4.4f, 0, -2}, {0.9f, 2.1f}, 90)
            .Block(props::Sofa(Blue, 2.1f), {4.4f, 0, 2.5f}, {0.9f, 2.1f}, -90)
            .Block(props::RoundTable(Gold), {-3.9f, 0, 3.6f}, {0.9f, 0.9f})
            .Block(props::Cabinet(2.4f, Pink), {0, 0, 6.7f}, {2.4f, 0.5f})
            .Block(props::Plant(), {4.5f, 0, -6.3f}, {0.6f, 0.6f})
            .Block(props::Plant(Violet), {-4.5f, 0, 6.4f}, {0.6f, 0.6f})
            .Block(props::Balloons(), {4.5f, 0, 6.3f}, {0.5f, 0.5f})
            .Put(props::Tree(), {-6.5f, 0, 3}, 0, 1.3f)
            .Put(props::Tree(), {6.5f, 0, -2}, 0, 1.2f);
        return room;
    }();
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
                   {.look = cast::Granny, .at = {4.4f, 2.5f}, .turned = 90, .sitting = true}},
        .rose = {1.6f, -3},
        .disco = true,
    };
}

}  // namespace content::dates
