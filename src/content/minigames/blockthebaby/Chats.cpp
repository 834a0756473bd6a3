/*
 * Holds the texts and casts of the three levels as plain data, one function for each phone. Every
 * call builds a fresh Chat, filled by position in the order of its fields: phone name, guardian,
 * owner, room, intro, win and loss lines, then the texters. A texter in turn is a name, a look,
 * two tries and a sign-off.
 */
#include "content/minigames/blockthebaby/Chats.h"

#include "content/kit/people/Cast.h"

namespace content::blockthebaby {

using namespace kit;

// clang-format off
Chat MikesPhone() {
    // The guardian comes before the owner: Tina watches over Mike's phone. Swapping the two would
    // still compile, as both are a Look. The texters fill an array of seven, so an eighth would
    // not compile, while a missing one would leave a blank row.
    return {"Mike's phone", cast::Tina, cast::Mike, Mood::Peach,
        "Who keeps calling Mike \"baby\"?! 😤", "Mike's phone is safe! 🛡️", "The babies got through! 😱",
        {{{"Lola", cast::Lola, "Hi baby! Miss my lasagna? 🍝", "The lasagna misses YOU 😢", "Lola went to sulk 💤"},
          {"Roxy", cast::Roxy, "Baby, you left your socks 🧦", "I'm knitting them a hat 🧶", "Roxy is knitting 🧶"},
          {"Mei", cast::Mei, "Baby, it's your gym buddy 💪", "Gym says you never came 🤨", "Mei is at the gym 🏋️"},
          {"Nurse Jo", cast::Nurse, "Baby, my cat misses you 🐱", "She sat on your photo 😾", "Jo is feeding the cat 🐈"},
          {"Granny Rose", cast::Granny, "Baby! Your old flame here 🔥", "I knitted you a sweater! 🧶", "Granny fell asleep 😴"},
          {"Luigi", cast::Mike.With(Hat::Chef).Wearing(Outfit::LabCoat, palette::White), "Baby, your pizza is ready 🍕",
           "Extra cheese, extra love 🧀", "Luigi closed up 🌙"},
          {"Dora", cast::Mei.With(Hair::Ponytail, hair::Pink).With(Glasses::None), "Baby, meet my new hamster 🐹",
           "I named him Mike too 🐹", "Dora is at the vet 🐹"}}}};
}

Chat TinasPhone() {
    // The couple of the first level with the roles exchanged. Captain Dave borrows Bruno's look
    // with a pirate hat and an eye patch, which keeps the two apart in the same chat.
    return {"Tina's phone", cast::Mike, cast::Tina, Mood::Mint,
        "Since when do they call Tina \"baby\"?! 😠", "Tina's phone is safe! 🛡️", "The babies got through! 😱",
        {{{"Chad", cast::Chad, "Baby, come watch me lift 🏋️", "I'm lifting a sofa now 💪", "Chad pulled a muscle 🤕"},
          {"Dex", cast::Dex, "Baby, I got you shades 😎", "I can't see without them 🕶️", "Dex walked into a door 🚪"},
          {"Bruno", cast::Bruno, "Baby, I fixed your sink 🔧", "I'll fix it a third time 💧", "Bruno is under a sink 🔧"},
          {"Eugene", cast::Eugene, "Baby, we're a 98% match 🤓", "Make that 97%. Rude 📉", "Eugene is recalculating 🧮"},
          {"Officer Rick", cast::Officer, "Baby, you stole my heart 🚓", "Answer me, or siren time 🚨", "Rick is on patrol 🚔"},
          {"Captain Dave", cast::Bruno.With(Hat::Pirate).With(Glasses::EyePatch), "Ahoy baby! Sail with me? ⛵",
           "The parrot says yes 🦜", "Dave is lost at sea 🌊"},
          {"Reggie", cast::Reginald, "Baby, I bought you a pony 🐴", "Fine, TWO ponies 🐴🐴", "Reggie is pony shopping 🐎"}}}};
}

Chat ReginaldsPhone() {
    // Reginald owns the phone here, after texting as Reggie in Tina's chat. Names are free text
    // beside the look, so one person can appear under either name, and the emoji are part of the
    // strings, which need a UTF-8 source.
    return {"Reggie's phone", cast::Granny, cast::Reginald, Mood::Lilac,
        "Reginald! Who is texting you \"baby\"?! 👵", "Reggie's phone is safe! 🛡️", "The babies got through! 😱",
        {{{"Lola", cast::Lola, "Baby, is the yacht lonely? ⛵", "I can steer! Probably 🚢", "Lola sank a canoe 🛶"},
          {"Mei", cast::Mei, "Baby, bingo tonight? 🎱", "I saved you a seat. Two 🪑", "Mei won at bingo 🎉"},
          {"Roxy", cast::Roxy, "Baby, I love your top hat 🎩", "Can I borrow it? Forever? 🎩", "Roxy is hat shopping 🛍️"},
          {"Dora", cast::Mei.With(Hair::Ponytail, hair::Pink).With(Glasses::None), "Baby, your monocle fell 🧐", "I kept it. It's cute 😊", "Dora is polishing it ✨"},
          {"Nurse Jo", cast::Nurse, "Baby, take your vitamins 💊", "The orange ones! 🍊", "Jo is on a break ☕"},
          {"Dr. Ada", cast::Doctor.With(Hair::Bun, hair::Grey).With(Whiskers::None), "Baby, your knees called 🦵",
           "They want a dance 💃", "Dr. Ada is in surgery 🩺"},
          {"Lady Pip", cast::Lola.With(Hat::Crown).With(Hair::Curly, hair::Grey), "Baby, tea at the castle? 🫖",
           "The butler insists 🎩", "Lady Pip is at the opera 🎭"}}}};
}
// clang-format on

}  // namespace content::blockthebaby
