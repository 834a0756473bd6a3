/*
 * Describes two room searches as plain data and builds the small meshes their clues show. Each
 * public function returns a complete Case by value: room, mood, furniture boxes, the two people,
 * the clues and the verdict. The mesh helpers build on their first call and keep the result in a
 * function-local static, so later calls hand out the same shared mesh. Positions are in room
 * coordinates, with the back wall at positive z and the searcher looking along +z, so details
 * meant to be seen on upright pieces sit at negative z.
 */
#include "content/minigames/suspiciouspartner/Cases.h"

#include "content/kit/Sculpt.h"
#include "content/kit/people/Cast.h"
#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"

namespace content::suspicious {
namespace {

using namespace kit::palette;
using enum StateOfSuspicion;

// The origin is the underside: the base is 0.1 high and centred at 0.05, so it spans 0 to 0.1. A
// clue's y is therefore the height of the surface it rests on.
MeshPtr RingBox() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 0.05f, 0}}, {0.14f, 0.1f, 0.14f}, Violet, 0.02f)
                                    .Box({{0, 0.1f, 0.075f}, {-70, 0, 0}}, {0.14f, 0.1f, 0.03f}, Violet, 0.015f)
                                    .Torus({{0, 0.13f, 0.02f}, {90, 0, 0}}, 0.035f, 0.01f, Gold)
                                    .Sphere({{0, 0.17f, 0.02f}}, 0.018f, Sky)
                                    .Build();
    return mesh;
}

// Modelled lying flat, with its layers stacked upwards. The body ends at y 0.02 and the blue panel
// at 0.023, a gap that keeps the two faces from flickering into each other. The heart is pitched
// 90 degrees to lie flat as well.
MeshPtr Phone() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Box({{0, 0.01f, 0}}, {0.09f, 0.02f, 0.17f}, Ink, 0.012f)
            .Box({{0, 0.021f, 0}}, {0.078f, 0.004f, 0.15f}, Sky, 0.006f)
            .Extrude({{0, 0.025f, 0.01f}, {90, 0, 0}, {0.04f, 0.04f, 1}}, kit::HeartOutline(), 0.004f, Pink)
            .Build();
    return mesh;
}

MeshPtr StickyNote() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Box({{0, 0, 0}}, {0.22f, 0.22f, 0.01f}, Gold, 0.01f)
            .Box({{0, 0.05f, -0.006f}}, {0.16f, 0.015f, 0.004f}, Ink)
            .Box({{-0.02f, 0.01f, -0.006f}}, {0.12f, 0.015f, 0.004f}, Ink)
            .Extrude({{0, -0.05f, -0.007f}, {}, {0.06f, 0.06f, 1}}, kit::HeartOutline(), 0.004f, Red)
            .Build();
    return mesh;
}

// Stands on its origin like the ring box. The torus is cut to a 180-degree arc at y 0.3, the top
// edge of the bag, to make a handle. The tag and heart are on the negative z side, where they can
// be seen.
MeshPtr GiftBag() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Box({{0, 0.15f, 0}}, {0.26f, 0.3f, 0.12f}, Pink, 0.015f)
            .Torus({{0, 0.3f, 0}, {90, 0, 0}}, 0.06f, 0.008f, Gold, 180)
            .Box({{0, 0.16f, -0.062f}}, {0.1f, 0.07f, 0.004f}, White, 0.005f)
            .Extrude({{0, 0.16f, -0.066f}, {}, {0.04f, 0.04f, 1}}, kit::HeartOutline(), 0.004f, Red)
            .Build();
    return mesh;
}

// The pink mark is centred at z -0.045, exactly the glass's radius, so it bulges from the side
// that faces the searcher. Turning this clue would carry the mark out of view.
MeshPtr LipstickGlass() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Cylinder({{0, 0.09f, 0}}, 0.045f, 0.18f, Lighten(Sky, 0.5f))
                                    .Cylinder({{0, 0.06f, 0}}, 0.04f, 0.1f, Orange)
                                    .Ellipsoid({{0, 0.165f, -0.045f}}, {0.04f, 0.02f, 0.01f}, Pink)
                                    .Build();
    return mesh;
}

// The pieces step forward in z: the flap is placed at -0.004 and the heart at -0.008, so the heart
// shows on top of the flap.
MeshPtr LoveLetter() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Box({{0, 0, 0}}, {0.26f, 0.17f, 0.01f}, White, 0.01f)
            .Extrude({{0, 0.03f, -0.004f}, {0, 0, 180}, {0.26f, 0.1f, 1}}, {{-0.5f, 0}, {0.5f, 0}, {0, -0.9f}}, 0.004f,
                     Blush)
            .Extrude({{0, -0.01f, -0.008f}, {}, {0.07f, 0.07f, 1}}, kit::HeartOutline(), 0.006f, Red)
            .Build();
    return mesh;
}

// The dumbbell is a capsule turned on its side with a ball at each end. The bar is centred at x
// 0.06 and the balls are at 0.02 and 0.1, which is 0.04 either way, so all three must move
// together.
MeshPtr GymCard() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 0, 0}}, {0.22f, 0.14f, 0.01f}, Blue, 0.012f)
                                    .Box({{-0.04f, 0.02f, -0.006f}}, {0.1f, 0.02f, 0.004f}, White)
                                    .Capsule({{0.06f, -0.02f, -0.006f}, {0, 0, 90}}, 0.012f, 0.08f, Ink)
                                    .Sphere({{0.02f, -0.02f, -0.006f}}, 0.018f, Ink)
                                    .Sphere({{0.1f, -0.02f, -0.006f}}, 0.018f, Ink)
                                    .Build();
    return mesh;
}

/// Pinned upright, facing the room.
MeshPtr Tickets() {
    // Both tickets are laid out flat, and the Push turns everything up to Pop upright in one go.
    // In the flat layout y is the stacking height: the first ticket spans 0.001 to 0.011 and the
    // second 0.011 to 0.021, so they touch without overlapping. The red strip repeats the second
    // ticket's offset and turn to stay on it.
    static const MeshPtr mesh = MeshBuilder()
                                    .Push({{}, {-90, 0, 0}})
                                    .Box({{-0.03f, 0.006f, 0}, {0, 12, 0}}, {0.2f, 0.01f, 0.09f}, Gold, 0.008f)
                                    .Box({{0.03f, 0.016f, 0.02f}, {0, -10, 0}}, {0.2f, 0.01f, 0.09f}, Gold, 0.008f)
                                    .Box({{0.03f, 0.022f, 0.02f}, {0, -10, 0}}, {0.05f, 0.004f, 0.08f}, Red)
                                    .Pop()
                                    .Build();
    return mesh;
}

}  // namespace

// All four clues say Innocent, and so does the verdict. The verdict is written by hand and not
// worked out from the clues, so a change to one needs a check of the other.
Case SleepyBedroom() {
    return {
        .name = "Bedroom search",
        .room = kit::Bedroom,
        .mood = kit::Mood::Lilac,
        .backWall = 3,
        .furniture = {{{0.5f, 0.3f, 1.75f}, {1.7f, 0.6f, 2.2f}}, {{-1.25f, 1, 2.6f}, {1.2f, 2, 0.7f}}},
        .partner = kit::cast::Mike,
        .lady = kit::cast::Tina,
        .partnerName = "Mike",
        .partnerAt = {-0.3f, 0, 2.55f},
        .partnerTurned = 10,
        .partnerSits = false,
        .ladyAt = {-0.7f, 0, 1.2f},
        .ladyTurned = -30,
        .clues =
            {
                {"Ring box",
                 RingBox(),
                 {0.95f, 0.58f, 2.35f},
                 -15,
                 1.6f,
                 Innocent,
                 "💍",
                 "A ring box, engraved with YOUR initials!"},
                {"Phone",
                 Phone(),
                 {0.3f, 0.58f, 1.6f},
                 20,
                 1.6f,
                 Innocent,
                 "📱",
                 "Texts to his mum: \"Help me plan her surprise!\""},
                {"Note",
                 StickyNote(),
                 {-0.3f, 2.2f, 2.97f},
                 0,
                 1.4f,
                 Innocent,
                 "📝",
                 "A note: \"Anniversary on Friday. Book the table!\""},
                {"Gift bag",
                 GiftBag(),
                 {0.3f, 1.66f, 2.88f},
                 10,
                 1.4f,
                 Innocent,
                 "🎁",
                 "A gift bag: \"To my favourite person\"... that's you!"},
            },
        .verdict = Innocent,
    };
}

// Three clues say Cheater and the gym card says Innocent, so a single clue can contradict the
// verdict. Both cases list four clues, the number of evidence boxes the screen is built with.
Case ShadyLivingRoom() {
    // The first furniture box has its front face at z 1.6, while the glass lies behind that at z
    // 1.7. It can still be found because its collider reaches 0.3 forward, to z 1.4, where a level
    // ray meets it before the furniture.
    return {
        .name = "Living room search",
        .room = kit::LivingRoom,
        .mood = kit::Mood::Peach,
        .backWall = 2.4f,
        .furniture = {{{0.25f, 0.4f, 2.0f}, {2.2f, 0.8f, 0.8f}}, {{-1.35f, 0.5f, 1.7f}, {0.5f, 1, 0.5f}}},
        .partner = kit::cast::Chad,
        .lady = kit::cast::Lola,
        .partnerName = "Chad",
        .partnerAt = {0.7f, 0, 1.75f},
        .partnerTurned = 0,
        .partnerSits = true,
        .ladyAt = {-0.55f, 0, 1.0f},
        .ladyTurned = -35,
        .clues =
            {
                {"Glass",
                 LipstickGlass(),
                 {-0.05f, 0.47f, 1.7f},
                 0,
                 1.5f,
                 Cheater,
                 "💄",
                 "A glass with lipstick on it... not your shade!"},
                {"Letter",
                 LoveLetter(),
                 {0.32f, 2.3f, 2.37f},
                 0,
                 1.5f,
                 Cheater,
                 "💌",
                 "A love letter: \"Same place Tuesday? Kisses, S.\""},
                {"Gym card",
                 GymCard(),
                 {-0.4f, 1.57f, 2.3f},
                 0,
                 1.5f,
                 Innocent,
                 "🏋️",
                 "A gym card. He really does go... sometimes."},
                {"Tickets",
                 Tickets(),
                 {0.95f, 2.15f, 2.36f},
                 0,
                 1.6f,
                 Cheater,
                 "🎟️",
                 "Two cinema tickets, for the night you were away!"},
            },
        .verdict = Cheater,
    };
}

}  // namespace content::suspicious
