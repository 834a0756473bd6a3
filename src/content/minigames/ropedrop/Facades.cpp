#include "content/minigames/ropedrop/Facades.h"

#include "content/kit/people/Cast.h"

namespace content::ropedrop {

// Chad leaves Tina's by the bedroom window as her husband comes up the stairs: in his pyjamas, on her bedsheets,
// past the neighbours' washing and down to the one balcony where somebody is out.
Facade Tenement() {
    // Pink pyjama bottoms under a white vest.
    kit::Look chad = kit::cast::Chad.With(kit::Hat::None).Wearing(kit::Outfit::TShirt, kit::palette::White);
    chad.bottom = Color::Hex(0xff9ec4);
    using enum Fixture;
    return {
        .name = "Tenement",
        .floors = 8,
        .climber = chad,
        .neighbour = kit::cast::Granny,
        .wall = Color::Hex(0xffc9b0),
        .trim = kit::palette::Cream,
        .accent = kit::palette::Mint,
        .startFeet = 236,
        .balcony = 70,
        .hazards = {{FlowerBox, 222}, {AirConditioner, 162}, {Awning, 124}, {FlowerBox, 102}},
        .washing = {{CollisionTypes::Pants, 202}, {CollisionTypes::Shirt, 148}},
        .coins = {{212, 10}, {182, 13}, {174, 11}, {140, 12}, {90, 10}, {82, 13}},
    };
}

}  // namespace content::ropedrop
