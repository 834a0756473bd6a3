// The inside of a bank vault or a gallery at night: what a thief comes for, and what it is kept in.
#include <algorithm>

#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"

namespace kit::props {
namespace {

using namespace palette;

void AddGem(MeshBuilder& mesh, Vec3 at, float size, Color color) {
    // Eight facets a quarter, so that it glints like a cut stone rather than a ball.
    mesh.Detail(1)
        .Lathe({at}, {{0, 0}, {size * 0.5f, size * 0.62f}, {size * 0.34f, size * 0.86f}, {0, size * 0.86f}}, color)
        .Lathe({at}, {{0, size * 0.84f}, {size * 0.2f, size * 0.86f}, {0, size * 0.88f}}, Lighten(color, 0.6f));
}

}  // namespace

MeshPtr Diamond(Color color) {
    MeshBuilder mesh;
    AddGem(mesh, {}, 0.3f, color);
    return mesh.Build();
}

MeshPtr GoldBars() {
    static const MeshPtr bars = [] {
        MeshBuilder mesh;
        mesh.Detail(1);
        const Vec3 bar{0.26f, 0.08f, 0.12f};
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 3 - row; ++i) {
                const float x = (float(i) - float(2 - row) / 2) * 0.28f;
                for (const float z : {-0.07f, 0.07f}) {
                    mesh.Box({{x, 0.04f + float(row) * 0.085f, z}}, bar, row % 2 ? Lighten(Gold, 0.2f) : Gold, 0.012f);
                }
            }
        }
        return mesh.Build();
    }();
    return bars;
}

MeshPtr DisplayCase(Color gem) {
    MeshBuilder mesh;
    mesh.Detail(1)
        .Box({{0, 0.04f, 0}}, {0.5f, 0.08f, 0.5f}, Ink, 0.02f)
        .Box({{0, 0.48f, 0}}, {0.4f, 0.82f, 0.4f}, Lilac, 0.02f)
        .Box({{0, 0.92f, 0}}, {0.5f, 0.08f, 0.5f}, Gold, 0.02f)
        .Box({{0, 0.965f, 0}}, {0.3f, 0.02f, 0.3f}, Red);
    // The glass case is only its gold edges, so that the stone inside shows from every side.
    for (const float x : {-0.21f, 0.21f}) {
        for (const float z : {-0.21f, 0.21f}) mesh.Box({{x, 1.18f, z}}, {0.025f, 0.44f, 0.025f}, Gold);
    }
    for (const float side : {-0.21f, 0.21f}) {
        mesh.Box({{0, 1.4f, side}}, {0.45f, 0.025f, 0.025f}, Gold)
            .Box({{side, 1.4f, 0}}, {0.025f, 0.025f, 0.45f}, Gold);
    }
    AddGem(mesh, {0, 0.98f, 0}, 0.32f, gem);
    return mesh.Build();
}

MeshPtr Safe(Color color) {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, 0.5f, 0}}, {0.9f, 1, 0.8f}, color, 0.05f)
        .Box({{0, 0.5f, 0.41f}}, {0.74f, 0.84f, 0.03f}, Lighten(color, 0.2f), 0.02f)
        .Detail(3)
        .Cylinder({{0.05f, 0.55f, 0.44f}, {90, 0, 0}}, 0.14f, 0.05f, Gold)
        .Cylinder({{0.05f, 0.55f, 0.47f}, {90, 0, 0}}, 0.06f, 0.03f, Ink)
        .Box({{-0.25f, 0.55f, 0.45f}}, {0.05f, 0.3f, 0.05f}, Gold, 0.02f)
        .Build();
}

MeshPtr DepositBoxes(Vec2 size, Color color) {
    MeshBuilder mesh;
    mesh.Detail(1).Box({}, {size.x, size.y, 0.06f}, Shade(color, 0.35f));
    constexpr Vec2 door{0.7f, 0.5f};
    const int columns = std::max(1, int(size.x / (door.x + 0.04f)));
    const int rows = std::max(1, int(size.y / (door.y + 0.04f)));
    const Vec2 pitch{size.x / float(columns), size.y / float(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = Vec2(float(column) + 0.5f, float(row) + 0.5f) * pitch - size / 2.f;
            // Every so often a box is a size up, as on a real wall of them.
            const bool brighter = (row * 7 + column * 3) % 5 == 0;
            mesh.Box({{at.x, at.y, 0.04f}}, {pitch.x - 0.05f, pitch.y - 0.05f, 0.03f},
                     brighter ? Lighten(color, 0.15f) : color)
                .Quad({{at.x + pitch.x * 0.28f, at.y, 0.056f}, {0, 180, 0}}, {0.06f, 0.06f}, Gold);
        }
    }
    return mesh.Build();
}

}  // namespace kit::props
