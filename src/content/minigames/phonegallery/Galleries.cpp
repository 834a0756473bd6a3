/*
 * Holds the content of the two phone gallery levels as plain data: people, room, photos and spoken
 * lines. The level builder lays the photos out row by row in the order listed, so the order here
 * is the order on screen.
 */
#include "content/minigames/phonegallery/Galleries.h"

namespace content::phonegallery {

using namespace kit::palette;

// Nine photos in three columns make three full rows, three of the photos guilty. At this column
// count a fourth row wouldn't fit: three rows take 880 of the 890 units under the phone's header.
Gallery MikesGallery() {
    return {
        .phone = "Mike's Photos",
        .owner = kit::cast::Mike,
        .partner = kit::cast::Tina,
        .room = kit::Mood::Peach,
        .columns = 3,
        .photos = {{{"🐶"}, "Biscuit!", Sky},
                   {{"👔", "💋"}, "My collar", Peach, true},
                   {{"🍕"}, "Pizza night", Gold},
                   {{"🎂"}, "Granny's 80th", Lilac, false, &kit::cast::Granny},
                   {{"⚽"}, "Game day", Mint},
                   {{"🕯️"}, "Date w/ Roxy", Pink, true, &kit::cast::Roxy},
                   {{"🌅"}, "Sunset", Peach},
                   {{"💌"}, "\"Miss you!\"", Lilac, true},
                   {{"🐱"}, "Mom's cat", Mint}},
        .demand = "Mike. Your phone. Show me your photos. 🤨",
        .hurry = "Tick tock, Mike! ⏰",
        .won = "Aww, Biscuit! So cute! 😍",
        .ownerWon = "Just me and my dog! 😇",
        .lost = "Who is ROXY?! 😡",
        .ownerLost = "She's... my cousin? 😰",
    };
}

// Twelve photos in four columns, four of them guilty. A face doesn't imply guilt: Granny has one
// and is harmless, while "For you" is guilty without one.
Gallery TinasGallery() {
    return {
        .phone = "Tina's Photos",
        .owner = kit::cast::Tina,
        .partner = kit::cast::Chad,
        .room = kit::Mood::Lilac,
        .columns = 4,
        .photos = {{{"🧘"}, "Yoga", Mint},
                   {{"🥞"}, "Brunch", Gold},
                   {{"🍷"}, "Reggie ❤️", Pink, true, &kit::cast::Reginald},
                   {{"🏖️"}, "Beach", Sky},
                   {{"🌹", "💌"}, "\"For you\"", Lilac, true},
                   {{"👠"}, "Shoes!", Peach},
                   {{"🐱"}, "Kitty", Mint},
                   {{"🕯️"}, "Bruno ❤️", Pink, true, &kit::cast::Bruno},
                   {{"🌅"}, "Sunset", Peach},
                   {{"📝", "💕"}, "\"Call me!\"", Sky, true},
                   {{"👵"}, "Granny", Lilac, false, &kit::cast::Granny},
                   {{"🧁"}, "Cupcakes", Gold}},
        .demand = "Babe, show me your vacation pics! 📸",
        .hurry = "What's taking so long? 🤨",
        .won = "Cupcakes! So wholesome! 🥰",
        .ownerWon = "That's me, wholesome! 😇",
        .lost = "Who is BRUNO?! 😡",
        .ownerLost = "My... yoga teacher? 😅",
    };
}

}  // namespace content::phonegallery
