/*
 * Builds street props, from a whole house down to a hand-held video camera, out of boxes,
 * cylinders, cones and spheres. A function adds its shapes to a `MeshBuilder` and returns the
 * result of `Build`; nothing is kept between calls, so asking twice does the work twice. Heights
 * count up from y = 0, and fronts look towards +z. Details such as panes and trim stand slightly
 * proud of the face behind them, since faces in one plane would flicker.
 */
#include "content/kit/Sculpt.h"
#include "content/kit/places/Props.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr Color Glass = Color::Hex(0x8fd3ff), Metal = Color::Hex(0x6f6a8f), Leaf = Color::Hex(0x46c878);
constexpr Color Timber = Color::Hex(0xc98648);
constexpr float Sides[] = {-1, 1};

}  // namespace

// The arguments run width, depth, height, while the box sizes below run width, height, depth. The
// walls are centred at half the height, which keeps their base at y = 0, and the roof slab adds
// 0.3 on top.
MeshPtr Building(float width, float depth, float height, Color wall, Color trim) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, height / 2, 0}}, {width, height, depth}, wall)
        .Box({{0, height + 0.15f, 0}}, {width + 0.3f, 0.3f, depth + 0.3f}, Lighten(trim, 0.5f))
        .Box({{0, 0.25f, depth / 2 + 0.05f}}, {width, 0.5f, 0.1f}, Shade(wall, 0.2f));
    const float front = depth / 2;
    // The shop or front door on the ground floor, under an awning.
    mesh.Box({{0, 1.15f, front + 0.03f}}, {1.3f, 2.3f, 0.08f}, White)
        .Box({{0, 1.1f, front + 0.06f}}, {1.1f, 2.2f, 0.06f}, trim)
        .Box({{0, 2.65f, front + 0.55f}, {-20, 0, 0}}, {2, 0.12f, 1.1f}, trim);
    for (const float side : Sides) {
        // The pane needs room beside the door: at a width of 3.4 its inner edge is at 1.02 - 0.362
        // = 0.658, just past the door frame's 0.65. A narrower house leaves the loop on the first
        // side and gets neither shop window.
        if (width < 3.4f) break;
        mesh.Box({{side * width * 0.3f, 1.3f, front + 0.03f}}, {width * 0.26f, 1.5f, 0.08f}, White)
            .Box({{side * width * 0.3f, 1.3f, front + 0.06f}}, {width * 0.26f - 0.16f, 1.34f, 0.05f}, Glass);
    }
    // A row of windows on every floor above, each a pane in a white band.
    const int columns = std::max(2, int(width / 2.4f));
    // Floors are 2.6 apart, and a row is added while its panes end below the roof: a height of 8
    // gives rows at 3.6 and 6.2, a height of 4 gives none.
    for (float floor = 3.6f; floor + 1.2f < height; floor += 2.6f) {
        mesh.Box({{0, floor + 0.6f, front + 0.02f}}, {width - 0.6f, 1.4f, 0.06f}, Lighten(wall, 0.5f));
        for (int column = 0; column < columns; ++column) {
            // Centres the panes in equal shares of the width: 6 wide gives two columns, at -1.5
            // and 1.5.
            const float x = (float(column) + 0.5f) / float(columns) * width - width / 2;
            mesh.Box({{x, floor + 0.6f, front + 0.06f}}, {0.8f, 1.2f, 0.05f}, Glass);
        }
    }
    return mesh.Build();
}

MeshPtr TrafficCone() {
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.03f, 0}}, {0.5f, 0.06f, 0.5f}, Orange, 0.02f)
        .Cone({{0, 0.4f, 0}}, 0.2f, 0.04f, 0.7f, Orange)
        .Cone({{0, 0.42f, 0}}, 0.135f, 0.105f, 0.12f, White)
        .Build();
}

MeshPtr TrashBin(Color color) {
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.45f, 0}}, {0.6f, 0.9f, 0.6f}, color, 0.06f)
        .Box({{0, 0.95f, 0}}, {0.66f, 0.12f, 0.66f}, Shade(color, 0.2f), 0.04f)
        .Box({{0, 1.03f, 0}}, {0.24f, 0.05f, 0.08f}, Ink, 0.02f)
        .Cylinder({{-0.2f, 0.07f, 0.28f}, {0, 0, 90}}, 0.07f, 0.05f, Ink)
        .Cylinder({{0.2f, 0.07f, 0.28f}, {0, 0, 90}}, 0.07f, 0.05f, Ink)
        .Build();
}

// The side outlets are a single cylinder, 0.5 long, pushed through the body, so 0.11 shows on
// either side.
MeshPtr Hydrant(Color color) {
    return MeshBuilder()
        .Detail(2)
        .Cylinder({{0, 0.05f, 0}}, 0.2f, 0.1f, Shade(color, 0.2f))
        .Cylinder({{0, 0.4f, 0}}, 0.14f, 0.65f, color)
        .Sphere({{0, 0.74f, 0}}, 0.14f, color)
        .Cylinder({{0, 0.48f, 0}, {0, 0, 90}}, 0.07f, 0.5f, color)
        .Cylinder({{0, 0.48f, 0.12f}, {90, 0, 0}}, 0.08f, 0.12f, Gold)
        .Build();
}

MeshPtr Crates() {
    MeshBuilder mesh;
    mesh.Detail(1);
    const auto crate = [&](Vec3 at, float turn) {
        mesh.Box({at, {0, turn, 0}}, {0.5f, 0.5f, 0.5f}, Timber, 0.03f)
            .Box({at + Vec3(0, 0, 0), {0, turn, 0}}, {0.52f, 0.12f, 0.52f}, Shade(Timber, 0.25f));
    };
    crate({-0.22f, 0.25f, 0}, 8);
    crate({0.26f, 0.25f, 0.05f}, -6);
    crate({0.02f, 0.75f, 0.02f}, 20);
    return mesh.Build();
}

MeshPtr Planter(Color flowers) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, 0.25f, 0}}, {0.8f, 0.5f, 0.8f}, Timber, 0.04f)
        .Box({{0, 0.52f, 0}}, {0.7f, 0.06f, 0.7f}, Shade(Leaf, 0.3f));
    mesh.Detail(2).Sphere({{0, 0.62f, 0}, {}, {1, 0.5f, 1}}, 0.34f, Leaf).Detail(1);
    // Five flowers, 72 degrees apart, on a ring of 0.2. The flattened ball of leaves is about
    // 0.757 high there, so centres at 0.76 leave the flowers half sunk in it.
    for (int i = 0; i < 5; ++i) {
        const float turn = float(i) * 72 * Math::DegToRad;
        mesh.Sphere({{std::sin(turn) * 0.2f, 0.76f, std::cos(turn) * 0.2f}}, 0.08f, flowers);
    }
    return mesh.Build();
}

MeshPtr LampPost() {
    return MeshBuilder()
        .Detail(2)
        .Cylinder({{0, 0.15f, 0}}, 0.14f, 0.3f, Ink)
        .Cylinder({{0, 2, 0}}, 0.06f, 4, Ink)
        .Box({{0, 3.95f, 0.35f}}, {0.12f, 0.1f, 0.8f}, Ink)
        .Cone({{0, 3.8f, 0.7f}}, 0.22f, 0.08f, 0.25f, Ink)
        .Sphere({{0, 3.72f, 0.7f}}, 0.11f, Lighten(Gold, 0.5f))
        .Build();
}

// The glass is 0.04 wider than the cabin but 0.2 shorter, so it shows along the sides and stays
// inside the paint at the front and back.
MeshPtr Car(Color color) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, 0.55f, 0}}, {1.7f, 0.6f, 3.6f}, color, 0.2f)
        .Box({{0, 1.1f, -0.2f}}, {1.5f, 0.6f, 1.9f}, color, 0.2f)
        .Box({{0, 1.1f, -0.2f}}, {1.54f, 0.46f, 1.7f}, Glass, 0.12f)
        .Box({{0, 0.62f, 1.81f}}, {1.2f, 0.16f, 0.04f}, White)
        .Detail(2);
    for (const float x : Sides) {
        for (const float z : {-1.15f, 1.15f}) {
            mesh.Cylinder({{x * 0.8f, 0.32f, z}, {0, 0, 90}}, 0.32f, 0.24f, Ink)
                .Cylinder({{x * 0.82f, 0.32f, z}, {0, 0, 90}}, 0.16f, 0.25f, Slate);
        }
        mesh.Sphere({{x * 0.6f, 0.66f, 1.78f}}, 0.12f, Lighten(Gold, 0.6f));
    }
    return mesh.Build();
}

MeshPtr Bench(Color color) {
    MeshBuilder mesh;
    mesh.Detail(1);
    for (const float x : Sides) mesh.Box({{x * 0.7f, 0.3f, 0}}, {0.08f, 0.6f, 0.5f}, Ink);
    // One count drives both the seat, from back to front, and the backrest, from the bottom up, so
    // a change to it alters both.
    for (int slat = 0; slat < 3; ++slat) {
        mesh.Box({{0, 0.47f, -0.15f + float(slat) * 0.15f}}, {1.6f, 0.05f, 0.12f}, color);
        mesh.Box({{0, 0.65f + float(slat) * 0.14f, -0.26f}, {-10, 0, 0}}, {1.6f, 0.1f, 0.04f}, color);
    }
    return mesh.Build();
}

MeshPtr VideoCamera(Color body, Color trim) {
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.13f, -0.02f}}, {0.18f, 0.22f, 0.44f}, body, 0.04f)
        .Box({{0, 0.27f, -0.02f}}, {0.05f, 0.07f, 0.3f}, trim, 0.02f)
        .Cylinder({{0, 0.14f, 0.25f}, {90, 0, 0}}, 0.085f, 0.14f, trim)
        .Cylinder({{0, 0.14f, 0.33f}, {90, 0, 0}}, 0.06f, 0.03f, Glass)
        .Box({{0.12f, 0.16f, -0.1f}}, {0.04f, 0.12f, 0.16f}, trim, 0.015f)
        .Sphere({{-0.06f, 0.26f, 0.16f}}, 0.025f, Red)
        .Build();
}

}  // namespace kit::props
