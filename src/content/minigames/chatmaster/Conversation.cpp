#include "content/minigames/chatmaster/Conversation.h"

namespace content::chatmaster {
namespace {

using rules::TextContext;

/// Where the chat ends and he is caught.
TextContext Caught(std::string message) {
    return {.Message = std::move(message), .LastMessage = true};
}

/// Where she wants proof: the picture he sends decides.
TextContext WantsProof(std::string message) {
    return {.Message = std::move(message)};
}

/// Her message, then what a lie and what the truth lead to.
TextContext Says(std::string message, std::string lie, TextContext afterLie, std::string truth,
                 TextContext afterTruth) {
    TextContext node{.Message = std::move(message)};
    node.Lie = rules::Lie{{std::move(lie), std::make_shared<const TextContext>(std::move(afterLie))}};
    node.Truth = rules::Truth{{std::move(truth), std::make_shared<const TextContext>(std::move(afterTruth))}};
    return node;
}

}  // namespace

// Every exchange has a way out and a way in. A lie that holds together earns a request for proof; a confession, or a
// lie she can see through, ends it.
// clang-format off
rules::ConversationData MidnightTexts() {
    return {{Says("Babe, where are you?? It's midnight 😤",
        "In bed, obviously. Sooo sleepy 😴",
        Says("In bed? You just posted a video from a karaoke bar 🎤",
            "That's my twin brother. He sings.",
            Says("You don't have a twin, Mike.",
                "He's shy. He hides from cameras 🙈",
                WantsProof("Hmm. Then send me a pic of you in bed. NOW 📸"),
                "Fine, it's me. I sing like an angel 🎶",
                Caught("Sing to your next girlfriend then. Bye 👋")),
            "Ok fine, it's karaoke with the boys",
            Says("Just the boys? Or is Lola from work there too? 👀",
                "Lola? Never heard of her 😅",
                Caught("She tagged you in 14 photos. We're done 🙃"),
                "She's there, but we're only friends!",
                WantsProof("Only friends. Sure. Prove it, send a pic 📸"))),
        "Out with the boys, home soon!",
        Says("Which boys? Chad is at my place fixing the sink 🤨",
            "The other boys. From book club 📚",
            Says("Book club. At midnight. Which book?",
                "A really long one. About peace 🕊️",
                WantsProof("Send me a pic of this book club. Right now 📸"),
                "Ok, no book. It's a pool party 🏊",
                Caught("A POOL PARTY?! Your bags are on the porch 🧳")),
            "New boys... and a girl called Lola",
            Says("LOLA?! 😡 Lola from your office?",
                "No, Lola the parrot! Chad's parrot 🦜",
                WantsProof("Chad has a parrot? Send a pic. With the parrot 📸"),
                "Yes, that Lola. We're only dancing!",
                Caught("Then dance your way out of my life 💃👋"))))}};
}
// clang-format on

}  // namespace content::chatmaster
