/*
 * Holds the scripts of the two suspects as plain data, each with five answers in the order of
 * Readings, followed by the gloat and then the sob.
 */
#include "content/minigames/liedetector/Suspects.h"

#include "content/kit/people/Cast.h"

namespace content::liedetector {

using namespace kit;

Suspect Husband() {
    return {"Mike",
            cast::Mike,
            {"I was at the office. Working. Very late.", "I love you. That's the truth. 🥺",
             "Fine. I ate your birthday cake. All of it.", "Lola? Never heard of her. Who's Lola?",
             "That lipstick? It's ketchup. Posh ketchup."},
            "Told you! Innocent! 😎",
            "It was only ONE dinner! 😭"};
}

// The third answer is a confession here too, to suit the third reading, Green; reordering lines
// would break that match.
Suspect GymBro() {
    return {"Chad",
            cast::Chad,
            {"Bro, I was at the gym. All night.", "I have never, ever skipped leg day.",
             "Okay, I drank your protein shake.", "Lola? She's just my spotter. Bro.",
             "These scratches? From lifting. Heavy stuff."},
            "Gains AND freedom! 💪",
            "Bro... not cool... 😭"};
}

}  // namespace content::liedetector
