/*
 * Lists the people of the two queues as plain data, front of the queue first, each entry giving a
 * name, a look and a bio.
 */
#include "content/minigames/reallifetinder/Queues.h"

#include "content/kit/Palette.h"
#include "content/kit/people/Cast.h"

namespace content::reallifetinder {

using namespace kit;

// clang-format off
Queue SpeedDating() {
    // At most six entries: AddVariant places person i at Slots.at(i), which has six places and
    // throws for a seventh.
    return {{
        {"Chad, 29", cast::Chad, "Lifts. Talks about lifting. Then lifts again."},
        {"Mei, 27", cast::Mei, "Has screenshots of everything. EVERYTHING."},
        {"Eugene, 34", cast::Eugene, "Knows 400 digits of pi. Will recite them."},
        {"Roxy, 31", cast::Roxy, "Still has a key to her ex's flat. Just in case."},
        {"Reginald, 67", cast::Reginald, "Three yachts. One working knee."},
        {"Bruno, 41", cast::Bruno, "Fixes any leak. Leaves the seat up."},
    }};
}

Queue CostumeParty() {
    // Looks here start from a cast member and are changed through With and Wearing, apart from the
    // Officer's, which is used as it stands.
    return {{
        {"Captain Dave, 45", cast::Bruno.With(Hat::Pirate).With(Glasses::EyePatch), "Owns a parrot that does his talking."},
        {"Queen Tina, 33", cast::Tina.With(Hat::Crown), "Expects a bow. Gives out no tips."},
        {"Chef Luigi, 38", cast::Mike.With(Hat::Chef).Wearing(Outfit::LabCoat, palette::White), "Cooks like a dream. Sings like a kettle."},
        {"Cowgirl Lola, 26", cast::Lola.With(Hat::Cowboy), "Yee-haws at weddings. And funerals."},
        {"Officer Rick, 36", cast::Officer, "Reads you your rights on the first date."},
        {"Granny Rose, 82", cast::Granny.With(Hat::Crown), "Still dancing. Still winning."},
    }};
}
// clang-format on

}  // namespace content::reallifetinder
