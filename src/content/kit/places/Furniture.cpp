/*
 * Builds household furniture, lamps and greenery as single meshes. Pieces stand on y 0 with their
 * fronts towards +z, except the shelf, whose origin is on the wall. Many start from OnLegs, which
 * hands back an unfinished MeshBuilder for the caller to add to and build. Others share AddBooks
 * and Lamp, or reuse a whole piece, as the armchair does with the sofa and the television with the
 * cabinet.
 */
#include "content/kit/Sculpt.h"
#include "content/kit/places/Props.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr Color Walnut = Color::Hex(0xc98648), Leaf = Color::Hex(0x46c878);
constexpr float Sides[] = {-1, 1};

// Puts four legs at the corners of `spread`, from the floor up to `height` and thinner at the
// foot. The builder comes back with detail 2 set, which holds for the caller's shapes until it
// sets another.
MeshBuilder OnLegs(Vec2 spread, float height, Color color) {
    MeshBuilder mesh;
    mesh.Detail(2);
    for (const float x : Sides) {
        for (const float z : Sides) {
            mesh.Cone({{x * spread.x / 2, height / 2, z * spread.y / 2}}, 0.025f, 0.04f, height, color);
        }
    }
    return mesh;
}

// Stands books in a row towards +x; `start` is the middle of the first one's underside. Books are
// 0.06 thick and 0.07 apart. The seed varies height and colour without randomness: with seed 0 the
// heights run 0.2, 0.26, 0.23 and repeat.
void AddBooks(MeshBuilder& mesh, Vec3 start, int count, int seed) {
    constexpr Color Covers[] = {Pink, Blue, Gold, Violet, Green, Orange};
    for (int i = 0; i < count; ++i) {
        const float height = 0.2f + 0.03f * ((i * 5 + seed) % 3);
        mesh.Box({start + Vec3(i * 0.07f, height / 2, 0)}, {0.06f, height, 0.17f}, Covers[(i + seed) % 6]);
    }
}

// `height` is the middle of the shade, not the top: the floor lamp, at 1.6 with radius 0.28,
// reaches 1.6 + 0.28 * 0.625 = 1.775. The white ring trims the shade's lower rim.
MeshPtr Lamp(float height, float radius, Color shade) {
    return MeshBuilder()
        .Cone({{0, 0.025f, 0}}, radius * 0.7f, radius * 0.5f, 0.05f, Walnut)
        .Cylinder({{0, height / 2, 0}}, 0.02f, height, Walnut)
        .Detail(4)
        .Cone({{0, height, 0}}, radius, radius * 0.6f, radius * 1.25f, Lighten(shade))
        .Torus({{0, height - radius * 0.62f, 0}}, radius, 0.016f, White)
        .Build();
}

}  // namespace

MeshPtr Sofa(Color color, float width) {
    MeshBuilder mesh = OnLegs({width - 0.25f, 0.6f}, 0.12f, Walnut);
    mesh.Box({{0, 0.22f, 0}}, {width - 0.1f, 0.22f, 0.8f}, Shade(color, 0.12f), 0.06f);
    const int seats = std::max(1, int(width / 0.9f));
    // The arms take 0.42 of the width and the seats share the rest. A sofa 2 wide gets int(2.2) =
    // 2 seats of 0.79, centred at -0.395 and 0.395.
    const float seat = (width - 0.42f) / seats;
    for (int i = 0; i < seats; ++i) {
        const float x = (i - (seats - 1) / 2.f) * seat;
        mesh.Box({{x, 0.38f, 0.08f}}, {seat, 0.17f, 0.7f}, Lighten(color, 0.15f), 0.08f)
            .Box({{x, 0.68f, -0.3f}, {-8, 0, 0}}, {seat + 0.04f, 0.66f, 0.26f}, color, 0.12f);
    }
    for (const float side : Sides) {
        mesh.Box({{side * (width / 2 - 0.12f), 0.41f, 0}}, {0.25f, 0.56f, 0.86f}, color, 0.12f);
        // A single seat has no room for loose cushions beside the sitter, so it gets only its
        // arms.
        if (seats == 1) continue;
        mesh.Box({{side * (width / 2 - 0.45f), 0.62f, -0.08f}, {-20, 0, side * 14}}, {0.36f, 0.36f, 0.13f},
                 side < 0 ? Gold : Cream, 0.08f);
    }
    return mesh.Build();
}

MeshPtr Armchair(Color color) {
    // At this width the sofa works out one seat, 0.63 wide, and so leaves out the cushions.
    return Sofa(color, 1.05f);
}

MeshPtr Chair(Color color) {
    MeshBuilder mesh = OnLegs({0.38f, 0.38f}, 0.4f, Walnut);
    for (const float side : Sides) mesh.Cylinder({{side * 0.17f, 0.6f, -0.22f}}, 0.022f, 0.4f, Walnut);
    return mesh.Box({{0, 0.41f, 0}}, {0.5f, 0.08f, 0.5f}, color, 0.04f)
        .Box({{0, 0.8f, -0.22f}}, {0.48f, 0.3f, 0.07f}, color, 0.09f)
        .Build();
}

// The upper face lies exactly at TableHeight, so things can be set down at that height. The legs
// end 0.02 inside the top and stand 0.1 in from its edges.
MeshPtr Table(Vec2 size, Color color) {
    return OnLegs(size - 0.2f, TableHeight - 0.05f, Shade(color, 0.2f))
        .Box({{0, TableHeight - 0.035f, 0}}, {size.x, 0.07f, size.y}, color, 0.03f)
        .Build();
}

// The cloth's upper face is at TableHeight too. The pink band is slightly wider than the cloth, or
// it would be buried in it.
MeshPtr RoundTable(Color cloth) {
    return MeshBuilder()
        .Lathe({}, {{0.28f, 0}, {0.05f, 0.07f}, {0.04f, 0.6f}}, Walnut)
        .Detail(6)
        .Cone({{0, TableHeight - 0.11f, 0}}, 0.58f, 0.54f, 0.22f, cloth)
        .Cone({{0, TableHeight - 0.2f, 0}}, 0.59f, 0.582f, 0.05f, Pink)
        .Build();
}

MeshPtr Desk(Vec2 size, Color color) {
    MeshBuilder mesh;
    mesh.Detail(2).Box({{0, TableHeight - 0.035f, 0}}, {size.x, 0.07f, size.y}, Wood, 0.03f);
    for (const float side : Sides) {
        // The pedestals are 0.44 wide, which puts them 0.04 in from the ends of the top. They
        // would meet in the middle at a desk 0.96 wide, so it should be wider than that.
        const float x = side * (size.x / 2 - 0.26f);
        mesh.Detail(1).Box({{x, 0.36f, 0}}, {0.44f, 0.72f, size.y - 0.1f}, color, 0.03f);
        for (const float y : {0.2f, 0.52f}) {
            mesh.Box({{x, y, size.y / 2 - 0.05f}}, {0.36f, 0.26f, 0.03f}, Lighten(color), 0.015f)
                .Sphere({{x, y, size.y / 2 - 0.02f}}, 0.028f, Gold);
        }
    }
    return mesh.Build();
}

// The head end is at -z. Each layer is a little wider than the one under it, mattress 1.6, blanket
// 1.74 and turned-down edge 1.76, so that each shows at the sides instead of sinking in.
MeshPtr Bed(Color blanket) {
    MeshBuilder mesh = OnLegs({1.5f, 2}, 0.14f, Walnut);
    mesh.Box({{0, 0.24f, 0}}, {1.7f, 0.22f, 2.2f}, Wood, 0.05f)
        .Box({{0, 0.7f, -1.1f}}, {1.8f, 1.1f, 0.12f}, Wood, 0.25f)
        .Box({{0, 0.42f, 0}}, {1.6f, 0.22f, 2.1f}, White, 0.1f)
        .Box({{0, 0.42f, 0.33f}}, {1.74f, 0.28f, 1.52f}, blanket, 0.11f)
        .Box({{0, 0.44f, -0.36f}}, {1.76f, 0.28f, 0.28f}, Lighten(blanket, 0.6f), 0.11f);
    for (const float side : Sides) {
        mesh.Box({{side * 0.39f, 0.6f, -0.82f}, {18, 0, 0}}, {0.64f, 0.16f, 0.4f}, Cream, 0.1f);
    }
    return mesh.Build();
}

// The top is at 0.36 + 0.24 = 0.6, a height that Television relies on. The legs reach 0.02 into
// the body.
MeshPtr Cabinet(float width, Color color) {
    MeshBuilder mesh = OnLegs({width - 0.12f, 0.3f}, 0.14f, Walnut);
    mesh.Box({{0, 0.36f, 0}}, {width, 0.48f, 0.44f}, color, 0.04f).Detail(1);
    for (const float y : {0.255f, 0.465f}) {
        mesh.Box({{0, y, 0.22f}}, {width - 0.09f, 0.18f, 0.03f}, Lighten(color, 0.4f), 0.015f)
            .Sphere({{0, y, 0.25f}}, 0.026f, Gold);
    }
    return mesh.Build();
}

MeshPtr Wardrobe(Color color) {
    MeshBuilder mesh = OnLegs({1.05f, 0.4f}, 0.12f, Walnut);
    mesh.Box({{0, 1.1f, 0}}, {1.25f, 2, 0.6f}, color, 0.05f).Box({{0, 2.1f, 0}}, {1.37f, 0.1f, 0.68f}, White, 0.04f);
    for (const float side : Sides) {
        // Two doors of 0.55 centred 0.29 from the middle leave a slit of 0.03 between them, with
        // the handles on either side of it.
        mesh.Box({{side * 0.29f, 1.1f, 0.3f}}, {0.55f, 1.78f, 0.04f}, Lighten(color), 0.02f)
            .Capsule({{side * 0.08f, 1.1f, 0.34f}}, 0.02f, 0.22f, Gold);
    }
    return mesh.Build();
}

MeshPtr Bookcase(Color color) {
    MeshBuilder mesh;
    mesh.Box({{0, 0.9f, -0.15f}}, {0.95f, 1.8f, 0.03f}, Shade(color, 0.2f));
    for (const float side : Sides) mesh.Box({{side * 0.48f, 0.91f, 0}}, {0.05f, 1.82f, 0.35f}, color);
    for (int row = 0; row <= 4; ++row) {
        const float y = 0.06f + row * 0.43f;
        mesh.Box({{0, y, 0}}, {0.95f, 0.05f, 0.33f}, color);
        // The fifth board is the top and stays empty. The rows hold 8, 7, 6 and 5 books, starting
        // alternately near the middle and at the left, so the gaps do not line up. Adding 0.025
        // puts the books on the board's upper face.
        if (row < 4) AddBooks(mesh, {row % 2 ? -0.4f : -0.1f, y + 0.025f, 0.04f}, 8 - row, row);
    }
    return mesh.Build();
}

// The board runs from z 0 to 0.24, so the origin goes on the wall's surface, at half the board's
// thickness.
MeshPtr Shelf() {
    MeshBuilder mesh;
    mesh.Detail(1).Box({{0, 0, 0.12f}}, {1, 0.05f, 0.24f}, White, 0.02f);
    AddBooks(mesh, {-0.4f, 0.025f, 0.11f}, 5, 1);
    return mesh.Detail(2)
        .Cone({{0.27f, 0.085f, 0.12f}}, 0.06f, 0.08f, 0.12f, Orange)
        .Capsule({{0.27f, 0.23f, 0.12f}}, 0.052f, 0.26f, Leaf)
        .Build();
}

// The screen's foot starts at 0.6, the top of the cabinet. If the cabinet's height changes, the
// parts added here must move with it.
MeshPtr Television() {
    return MeshBuilder()
        .Append({}, *Cabinet(1.3f, Wood))
        .Detail(2)
        .Cone({{0, 0.65f, 0}}, 0.17f, 0.04f, 0.1f, Ink)
        .Box({{0, 1.05f, 0}}, {1.2f, 0.72f, 0.07f}, Ink, 0.035f)
        .Box({{0, 1.05f, 0.035f}}, {1.1f, 0.62f, 0.01f}, Sky)
        .Extrude({{0, 1.05f, 0.04f}, {}, {0.4f, 0.4f, 1}}, HeartOutline(), 0.015f, Pink)
        .Build();
}

MeshPtr FloorLamp(Color shade) {
    return Lamp(1.6f, 0.28f, shade);
}

MeshPtr TableLamp(Color shade) {
    return Lamp(0.36f, 0.16f, shade);
}

MeshPtr Plant(Color pot) {
    MeshBuilder mesh;
    mesh.Cone({{0, 0.19f, 0}}, 0.15f, 0.21f, 0.38f, pot).Torus({{0, 0.38f, 0}}, 0.2f, 0.035f, Lighten(pot)).Detail(2);
    for (int i = 0; i < 9; ++i) {
        const float length = 0.95f - 0.045f * i;
        // Each leaf grows from a point inside the pot. Turning 137 degrees a time, near the golden
        // angle, keeps leaves from lining up, and later ones are shorter and lean out further: the
        // first is 0.95 long at 6 degrees, the last 0.59 at 42.
        mesh.Push({{0, 0.33f, 0}, {6.f + 4.5f * i, 137.f * i, 0}})
            .Ellipsoid({{0, length / 2, 0}}, {0.2f, length, 0.04f}, i % 2 ? Leaf : Lighten(Leaf, 0.2f))
            .Pop();
    }
    return mesh.Build();
}

// The trunk ends at 1.6, inside the largest ball, whose underside is at 1.45, so no gap opens
// between them.
MeshPtr Tree() {
    return MeshBuilder()
        .Cone({{0, 0.8f, 0}}, 0.18f, 0.11f, 1.6f, Walnut)
        .Sphere({{0, 2.3f, 0}}, 0.85f, Leaf)
        .Sphere({{0.6f, 1.85f, 0.15f}}, 0.55f, Lighten(Leaf, 0.15f))
        .Sphere({{-0.55f, 1.9f, 0.2f}}, 0.6f, Shade(Leaf, 0.1f))
        .Build();
}

// The tub is turned as a round bowl and doubled in x by the pushed scale. The pop must come before
// the last three shapes, or they would be stretched and moved outwards as well.
MeshPtr Bathtub() {
    return OnLegs({1.1f, 0.4f}, 0.14f, Gold)
        .Detail(5)
        .Push({.scale = {2, 1, 1}})
        .Lathe({}, {{0, 0.1f}, {0.3f, 0.12f}, {0.39f, 0.3f}, {0.42f, 0.6f}}, White)
        .Cylinder({{0, 0.57f, 0}}, 0.4f, 0.02f, Sky)
        .Torus({{0, 0.6f, 0}}, 0.41f, 0.04f, White)
        .Pop()
        .Detail(2)
        .Sphere({{0.45f, 0.6f, 0}}, 0.15f, White)
        .Ellipsoid({{-0.2f, 0.62f, 0.1f}}, {0.2f, 0.13f, 0.14f}, Gold)
        .Sphere({{-0.14f, 0.72f, 0.1f}}, 0.055f, Gold)
        .Build();
}

// The tap is two limbs that share the point (0, 1.02, -0.26): one rises behind the basin, the
// other reaches out over the water.
MeshPtr Sink() {
    return MeshBuilder()
        .Detail(4)
        .Lathe({}, {{0.17f, 0}, {0.09f, 0.15f}, {0.09f, 0.62f}, {0.26f, 0.72f}, {0.32f, 0.86f}}, White)
        .Cylinder({{0, 0.84f, 0}}, 0.3f, 0.02f, Sky)
        .Torus({{0, 0.86f, 0}}, 0.31f, 0.03f, White)
        .Detail(2)
        .Limb({0, 0.86f, -0.28f}, {0, 1.02f, -0.26f}, 0.025f, 0.025f, Gold)
        .Limb({0, 1.02f, -0.26f}, {0, 1, -0.12f}, 0.025f, 0.02f, Gold)
        .Build();
}

}  // namespace kit::props
