/*
 * Builds the furnishings of a nightclub as single meshes, with their fronts towards +z. Shapes
 * made round the y axis, such as a speaker's cones, pass through Facing to point forwards. Flat
 * hearts are extruded from one shared outline and scaled only in x and y, so that their thickness
 * stays as given.
 */
#include "content/kit/Sculpt.h"
#include "content/kit/places/Props.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr Color Lights[] = {Pink, Gold, Blue, Violet, Green, Orange};

/// Round things stand along y; this turns one to face +z.
Placement Facing(Vec3 position) {
    return {position, {90, 0, 0}};
}

}  // namespace

MeshPtr DanceFloor(Vec2 size) {
    MeshBuilder mesh;
    mesh.Detail(1).Box({{0, 0.03f, 0}}, {size.x + 0.2f, 0.06f, size.y + 0.2f}, Ink, 0.02f);
    constexpr float Tile = 0.7f;
    // Tiles are stretched to fill the floor exactly: a size of 3 by 2 gives 4 columns and 2 rows,
    // with cells of 0.75 by 1. A tiny floor still gets one tile.
    const int columns = std::max(1, int(size.x / Tile)), rows = std::max(1, int(size.y / Tile));
    const Vec2 cell = size / Vec2(float(columns), float(rows));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 at = (Vec2(float(column), float(row)) + 0.5f) * cell - size / 2.f;
            // One column on moves 2 colours and one row on moves 3, so tiles that share an edge
            // never share a colour. The first tile is pink, its neighbours blue and violet.
            const Color light = Lights[(column * 2 + row * 3) % 6];
            // Lies 0.005 above the dark base, which would otherwise hide it; the base shows
            // through the 0.06 gaps as grout.
            mesh.Quad({{at.x, 0.065f, at.y}, {90, 0, 0}}, cell - Vec2(0.06f), Lighten(light, 0.2f * float(row % 2)));
        }
    }
    return mesh.Build();
}

MeshPtr Speaker(Color color) {
    MeshBuilder mesh;
    mesh.Detail(1).Box({{0, 0.6f, 0}}, {0.6f, 1.2f, 0.5f}, color, 0.05f);
    mesh.Detail(3);
    // A large cone below and a small one above, both half sunk into the front of the box at z
    // 0.25.
    for (const auto& [y, radius] : {std::pair{0.38f, 0.2f}, std::pair{0.86f, 0.12f}}) {
        mesh.Torus(Facing({0, y, 0.26f}), radius, 0.03f, Slate)
            .Cone(Facing({0, y, 0.25f}), radius * 0.9f, radius * 0.3f, 0.04f, Ink);
    }
    return mesh.Build();
}

MeshPtr DjDesk(Color color) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, 0.5f, 0}}, {1.6f, 1, 0.6f}, color, 0.04f)
        .Box({{0, 1.03f, 0}}, {1.7f, 0.06f, 0.7f}, Ink, 0.02f)
        .Box({{0, 0.55f, 0.31f}}, {1.4f, 0.12f, 0.02f}, Gold, 0.02f)
        .Extrude({{0, 0.55f, 0.32f}, {}, {0.22f, 0.22f, 1}}, HeartOutline(), 0.02f, Pink);
    mesh.Detail(3);
    for (const float x : {-0.45f, 0.45f}) {
        // Each turntable is a platter with a small coloured label raised above it.
        mesh.Cylinder({{x, 1.08f, 0}}, 0.24f, 0.03f, Slate)
            .Cylinder({{x, 1.1f, 0}}, 0.08f, 0.02f, Lights[x > 0 ? 1 : 0]);
    }
    return mesh.Build();
}

// Stacks three hearts towards the viewer: a dark backing, the coloured tube and a pale core. Each
// is smaller and further forward than the last, so all three stay visible.
MeshPtr NeonHeart(float size, Color color) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Extrude({{0, 0, 0.02f}, {}, {size * 1.15f, size * 1.15f, 1}}, HeartOutline(), 0.03f, Ink)
        .Extrude({{0, 0, 0.05f}, {}, {size, size, 1}}, HeartOutline(), 0.04f, color)
        .Extrude({{0, 0.02f * size, 0.09f}, {}, {size * 0.72f, size * 0.72f, 1}}, HeartOutline(), 0.01f,
                 Lighten(color, 0.45f));
    // A ring of bulbs round it, as on a show's sign.
    mesh.Detail(1);
    constexpr int Bulbs = 14;
    for (int i = 0; i < Bulbs; ++i) {
        const float angle = 2 * Math::Pi * float(i) / Bulbs;
        // The bulbs follow an ellipse a little wider than it is tall. Their even number keeps gold
        // and cream alternating where the ring closes. The fixed 0.02 keeps the bulbs of a small
        // sign from vanishing: at size 0.5 the radius is 0.05.
        mesh.Sphere({{std::cos(angle) * size * 1.35f, std::sin(angle) * size * 1.25f, 0.06f}}, 0.06f * size + 0.02f,
                    i % 2 ? Gold : Cream);
    }
    return mesh.Build();
}

}  // namespace kit::props
