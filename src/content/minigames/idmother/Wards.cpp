/*
 * Holds the scripts of two wards as plain data: a dad and three pairs, each with a baby, two clues
 * and two claimants. The mother is marked by hand with a flag, so looks, clues and flags have to
 * be changed together. In every pair exactly one claimant is flagged.
 */
#include "content/minigames/idmother/Wards.h"

#include "content/kit/Palette.h"
#include "content/kit/people/Cast.h"

namespace content::idmother {

using namespace kit;

// clang-format off
Ward MixedUpWard() {
    // Shared base looks. With and Wearing are called on constants, so each claimant below gets a
    // varied copy and the base stays as it is.
    const Look ginger = cast::Roxy.With(Hair::Long, hair::Ginger);
    const Look curly = cast::Tina.With(Hair::Curly, hair::Black);
    // The mothers stand left, right, right. Bo's two women share the `curly` look and differ only
    // in the round glasses, so the second clue decides. For Dot it is the bakery clue, shown by a
    // chef's hat against a cowboy hat.
    return {
        cast::Mike,
        {{"Baby Pip", {.skin = skin::Tan, .hair = Hair::Quiff, .hairColor = hair::Ginger, .top = palette::Mint},
          {"🥕 Ginger, just like Pip", "🎀 Never says no to pink"},
          {ginger.Wearing(Outfit::Dress, palette::Pink), "Pip! Mummy's here! 🥰", true},
          {cast::Lola, "I've always wanted one. This one's fine.", false}},
         {"Baby Bo", {.skin = skin::Brown, .hair = Hair::Curly, .hairColor = hair::Black, .top = palette::Gold},
          {"🖤 Curls, same as Bo", "👓 Blind without her glasses"},
          {curly, "Is that my baby or a loaf of bread?", false},
          {curly.With(Glasses::Round), "Hands off! He has my nose!", true}},
         {"Baby Dot", {.skin = skin::Fair, .hair = Hair::Bob, .hairColor = hair::Blond, .top = palette::Sky},
          {"🧁 Mum runs a bakery", "🌼 Blonde, like little Dot"},
          {cast::Mei.With(Hair::Bob, hair::Blond).With(Hat::Cowboy), "I came for the free nappies.", false},
          {cast::Lola.With(Hair::Bob).With(Hat::Chef), "Dot smells of cupcakes. Mine!", true}}}};
}

Ward RoyalWard() {
    // Both of Duke's claimants start from this look, and the nurse's cap in place of the crown is
    // what gives the wrong one away.
    const Look queen = cast::Granny.With(Hat::Crown);
    // The mothers stand left, left, right. Pip's pair differs only in the crown and Bo's only in
    // the eye patch.
    return {
        cast::Reginald.With(Hat::Crown),
        {{"Prince Pip", {.skin = skin::Fair, .hair = Hair::Quiff, .hairColor = hair::Blond, .hat = Hat::Crown,
                         .top = palette::Violet},
          {"👑 Never takes off her crown", "🌼 Blonde as a royal pudding"},
          {cast::Lola.With(Hat::Crown), "Bow, peasants. That's my prince.", true},
          {cast::Lola, "My crown is... at the dry cleaner's.", false}},
         {"Princess Bo", {.skin = skin::Brown, .hair = Hair::Bun, .hairColor = hair::Black, .hat = Hat::Crown,
                          .top = palette::Pink},
          {"👑 Crowned, obviously", "🦢 Lost an eye to a swan"},
          {cast::Tina.With(Hat::Crown).With(Glasses::EyePatch), "The swan had it coming.", true},
          {cast::Tina.With(Hat::Crown), "I also have a crown! From a cracker!", false}},
         {"Baby Duke", {.skin = skin::Fair, .hair = Hair::Curly, .hairColor = hair::Grey, .top = palette::Gold},
          {"👵 Grey curls, family trait", "👑 A crown for bedtime too"},
          {queen.With(Hat::Nurse), "I'm just the nurse. Totally.", false},
          {queen, "One would like one's duke back.", true}}}};
}
// clang-format on

}  // namespace content::idmother
