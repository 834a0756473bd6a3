/*
 * Furnishes ready-made rooms in the colours of a mood. Each public function hands `Show` a
 * furnisher, which turns a scheme into finished scenery; `Show` keeps that scenery by furnisher
 * and mood, then adds objects for it to the parent. Furnishers must therefore depend on nothing
 * but the scheme, or a kept set would be wrong for a later call.
 */
#include "content/kit/places/Rooms.h"

#include "content/kit/Sculpt.h"

namespace kit {
namespace {

using namespace palette;
using namespace props;

struct Scheme {
    Color wall, main, second;
    bool night = false;
};

// Peach leaves the switch for the final return, which also serves a value outside the enum.
// Without a default label, compilers can still warn when a new mood is not handled. Night alone
// sets `night`, which darkens the windows.
Scheme SchemeOf(Mood mood) {
    switch (mood) {
        case Mood::Mint:
            return {Lighten(Mint, 0.2f), Orange, Violet};
        case Mood::Sky:
            return {Sky, Pink, Gold};
        case Mood::Lilac:
            return {Shade(Lilac, 0.08f), Pink, Blue};
        case Mood::Night:
            return {Color::Hex(0x4650b8), Violet, Blue, true};
        case Mood::Peach:
            break;
    }
    return {Color::Hex(0xffcdb8), Violet, Pink};
}

using Furnisher = Scenery (*)(const Scheme&);

// A plain function pointer can be part of the key and accepts only lambdas that capture nothing,
// so no hidden value can escape the key. `AddTo` runs on every call, giving each parent its own
// objects over the same meshes.
GameObject& Show(GameObject& parent, Mood mood, Furnisher furnish) {
    static Memo<std::pair<Furnisher, Mood>, Scenery> sets;
    return sets.Get({furnish, mood}, [&] { return furnish(SchemeOf(mood)); }).AddTo(parent);
}

// Each ray spans 360 / 28, about 12.9 degrees, and its far corners at 5 * tan(pi / 28) meet those
// of its neighbours. The number of rays must stay even, or two of the same tone would touch where
// the circle closes. The gold disc shows as a ring from 1.39 to 1.61, with the bulbs along its
// middle at 1.5.
MeshPtr Sunburst(Color color) {
    constexpr int Rays = 28, Bulbs = 30;
    constexpr float ArchRadius = 1.5f;
    MeshBuilder mesh;
    const float spread = std::tan(Math::Pi / Rays);
    for (int i = 0; i < Rays; ++i) {
        mesh.Extrude({{}, {0, 0, 360.f * i / Rays}}, {{0, 0}, {-5 * spread, 5}, {5 * spread, 5}}, 0.01f,
                     Lighten(color, i % 2 * 0.3f));
    }
    mesh.Detail(8)
        .Cylinder({{0, 0, 0.02f}, {90, 0, 0}}, ArchRadius + 0.11f, 0.04f, Gold)
        .Cylinder({{0, 0, 0.03f}, {90, 0, 0}}, ArchRadius - 0.11f, 0.04f, Cream)
        .Extrude({{0, 0.1f, 0.06f}, {}, {2.1f, 2.1f, 1}}, HeartOutline(), 0.02f, Blush)
        .Detail(2);
    for (int i = 0; i < Bulbs; ++i) {
        const float angle = 2 * Math::Pi * i / Bulbs;
        mesh.Sphere({{std::sin(angle) * ArchRadius, std::cos(angle) * ArchRadius, 0.06f}}, 0.065f, White);
    }
    return mesh.Build();
}

}  // namespace

// The television stands at the right and is turned 60 degrees from the camera, so its front points
// left into the room yet can still be seen.
GameObject& LivingRoom(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        return Room({.wall = scheme.wall})
            .Lay(Rug({2.8f, 2.2f}))
            .Put(Sofa(scheme.main), {0.25f, 0, 1.85f})
            .Put(Plant(), {-1.35f, 0, 1.7f})
            .Put(FloorLamp(), {1.6f, 0, 2})
            .Put(Bookcase(), {-2.4f, 0, 2.15f})
            .Put(Television(), {2.8f, 0, 1}, 60)
            .Hang(Window(scheme.second, scheme.night), {-0.75f, 2.1f})
            .Hang(Picture(Motif::Hills), {0.75f, 1.9f})
            .Hang(Shelf(), {1, 2.5f})
            .Hang(Clock(), {-1.75f, 2.25f})
            .Finish();
    });
}

// The lamp shares the cabinet's x and z and stands at 0.6, the cabinet's height. The door is hung
// at y = 0 because it is modelled from its foot, unlike the window and the picture.
GameObject& Bedroom(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        return Room({.wall = scheme.wall, .backWall = 3})
            .Lay(RoundRug(1.2f, scheme.second), {0, 0, -0.4f})
            .Put(Bed(scheme.main), {0.5f, 0, 1.75f})
            .Put(Cabinet(), {1.75f, 0, 2.6f})
            .Put(TableLamp(), {1.75f, 0.6f, 2.6f})
            .Put(Wardrobe(Mint), {-1.25f, 0, 2.6f})
            .Hang(Door(), {-2.7f, 0})
            .Hang(Window(scheme.second, scheme.night), {0.6f, 2.3f})
            .Hang(Picture(Motif::Heart), {-1.2f, 2.75f})
            .Finish();
    });
}

GameObject& Bathroom(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        // Named fields must follow their order in `RoomStyle`, or this does not compile.
        return Room({.wall = scheme.wall, .floor = Mint, .flooring = Flooring::Tiles})
            .Lay(Rug({1.8f, 1.2f}, scheme.main))
            .Put(Bathtub(), {0.75f, 0, 1.8f})
            .Put(Sink(), {-0.9f, 0, 2})
            .Put(Plant(scheme.second), {-1.7f, 0, 1.9f})
            .Hang(Mirror(), {-0.9f, 1.75f})
            .Hang(Window(scheme.main, scheme.night), {0.75f, 2.2f})
            .Finish();
    });
}

// The chair is beyond the desk and faces the camera across it. The lamp stands on its origin, so
// it needs only `TableHeight`; the mug needs 0.06 more.
GameObject& Office(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        return Room({.wall = scheme.wall, .floor = Lilac, .flooring = Flooring::Carpet})
            .Put(Desk({1.6f, 0.75f}, scheme.main), {0.5f, 0, 1.3f})
            .Put(Chair(scheme.second), {0.5f, 0, 2})
            .Put(TableLamp(), {1.05f, TableHeight, 1.3f})
            .Put(Mug(), {0, TableHeight + 0.06f, 1.2f})
            .Put(Bookcase(), {-1.15f, 0, 2.15f})
            .Put(Plant(), {1.75f, 0, 1.9f})
            .Hang(Window(scheme.second, scheme.night), {0.6f, 2.1f})
            .Hang(Clock(), {-1.1f, 2.4f})
            .Finish();
    });
}

GameObject& Restaurant(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        Room room({.wall = scheme.wall, .floor = Blush, .flooring = Flooring::Tiles, .backWall = 3});
        // Rose and mug share a spot, so the stem stands in the mug like a flower in a vase, and
        // both end at the tabletop. The turns of -90 and 90 point the left chair to +x and the
        // right one to -x, each facing the table.
        for (const float x : {-1.2f, 1.2f}) {
            room.Put(RoundTable(), {x, 0, 2})
                .Put(Rose(), {x, TableHeight + 0.07f, 2})
                .Put(Mug(White), {x, TableHeight + 0.06f, 2})
                .Put(Chair(scheme.main), {x - 0.75f, 0, 2}, -90)
                .Put(Chair(scheme.main), {x + 0.75f, 0, 2}, 90)
                .Hang(Window(scheme.second, scheme.night), {x * 1.1f, 2});
        }
        return room.Hang(Picture(Motif::Heart), {0, 2}).Hang(Bunting(4), {0, 3.5f}).Finish();
    });
}

GameObject& Cafe(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        Room room({.wall = scheme.wall, .floor = Wood, .flooring = Flooring::Planks, .width = 8, .backWall = 3.4f});
        room.Lay(Rug({2.6f, 2.2f}, scheme.second), {0, 0, 0.1f})
            .Put(BarCounter(2.6f, scheme.main), {2.45f, 0, 2.3f})
            .Hang(Shelf(), {2.45f, 1.75f})
            .Put(Stool(scheme.second), {1.6f, 0, 1.55f})
            .Put(Stool(scheme.second), {3.2f, 0, 1.55f})
            .Put(Plant(), {-2.6f, 0, 2.7f}, 0, 1.3f)
            .Put(Plant(Pink), {3.7f, 0, 0.9f})
            .Put(RoundTable(), {-2.1f, 0, 1.6f})
            .Put(Chair(scheme.main), {-2.85f, 0, 1.6f}, -90)
            .Put(Chair(scheme.main), {-1.35f, 0, 1.6f}, 90)
            .Put(Mug(White), {-2.1f, TableHeight + 0.06f, 1.6f})
            .Hang(Window(scheme.second, scheme.night), {-1.5f, 1.9f})
            .Hang(Picture(Motif::Heart), {0.5f, 2.1f})
            .Hang(Clock(), {2.45f, 2.6f})
            .Hang(Bunting(5), {0, 3.3f});
        // `Room` draws no ceiling, so 3.6 is simply where the cords begin; with a drop of 0.9 the
        // shades hang at 2.7, the last one over the bar.
        for (const float x : {-0.9f, 0.9f, 2.45f}) room.Put(PendantLamp(0.9f), {x, 3.6f, 1.2f});
        return room.Finish();
    });
}

GameObject& Studio(GameObject& parent, Mood mood) {
    return Show(parent, mood, [](const Scheme& scheme) {
        Room room(
            {.wall = scheme.wall, .floor = Shade(scheme.wall, 0.25f), .flooring = Flooring::Carpet, .backWall = 4});
        // Depth orders the backdrop: wall at 4, sunburst at 3.8, curtains at 3.6, balloons at 3.1.
        // The sunburst's ring reaches 1.61 from the middle and the curtains begin at 1.65, so they
        // frame it without covering it.
        room.Lay(Sunburst(Shade(scheme.wall, 0.2f)), {0, 1.25f, 3.8f}).Lay(RoundRug(1.5f, scheme.second), {0, 0, 0.4f});
        for (const float side : {-1.f, 1.f}) {
            room.Lay(Curtain({2, 7}, scheme.main), {side * 2.65f, 0, 3.6f})
                .Put(Balloons(), {side * 1.6f, 0, 3.1f}, 0, 1.15f);
        }
        // `Put` rather than `Hang`, which would place the flags at 3.96, behind the sunburst.
        return room.Put(Bunting(4), {0, 3.4f, 3.4f}).Finish();
    });
}

}  // namespace kit
