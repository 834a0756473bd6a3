/*
 * Spells out three episodes as plain data: a mother, a baby, the baby's traits, and candidates who
 * each have a plea and three clues. Each call builds a fresh Episode. Whether a clue fits is a
 * flag typed beside its text and nothing here compares the two, so a reworded trait or clue needs
 * its flag checked by hand. In each script exactly one candidate has three true flags.
 */
#include "content/minigames/idfather/Episodes.h"

#include "content/kit/Palette.h"
#include "content/kit/people/Cast.h"

namespace content::idfather {

using namespace kit;

// clang-format off
Episode GingerBaby() {
    // Chad matches no trait, Mike one and Eugene all three. The baby takes its eyes from Eugene's
    // cast entry, so editing him changes the baby too.
    return {
        cast::Tina,
        {.hair = Hair::Quiff, .hairColor = hair::Ginger, .eyes = cast::Eugene.eyes, .top = palette::Sky, .bigEars = true},
        {"🥕 Ginger", "👂 Big ears", "🧀 Cheese fan"},
        {{"Chad", cast::Chad, "Bro, I was at the gym. All year.",
          {{{"🌟 Blond, and proud", false}, {"🐭 Skips ear day", false}, {"🥦 Only eats broccoli", false}}}},
         {"Mike", cast::Mike.With(Hair::Quiff, hair::Ginger), "I only came to fix the Wi-Fi!",
          {{{"🥕 Ginger since birth", true}, {"🐭 Teeny tiny ears", false}, {"🤢 Faints near cheese", false}}}},
         {"Eugene", cast::Eugene, "Statistically, it could be anyone.",
          {{{"🥕 Ginger to the bone", true}, {"👂 Ears pick up radio", true}, {"🧀 Cheese in pockets", true}}}}}};
}

Episode LoudBaby() {
    // Dex misses only the second trait and Officer Rick only the third. Turning either of those
    // flags true would give the baby two fathers, as Bruno already has all three.
    return {
        cast::Roxy,
        {.skin = skin::Olive, .hair = Hair::Curly, .hairColor = hair::Black, .nose = Nose::Round, .top = palette::Gold},
        {"🖤 Dark hair", "💤 Snores", "🍕 Pizza fan"},
        {{"Dex", cast::Dex, "Never seen her. Hi, Roxy.",
          {{{"🖤 Dark, dreamy hair", true}, {"🤫 Sleeps like a ninja", false}, {"🍕 Pizza for breakfast", true}}}},
         {"Reginald", cast::Reginald, "I was on my yacht. The other one.",
          {{{"👴 Was blond, once", false}, {"💤 Snores in Latin", true}, {"🦞 Lobster or nothing", false}}}},
         {"Bruno", cast::Bruno, "It was a very long plumbing job.",
          {{{"🖤 Dark hair all over", true}, {"💤 Snores like a drill", true}, {"🍕 Is 40% pizza", true}}}},
         {"Officer Rick", cast::Officer, "I have the right to remain silent!",
          {{{"🖤 Regulation dark hair", true}, {"💤 Snores on duty", true}, {"🍩 Arrested a pizza", false}}}}}};
}

Episode RoyalBaby() {
    // Captain Dave fails on the third clue alone and Chef Luigi on the first alone, which leaves
    // King Reggie.
    return {
        cast::Lola,
        {.skin = skin::Fair, .hairColor = hair::Blond, .eyes = cast::Lola.eyes, .nose = Nose::Long, .hat = Hat::Crown,
         .top = palette::Violet},
        {"👃 Long nose", "👑 Bossy", "🐴 Pony fan"},
        {{"Captain Dave", cast::Bruno.With(Hat::Pirate).With(Glasses::EyePatch).With(Nose::Long), "Arr, I were at sea!",
          {{{"👃 Nose like a plank", true}, {"👑 Bosses a parrot", true}, {"🤢 Seasick on ponies", false}}}},
         {"Chef Luigi", cast::Mike.With(Hat::Chef).Wearing(Outfit::LabCoat, palette::White), "I only delivered the soup.",
          {{{"🥔 Nose like a potato", false}, {"👑 Yells at onions", true}, {"🐴 Bakes for ponies", true}}}},
         {"King Reggie", cast::Reginald.With(Hat::Crown), "One does not recall.",
          {{{"👃 Nose arrives first", true}, {"👑 Bosses a country", true}, {"🐴 Knighted his pony", true}}}}}};
}
// clang-format on

}  // namespace content::idfather
