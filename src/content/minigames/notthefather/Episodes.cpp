/*
 * Writes three paternity levels out as plain data: the people, the lines they speak before and
 * after the verdict, and where the bands sit on the two DNA strips. Each function returns a fresh
 * Episode on every call and keeps nothing. Values that are not named go in by position, so they
 * must follow the order in which Episode declares its fields.
 */
#include "content/minigames/notthefather/Episodes.h"

#include "content/kit/Palette.h"
#include "content/kit/people/Cast.h"

namespace content::notthefather {

using namespace kit;

// clang-format off
Episode GymBro() {
    // The flag is false, so the two band lists differ: the first bands sit at 0.06 and 0.1, the
    // second at 0.17 and 0.21.
    return {
        "Chad", cast::Tina, cast::Chad,
        {.skin = skin::Brown, .hair = Hair::Curly, .hairColor = hair::Black, .top = palette::Mint},
        false,
        "Chad! This baby has your biceps!", "Bro, babies don't even have biceps.",
        {"Then WHO is it?! 😭", "Ha! Pay up, Chad! 😎"},
        {"Not mine! Gym time! 💪", "WHAT?! I skipped leg day ONCE! 😱"},
        {0.06f, 0.17f, 0.25f, 0.41f, 0.52f, 0.66f, 0.74f, 0.9f},
        {0.1f, 0.21f, 0.35f, 0.47f, 0.59f, 0.7f, 0.83f, 0.95f}};
}

Episode Plumber() {
    // Here the flag is true and both band lists are identical. Flag and bands are separate data,
    // so change them together.
    return {
        "Bruno", cast::Roxy, cast::Bruno,
        {.skin = skin::Olive, .hair = Hair::Short, .hairColor = hair::Black, .nose = Nose::Round,
         .top = palette::Gold},
        true,
        "Bruno, he has your nose AND your wrench!", "I only came to fix the sink. Twice.",
        {"I told you! Nappies are on you! 🎉", "A lab error?! Look at that NOSE! 😡"},
        {"My little pipe-fitter... 😭", "Phew! Free as a drain! 🕺"},
        {0.08f, 0.16f, 0.31f, 0.44f, 0.5f, 0.63f, 0.78f, 0.88f},
        {0.08f, 0.16f, 0.31f, 0.44f, 0.5f, 0.63f, 0.78f, 0.88f}};
}

Episode Lord() {
    return {
        "Reginald", cast::Lola, cast::Reginald,
        {.skin = skin::Fair, .hair = Hair::Quiff, .hairColor = hair::Ginger, .eyes = Color::Hex(0x2fae5f),
         .top = palette::Sky},
        false,
        "Reggie, this is the heir to your yacht!", "One has never met this small person.",
        {"No yacht?! Not even a small one? 😭", "Yacht keys, please! 😎"},
        {"Splendid! Tea, anyone? 🎩", "Good heavens! My yacht! 😱"},
        {0.05f, 0.14f, 0.29f, 0.37f, 0.55f, 0.61f, 0.8f, 0.93f},
        {0.11f, 0.23f, 0.33f, 0.46f, 0.51f, 0.72f, 0.86f, 0.96f}};
}
// clang-format on

}  // namespace content::notthefather
