/*
 * Sculpts rugs, wall hangings and things held in the hand, each as one merged mesh of simple
 * solids. The mesh functions share nothing but constants: each fills a builder of its own and
 * returns the result, and the window alone reuses another, appending one curtain twice. Layers
 * stand a few millimetres proud of each other, since coinciding faces would flicker. The origin
 * may be at the foot, the middle or the grip, and callers must place a mesh accordingly.
 */
#include "content/kit/Sculpt.h"
#include "content/kit/places/Props.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr float Sides[] = {-1, 1};
// `Balloons` indexes this without wrapping and `Bunting` wraps at a literal 5, so the length
// cannot change alone.
constexpr Color Festive[] = {Pink, Gold, Blue, Green, Violet};

/// Round things stand along y; this turns one to face +z.
Placement Upright(Vec3 position) {
    return {position, {90, 0, 0}};
}

}  // namespace

// Each band is 0.18 smaller both ways and 0.004 higher than the last: 3 by 2 gives 2.82 by 1.82,
// then 2.64 by 1.64, leaving borders 0.09 wide. Both sides must exceed 0.36, or the innermost band
// has no extent.
MeshPtr Rug(Vec2 size, Color color) {
    MeshBuilder mesh;
    float height = 0.01f;
    for (const Color band : {color, White, Lighten(color)}) {
        mesh.Box({{0, height / 2, 0}}, {size.x, height, size.y}, band, 0.2f);
        size -= 0.18f;
        height += 0.004f;
    }
    return mesh.Build();
}

MeshPtr RoundRug(float radius, Color color) {
    return MeshBuilder()
        .Detail(8)
        .Cylinder({{0, 0.005f, 0}}, radius, 0.01f, color)
        .Cylinder({{0, 0.007f, 0}}, radius * 0.88f, 0.014f, White)
        .Cylinder({{0, 0.009f, 0}}, radius * 0.82f, 0.018f, Lighten(color))
        .Build();
}

MeshPtr Door(Color color) {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, 1.1f, 0}}, {1.16f, 2.2f, 0.1f}, White, 0.03f)
        .Box({{0, 1.05f, 0.02f}}, {0.96f, 2.1f, 0.1f}, color, 0.02f)
        .Box({{0, 1.52f, 0.06f}}, {0.62f, 0.8f, 0.04f}, Lighten(color, 0.25f), 0.02f)
        .Box({{0, 0.52f, 0.06f}}, {0.62f, 0.62f, 0.04f}, Lighten(color, 0.25f), 0.02f)
        .Detail(2)
        .Sphere({{-0.37f, 0.98f, 0.12f}}, 0.05f, Gold)
        .Build();
}

// Rises from y = 0. The cosine swings z between 0.02 and 0.1, so the cloth stays in front of its
// origin. A width of 2 gives int(12.5) = 12 folds; narrow curtains still get two.
MeshPtr Curtain(Vec2 size, Color color) {
    const int folds = std::max(2, int(size.x / 0.16f));
    MeshBuilder mesh;
    AddSheet(mesh, folds * 4, 1, {0, size.y / 2, -50}, color, [&](float u, float v) {
        return Vec3((u - 0.5f) * size.x, v * size.y, 0.06f - 0.04f * std::cos(u * folds * 2 * Math::Pi));
    });
    return mesh.Build();
}

MeshPtr Balloons() {
    MeshBuilder mesh;
    mesh.Detail(1).Box({{0, 0.06f, 0}}, Vec3(0.12f), Gold, 0.02f);
    int color = 0;
    for (const Vec3& top : {Vec3(-0.2f, 1.6f, 0), Vec3(0.2f, 1.72f, 0.05f), Vec3(-0.02f, 2, -0.08f)}) {
        mesh.Detail(1).Limb({0, 0.1f, 0}, top, 0.005f, 0.005f, White);
        mesh.Detail(4).Ellipsoid({top}, {0.34f, 0.41f, 0.34f}, Festive[color++]);
    }
    return mesh.Build();
}

MeshPtr Window(Color curtains, bool night) {
    MeshBuilder mesh;
    // The glazing bars end at z = 0.075 and 0.074, so their fronts do not coincide where they
    // cross.
    mesh.Detail(1)
        .Box({}, {1.2f, 1.35f, 0.08f}, White, 0.03f)
        .Box({{0, 0, 0.04f}}, {1.04f, 1.19f, 0.01f}, night ? Night : Color::Hex(0x8fdcff))
        .Box({{0, 0, 0.06f}}, {0.045f, 1.2f, 0.03f}, White)
        .Box({{0, 0, 0.06f}}, {1.05f, 0.045f, 0.028f}, White)
        .Box({{0, -0.68f, 0.06f}}, {1.36f, 0.07f, 0.2f}, White, 0.03f)
        .Limb({-0.9f, 0.78f, 0.12f}, {0.9f, 0.78f, 0.12f}, 0.028f, 0.028f, Gold)
        .Detail(3)
        .Cylinder(Upright({-0.25f, 0.35f, 0.045f}), 0.12f, 0.01f, night ? Cream : Gold);
    for (const Vec2& puff : {Vec2(0.14f, 0.22f), Vec2(0.25f, 0.27f), Vec2(0.35f, 0.22f)}) {
        if (!night) mesh.Cylinder(Upright({puff, 0.045f}), 0.08f, 0.01f, White);
    }
    const MeshPtr curtain = Curtain({0.36f, 1.6f}, curtains);
    // From -0.83 the cloth reaches 0.77, its top edge hidden by the rod at 0.78, and its folds
    // swing about the rod's z of 0.12.
    for (const float side : Sides) mesh.Append({{side * 0.68f, -0.83f, 0.06f}}, *curtain);
    return mesh.Build();
}

MeshPtr Picture(Motif motif, Color frame) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({}, {0.62f, 0.62f, 0.07f}, frame, 0.025f)
        .Box({{0, 0, 0.035f}}, {0.5f, 0.5f, 0.01f}, motif == Motif::Hills ? Sky : Cream);
    const Placement emblem{{0, 0, 0.045f}, {}, {0.36f, 0.36f, 1}};
    if (motif == Motif::Heart) mesh.Extrude(emblem, HeartOutline(), 0.01f, Pink);
    if (motif == Motif::Star) mesh.Extrude(emblem, StarOutline(), 0.01f, Violet);
    if (motif == Motif::Hills) {
        mesh.Extrude({{0, 0, 0.045f}, {}, {0.25f, 0.25f, 1}},
                     {{-1, -1}, {1, -1}, {1, -0.5f}, {0.45f, 0.2f}, {0, -0.4f}, {-0.45f, -0.05f}, {-1, -0.6f}}, 0.01f,
                     Green)
            .Detail(3)
            .Cylinder(Upright({-0.11f, 0.13f, 0.042f}), 0.055f, 0.01f, Gold);
    }
    return mesh.Build();
}

// The longer hand points about 309 degrees clockwise from the top and the shorter about 49, so it
// reads roughly ten to two.
MeshPtr Clock() {
    return MeshBuilder()
        .Detail(5)
        .Torus(Upright({0, 0, 0.03f}), 0.21f, 0.03f, Red)
        .Cylinder(Upright({0, 0, 0.02f}), 0.21f, 0.03f, White)
        .Detail(1)
        .Limb({0, 0, 0.04f}, {-0.11f, 0.09f, 0.04f}, 0.013f, 0.009f, Ink)
        .Limb({0, 0, 0.04f}, {0.07f, 0.06f, 0.04f}, 0.013f, 0.011f, Ink)
        .Build();
}

MeshPtr Mirror() {
    return MeshBuilder()
        .Box({}, {0.7f, 0.95f, 0.05f}, Gold, 0.33f)
        .Box({{0, 0, 0.015f}}, {0.6f, 0.85f, 0.05f}, Lighten(Sky, 0.45f), 0.29f)
        .Box({{0.08f, 0.1f, 0.04f}, {0, 0, 30}}, {0.04f, 0.34f, 0.005f}, White)
        .Build();
}

MeshPtr Bunting(float width) {
    MeshBuilder mesh;
    // At least two, because the spacing below divides by flags - 1. A width of 4 gives int(16.67)
    // = 16.
    const int flags = std::max(2, int(width / 0.24f));
    for (int i = 0; i < flags; ++i) {
        const float t = 2.f * i / (flags - 1) - 1;
        // The flags follow y = 0.25 * (t * t - 1), whose slope is t / 2 over width / 2, or t /
        // width. At the right end of a width of 4 that is atan(0.25), about 14 degrees.
        const float slope = std::atan(t / width) * Math::RadToDeg;
        mesh.Extrude({{t * width / 2, 0.25f * (t * t - 1), 0.05f}, {0, 0, slope}},
                     {{-0.125f, 0}, {0.125f, 0}, {0, -0.24f}}, 0.01f, Festive[i % 5]);
    }
    return mesh.Build();
}

MeshPtr Phone(Color color) {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, 0.05f, 0}}, {0.1f, 0.19f, 0.02f}, color, 0.015f)
        .Box({{0, 0.05f, 0.01f}}, {0.082f, 0.16f, 0.003f}, Sky)
        .Build();
}

// Centred on its origin, so the base is at -0.06 and a table must add 0.06. The drink ends at
// 0.062, just over the rim, or the solid cylinder would hide it.
MeshPtr Mug(Color color) {
    return MeshBuilder()
        .Cylinder({}, 0.055f, 0.12f, color)
        .Cylinder({{0, 0.06f, 0}}, 0.045f, 0.004f, Color::Hex(0x74432a))
        .Torus(Upright({0.06f, 0, 0}), 0.035f, 0.011f, color)
        .Build();
}

// The stem reaches 0.07 below the origin, the height to add when it stands on something.
MeshPtr Rose() {
    return MeshBuilder()
        .Detail(2)
        .Cylinder({{0, 0.1f, 0}}, 0.008f, 0.34f, Green)
        .Ellipsoid({{0.04f, 0.15f, 0}, {0, 0, 35}}, {0.09f, 0.04f, 0.015f}, Green)
        .Sphere({{0, 0.3f, 0}}, 0.05f, Red)
        .Torus({{0, 0.325f, 0}}, 0.04f, 0.018f, Shade(Red, 0.2f))
        .Build();
}

MeshPtr Microphone() {
    return MeshBuilder().Detail(2).Cone({}, 0.016f, 0.025f, 0.2f, Ink).Sphere({{0, 0.13f, 0}}, 0.05f, Red).Build();
}

MeshPtr Clipboard() {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, 0.1f, 0}}, {0.22f, 0.3f, 0.014f}, Color::Hex(0xc98648), 0.015f)
        .Box({{0, 0.095f, 0.008f}}, {0.18f, 0.25f, 0.003f}, White)
        .Box({{0, 0.235f, 0.01f}}, {0.08f, 0.035f, 0.02f}, Gold, 0.008f);
    for (const float y : {0.04f, 0.1f, 0.16f}) mesh.Box({{0, y, 0.01f}}, {0.13f, 0.012f, 0.003f}, Slate);
    return mesh.Build();
}

}  // namespace kit::props
