/*
 * Describes two flats as data for the sneaking-out game, with a few small meshes for the mess on
 * the floor. Each function builds its floor plan once, in a static, and returns a Night that
 * points to it along with the couple, the walking route, the bed and the door. Several positions
 * are written twice, once in the plan and once in the Night, and the two must agree. Floor points
 * are (x, z) with the origin in the middle of the room.
 */
#include "content/minigames/onenightescaper/Nights.h"

#include "content/kit/people/Cast.h"
#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"

namespace content::escaper {
namespace {

using namespace kit;
using namespace kit::palette;

/// The blue of a room with the light off.
constexpr Color NightFloor = Color::Hex(0x6d74d6), NightWall = Color::Hex(0x4a55c4);
constexpr Color NightCarpet = Color::Hex(0x5b62c9), Lawn = Color::Hex(0x2e3f8f);

/// Yesterday's clothes, dropped on the way in.
MeshPtr ClothesPile(Color shirt, Color jeans) {
    // The jeans reach up to 0.1 and the shirt starts at 0.09, so the layers overlap and show no
    // gap. The third box is a trouser leg sticking out to the side.
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.05f, 0}, {0, 20, 0}}, {0.7f, 0.1f, 0.45f}, jeans, 0.05f)
        .Box({{0.08f, 0.13f, 0.05f}, {0, -25, 6}}, {0.55f, 0.08f, 0.5f}, shirt, 0.04f)
        .Box({{-0.35f, 0.03f, 0.25f}, {0, 40, 0}}, {0.5f, 0.06f, 0.14f}, jeans, 0.03f)
        .Build();
}

/// A pair of heels, kicked off.
MeshPtr Heels(Color color) {
    // The two shoes mirror each other: 0.18 apart, turned 15 degrees in opposite directions, and
    // one 0.08 ahead of the other so they look dropped.
    MeshBuilder mesh;
    mesh.Detail(2);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 at{side * 0.09f, 0, side * 0.04f};
        mesh.Box({at + Vec3(0, 0.05f, 0), {0, side * 15, 0}}, {0.08f, 0.04f, 0.24f}, color, 0.02f)
            .Box({at + Vec3(0, 0.05f, -0.1f)}, {0.03f, 0.1f, 0.03f}, color, 0.01f);
    }
    return mesh.Build();
}

/// An empty pizza box with one slice left.
MeshPtr PizzaBox() {
    // The disc starts at 0.0575, slightly inside the lid whose top is at 0.06, so it does not
    // hover.
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.03f, 0}, {0, 12, 0}}, {0.5f, 0.06f, 0.5f}, Cream, 0.02f)
        .Cylinder({{0.05f, 0.065f, 0.02f}}, 0.08f, 0.015f, Gold)
        .Build();
}

/// A squeaky rubber duck, the loudest thing in any flat.
MeshPtr Duck() {
    // The beak points along +z, which is the direction that the turn given to Put rotates.
    return MeshBuilder()
        .Detail(3)
        .Sphere({{0, 0.1f, 0}, {}, {1.2f, 0.85f, 1}}, 0.1f, Gold)
        .Sphere({{0, 0.2f, 0.06f}}, 0.065f, Gold)
        .Box({{0, 0.2f, 0.13f}}, {0.05f, 0.025f, 0.06f}, Orange, 0.01f)
        .Build();
}

}  // namespace

// The plan is static because the Night keeps just a pointer to it. The pointer therefore stays
// valid for good and is the same on every call, so it can also serve as a key.
Night Studio() {
    static const Plan plan = [] {
        // A room of 6 by 8 runs from -3 to 3 in x and from -4 to 4 in z.
        Plan room({6, 8}, {.floor = NightFloor, .wall = NightWall, .wallTop = Lilac, .ground = Lawn});
        // The 1.7 given to Surround must equal `doorX` below, as the door is hung there. Block
        // takes a footprint, written as it lies after the turn: the 0.9 by 0.6 table turned by 90
        // takes up 0.6 by 0.9. The lamp shares the cabinet's x and z and is raised by 0.6 to stand
        // on it.
        room.Surround(1.7f)
            .Lay(props::Rug({2.6f, 1.6f}, Violet), {0.6f, 0, -0.2f})
            .Lay(props::RoundRug(0.8f, Pink), {-1.9f, 0, 2.6f})
            .Block(props::Bed(Pink), {-1.3f, 0, -1.4f}, {1.8f, 2.3f})
            .Block(props::Cabinet(0.5f, Mint), {-2.6f, 0, -0.1f}, {0.5f, 0.45f})
            .Put(props::TableLamp(), {-2.6f, 0.6f, -0.1f})
            .Block(props::Wardrobe(Lilac), {2.65f, 0, -2.6f}, {0.7f, 1.3f}, -90)
            .Block(props::Armchair(Blue), {-1.9f, 0, 2.6f}, {0.8f, 0.8f}, 150)
            .Block(props::Plant(), {2.6f, 0, 3.6f}, {0.6f, 0.6f})
            .Block(props::Table({0.9f, 0.6f}, Wood), {1.4f, 0, 1.5f}, {0.6f, 0.9f}, 90)
            .Put(ClothesPile(Blue, Color::Hex(0x44549c)), {0.95f, 0, 0.45f}, 20)
            .Put(Heels(Red), {-0.3f, 0, -3.2f}, -30)
            .Put(PizzaBox(), {-0.7f, 0, 1.8f}, 15)
            .Put(Duck(), {1.25f, 0, -0.9f}, 140)
            .Put(props::Tree(), {-4.2f, 0, 2.6f})
            .Put(props::Tree(), {4.2f, 0, -1.5f}, 0, 1.2f)
            .Put(props::Tree(), {-4.3f, 0, -3.4f}, 0, 0.9f)
            .Put(props::Tree(), {4.3f, 0, 4.2f});
        return room;
    }();
    // `bed` repeats where the plan puts the bed, since she is placed from it. The route ends at z
    // 3.65, which is 0.35 short of the far wall at 4. The bed's turn, speed, noise and fade keep
    // their defaults.
    return {
        .name = "Studio",
        .plan = &plan,
        .man = cast::Chad,
        .woman = cast::Tina,
        .start = {0.2f, -2.9f},
        .path = {{0.3f, -1.2f}, {-0.3f, 0.3f}, {0.5f, 2}, {1.7f, 2.9f}, {1.7f, 3.65f}},
        .bed = {-1.3f, -1.4f},
        .doorX = 1.7f,
    };
}

// Built once and pointed to, like the studio. This room runs to 3.5 either way in x and to 5 in z.
Night Townhouse() {
    static const Plan plan = [] {
        Plan room(
            {7, 10},
            {.floor = NightFloor, .flooring = Flooring::Planks, .wall = NightWall, .wallTop = Lilac, .ground = Lawn});
        // The inner wall stops at x 1.2, leaving the way through on the side of larger x. The
        // route passes it at about x 1.87, between its second and third points; move the wall and
        // those points together.
        room.Surround(-2.4f)
            .Wall({-3.5f, 0.2f}, {1.2f, 0.2f})
            .Lay(props::Rug({2, 1.4f}, Pink), {1.6f, 0, -2.4f})
            .Lay(props::Rug({2.8f, 1.8f}, Mint), {-0.6f, 0, 2.8f})
            .Block(props::Bed(Violet), {-1.2f, 0, -3.2f}, {1.8f, 2.3f})
            .Block(props::Cabinet(0.5f, Pink), {-2.5f, 0, -2.1f}, {0.5f, 0.45f})
            .Put(props::TableLamp(Pink), {-2.5f, 0.6f, -2.1f})
            .Block(props::Wardrobe(Mint), {3.1f, 0, -3.4f}, {0.7f, 1.3f}, -90)
            .Block(props::Armchair(Pink), {2.6f, 0, -0.7f}, {0.8f, 0.8f}, -120)
            .Block(props::Sofa(Violet, 2.1f), {-0.6f, 0, 1.2f}, {2.1f, 0.9f}, 180)
            .Block(props::Television(), {-0.6f, 0, 4.7f}, {1.2f, 0.4f})
            .Block(props::Plant(Pink), {3, 0, 4.5f}, {0.6f, 0.6f})
            .Block(props::Bookcase(Cream), {3.25f, 0, 2}, {0.5f, 1.2f}, -90)
            .Put(ClothesPile(Orange, Color::Hex(0x453a70)), {1.7f, 0, -3.7f}, -15)
            .Put(Heels(Pink), {0.9f, 0, -1.2f}, 60)
            .Put(Duck(), {1.9f, 0, 3}, 200)
            .Put(PizzaBox(), {-2.7f, 0, 3.6f}, -20)
            .Put(props::Tree(), {-4.8f, 0, 3.1f}, 0, 1.2f)
            .Put(props::Tree(), {4.8f, 0, -2.6f}, 0, 1.3f)
            .Put(props::Tree(), {-4.8f, 0, -3.8f})
            .Put(props::Tree(), {4.8f, 0, 4.6f});
        return room;
    }();
    // Covers slightly more of the remaining way per step than the default (0.75 against 0.7) but
    // makes more noise (0.16 against 0.15). The last point is again 0.35 short of the far wall.
    return {
        .name = "Townhouse",
        .plan = &plan,
        .man = cast::Dex,
        .woman = cast::Roxy,
        .start = {0.3f, -4.3f},
        .path = {{0.6f, -2.2f}, {1.8f, -1.4f}, {1.9f, 1}, {1.1f, 2.2f}, {-1, 3.4f}, {-2.4f, 4}, {-2.4f, 4.65f}},
        .bed = {-1.2f, -3.2f},
        .doorX = -2.4f,
        .speed = 0.75f,
        .stepNoise = 0.16f,
    };
}

}  // namespace content::escaper
