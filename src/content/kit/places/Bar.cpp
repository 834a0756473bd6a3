/*
 * Builds the furnishings of a bar out of simple solids, each function chaining shapes on a
 * MeshBuilder and returning the finished mesh. The counter and stool stand on y 0, the menu is
 * centred on its origin, and the lamp hangs down from it.
 */
#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr Color Walnut = Color::Hex(0xc98648);

}  // namespace

MeshPtr BarCounter(float width, Color color) {
    MeshBuilder mesh;
    mesh.Detail(2)
        .Box({{0, 0.5f, 0}}, {width, 1, 0.6f}, color, 0.04f)
        .Box({{0, 1.04f, 0.02f}}, {width + 0.12f, 0.07f, 0.72f}, Wood, 0.03f)
        .Box({{0, 0.1f, 0.31f}}, {width - 0.04f, 0.04f, 0.06f}, Gold, 0.02f);
    // Panels down the front, so that a long counter is not a blank slab.
    const int panels = std::max(1, int(width / 0.7f));
    // The panels share the width evenly: a counter 2 wide gets int(2.86) = 2 panels, each with 1
    // of room, centred at -0.5 and 0.5. A narrow counter still gets one.
    const float panel = width / panels;
    for (int i = 0; i < panels; ++i) {
        mesh.Box({{(i - (panels - 1) / 2.f) * panel, 0.55f, 0.305f}}, {panel - 0.12f, 0.68f, 0.02f},
                 Lighten(color, 0.25f), 0.03f);
    }
    constexpr Color Bottles[] = {Green, Pink, Gold, Blue, Violet, Orange};
    for (int i = 0; i < 7; ++i) {
        // Seven bottles have six gaps between them, hence the division by 6; the first and last
        // stand 0.25 in from the ends.
        const float x = -width / 2 + 0.25f + i * (width - 0.5f) / 6;
        const float height = 0.2f + 0.06f * (i % 3);
        // 1.075 is the top of the counter, 1.04 + 0.07 / 2, so a bottle of any height stands on
        // it. The neck starts 0.02 inside the body to leave no gap.
        mesh.Detail(3)
            .Cylinder({{x, 1.075f + height / 2, -0.12f}}, 0.045f, height, Bottles[i % 6])
            .Cylinder({{x, 1.09f + height, -0.12f}}, 0.018f, 0.07f, Bottles[i % 6]);
    }
    return mesh.Build();
}

MeshPtr Stool(Color color) {
    return MeshBuilder()
        .Detail(4)
        .Cylinder({{0, 0.02f, 0}}, 0.2f, 0.04f, Walnut)
        .Cylinder({{0, 0.36f, 0}}, 0.035f, 0.68f, Slate)
        .Torus({{0, 0.3f, 0}}, 0.16f, 0.015f, Slate)
        .Cylinder({{0, 0.72f, 0}}, 0.21f, 0.08f, color)
        .Build();
}

MeshPtr Menu(Color color) {
    // Open towards -z, read by whoever holds it from +z.
    MeshBuilder mesh;
    mesh.Detail(1);
    for (const float side : {-1.f, 1.f}) {
        // The leaves turn 12 degrees in opposite directions, like an open book. The gold strip is
        // set towards -z to show on the outside.
        mesh.Box({{side * 0.12f, 0, 0.01f * side}, {0, side * 12, 0}}, {0.25f, 0.34f, 0.015f}, color, 0.02f)
            .Box({{side * 0.12f, 0.08f, -0.012f + 0.01f * side}, {0, side * 12, 0}}, {0.14f, 0.05f, 0.004f}, Gold,
                 0.01f);
    }
    return mesh.Build();
}

// The origin is the ceiling point. The shade starts where the cord ends, at -drop, and the bulb
// peeks out 0.04 below its rim.
MeshPtr PendantLamp(float drop, Color shade) {
    return MeshBuilder()
        .Cylinder({{0, -drop / 2, 0}}, 0.008f, drop, Slate)
        .Detail(4)
        .Cone({{0, -drop - 0.12f, 0}}, 0.22f, 0.06f, 0.24f, shade)
        .Sphere({{0, -drop - 0.22f, 0}}, 0.06f, Cream)
        .Build();
}

}  // namespace kit::props
