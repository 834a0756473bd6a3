/*
 * Builds the meshes of a hospital ward and its waiting room from simple shapes on a `MeshBuilder`,
 * with the bed and the trolley sharing one helper for their wheels. Functions that take a width or
 * a seat count work out positions from it, while thicknesses and small fittings keep a fixed size.
 * Nothing is cached, so a repeated call builds its mesh again.
 */
#include "content/kit/places/Ward.h"

#include "engine/render/MeshBuilder.h"

namespace kit::props {
namespace {

using namespace palette;

constexpr Color Steel = Color::Hex(0xd9dcef), Chrome = Color::Hex(0xb9bdd8), Tyre = Color::Hex(0x453a70);
constexpr float Sides[] = {-1, 1};

// Puts a wheel and its stem at the four corners. `spread` is the full distance between wheel
// centres, hence the halving. The wheels touch y = 0 and the stems end at 0.26, just inside the
// bed frame, whose underside is at 0.25.
void AddCastors(MeshBuilder& mesh, Vec2 spread) {
    for (const float x : Sides) {
        for (const float z : Sides) {
            mesh.Sphere({{x * spread.x / 2, 0.05f, z * spread.y / 2}}, 0.05f, Tyre)
                .Cylinder({{x * spread.x / 2, 0.16f, z * spread.y / 2}}, 0.02f, 0.2f, Chrome);
        }
    }
}

}  // namespace

MeshPtr HospitalBed(Color blanket) {
    MeshBuilder mesh;
    mesh.Detail(1);
    AddCastors(mesh, {0.8f, 1.8f});
    mesh.Box({{0, 0.3f, 0}}, {0.95f, 0.1f, 2}, Steel, 0.03f)
        .Box({{0, 0.45f, 0.1f}}, {0.9f, 0.2f, 1.8f}, White, 0.08f)
        .Box({{0, 0.62f, -0.72f}, {-28, 0, 0}}, {0.88f, 0.2f, 0.6f}, White, 0.08f)
        .Box({{0, 0.78f, -0.8f}, {-28, 0, 0}}, {0.6f, 0.14f, 0.34f}, Cream, 0.07f)
        .Box({{0, 0.55f, 0.35f}}, {0.94f, 0.12f, 1.3f}, blanket, 0.06f)
        .Box({{0, 0.61f, 0.35f}}, {0.6f, 0.02f, 1.2f}, Lighten(blanket, 0.35f), 0.01f)
        .Box({{0, 0.75f, -1.02f}}, {0.95f, 0.7f, 0.06f}, Lighten(Blue, 0.2f), 0.03f)
        .Box({{0, 0.55f, 1.02f}}, {0.95f, 0.35f, 0.06f}, Lighten(Blue, 0.2f), 0.03f);
    // The rail runs from z = -0.7 to 0.3, beside the upper body, and leaves the foot end open.
    for (const float side : Sides) {
        mesh.Box({{side * 0.5f, 0.7f, -0.2f}}, {0.04f, 0.04f, 1}, Chrome, 0.02f)
            .Box({{side * 0.5f, 0.55f, 0.25f}}, {0.03f, 0.3f, 0.03f}, Chrome)
            .Box({{side * 0.5f, 0.55f, -0.65f}}, {0.03f, 0.3f, 0.03f}, Chrome);
    }
    return mesh.Build();
}

MeshPtr DripStand() {
    MeshBuilder mesh;
    mesh.Detail(1);
    for (int leg = 0; leg < 4; ++leg) {
        const float turn = float(leg) * 90 * Math::DegToRad;
        // The leg ends at the centre of its castor, and that height equals the castor's radius, so
        // the ball rests on the floor.
        const Vec3 foot{std::sin(turn) * 0.22f, 0.04f, std::cos(turn) * 0.22f};
        mesh.Limb({0, 0.08f, 0}, foot, 0.02f, 0.02f, Chrome).Sphere({foot}, 0.04f, Tyre);
    }
    mesh.Cylinder({{0, 0.95f, 0}}, 0.018f, 1.8f, Chrome)
        .Box({{0, 1.85f, 0}}, {0.4f, 0.025f, 0.025f}, Chrome)
        .Box({{0.14f, 1.62f, 0}}, {0.16f, 0.28f, 0.06f}, Lighten(Sky, 0.4f), 0.04f)
        .Box({{0.14f, 1.58f, 0.02f}}, {0.1f, 0.14f, 0.05f}, Pink, 0.02f)
        .Limb({0.14f, 1.47f, 0}, {0.05f, 0.9f, 0.05f}, 0.006f, 0.006f, White);
    return mesh.Build();
}

MeshPtr Trolley(Color color) {
    MeshBuilder mesh;
    mesh.Detail(1);
    AddCastors(mesh, {0.8f, 0.45f});
    for (const float y : {0.35f, 0.85f}) mesh.Box({{0, y, 0}}, {0.95f, 0.05f, 0.55f}, color, 0.02f);
    // The posts reach from 0.325 to 0.875, the underside of the lower shelf to the top of the
    // upper one; moving a shelf means changing them too.
    for (const float x : Sides) {
        for (const float z : Sides) mesh.Box({{x * 0.44f, 0.6f, z * 0.24f}}, {0.035f, 0.55f, 0.035f}, Chrome);
    }
    mesh.Box({{-0.2f, 0.95f, 0}}, {0.3f, 0.16f, 0.26f}, Pink, 0.03f)
        .Box({{-0.2f, 0.95f, 0.131f}}, {0.1f, 0.03f, 0.01f}, White)
        .Box({{-0.2f, 0.95f, 0.131f}}, {0.03f, 0.1f, 0.01f}, White)
        .Cylinder({{0.15f, 0.98f, 0.05f}}, 0.05f, 0.2f, Gold)
        .Cylinder({{0.28f, 0.96f, -0.08f}}, 0.045f, 0.16f, Blue)
        .Box({{0.1f, 0.44f, 0}}, {0.5f, 0.14f, 0.4f}, Lighten(Mint, 0.3f), 0.03f);
    return mesh.Build();
}

MeshPtr FoldingScreen(float width, Color color) {
    MeshBuilder mesh;
    mesh.Detail(1);
    const float panel = width / 3;
    for (int i = 0; i < 3; ++i) {
        // Outer panels turn by 18 degrees and look narrower from the front, so they are set closer
        // than a full panel. For a width of 1.8 the centres are at -0.564, 0 and 0.564, and the
        // folded screen spans about 1.7.
        const float x = (float(i) - 1) * panel * 0.94f;
        const float turn = i == 1 ? 0 : (i == 0 ? 18 : -18);
        // The shift of 0.08 brings the inner edge of an outer panel back to the middle one: 0.08 -
        // 0.3 * sin 18° is about -0.01 for a panel of 0.6. It does not grow with the width, so a
        // much wider screen would come apart at the folds. `Pop` ends the transform before the
        // next panel sets its own.
        mesh.Push({{x, 0, i == 1 ? 0.f : 0.08f}, {0, turn, 0}})
            .Box({{0, 0.9f, 0}}, {panel - 0.04f, 1.3f, 0.04f}, Lighten(color, 0.35f), 0.02f)
            .Box({{0, 1.57f, 0}}, {panel, 0.05f, 0.06f}, Chrome)
            .Box({{-panel / 2, 0.8f, 0}}, {0.04f, 1.6f, 0.06f}, Chrome)
            .Box({{panel / 2, 0.8f, 0}}, {0.04f, 1.6f, 0.06f}, Chrome)
            .Pop();
    }
    return mesh.Build();
}

// The lit screen pokes out of the monitor on the -z side, towards whoever sits behind the desk,
// while visitors at +z see its dark back.
MeshPtr ReceptionDesk(float width, Color color) {
    MeshBuilder mesh;
    mesh.Detail(1);
    mesh.Box({{0, 0.5f, 0}}, {width, 1, 0.7f}, color, 0.06f)
        .Box({{0, 1.03f, 0.05f}}, {width + 0.1f, 0.06f, 0.85f}, White, 0.03f)
        .Box({{0, 0.5f, 0.36f}}, {width - 0.3f, 0.55f, 0.02f}, Lighten(color, 0.35f), 0.02f)
        .Box({{0, 0.5f, 0.375f}}, {0.3f, 0.08f, 0.01f}, Red)
        .Box({{0, 0.5f, 0.375f}}, {0.08f, 0.3f, 0.01f}, Red)
        .Box({{-width * 0.25f, 1.28f, -0.1f}}, {0.5f, 0.34f, 0.04f}, Ink, 0.03f)
        .Box({{-width * 0.25f, 1.28f, -0.12f}}, {0.44f, 0.28f, 0.02f}, Lighten(Sky, 0.2f), 0.02f)
        .Box({{-width * 0.25f, 1.08f, -0.1f}}, {0.16f, 0.06f, 0.12f}, Ink)
        .Detail(2)
        .Cone({{width * 0.3f, 1.08f, 0.1f}}, 0.07f, 0.02f, 0.07f, Gold)
        .Box({{width * 0.1f, 1.07f, 0.1f}}, {0.22f, 0.02f, 0.3f}, White);
    return mesh.Build();
}

MeshPtr WaitingChairs(int seats, Color color) {
    MeshBuilder mesh;
    mesh.Detail(1);
    const float seat = 0.55f, width = seat * float(seats);
    mesh.Box({{0, 0.3f, 0}}, {width, 0.05f, 0.08f}, Chrome, 0.02f);
    for (const float side : Sides) mesh.Box({{side * (width / 2 - 0.1f), 0.15f, 0}}, {0.05f, 0.3f, 0.45f}, Chrome);
    for (int i = 0; i < seats; ++i) {
        // Centres the row on the origin: three seats stand at -0.55, 0 and 0.55, and an even
        // number leaves the origin between two seats.
        const float x = (float(i) - float(seats - 1) / 2) * seat;
        mesh.Box({{x, 0.43f, 0.02f}}, {seat - 0.06f, 0.08f, 0.46f}, color, 0.04f)
            .Box({{x, 0.72f, -0.22f}, {-10, 0, 0}}, {seat - 0.06f, 0.5f, 0.07f}, color, 0.04f);
    }
    return mesh.Build();
}

MeshPtr WetFloorSign() {
    MeshBuilder mesh;
    mesh.Detail(1);
    for (const float side : Sides) {
        mesh.Box({{0, 0.3f, side * 0.12f}, {side * 20, 0, 0}}, {0.36f, 0.62f, 0.03f}, Gold, 0.02f)
            .Box({{0, 0.36f, side * 0.138f}, {side * 20, 0, 0}}, {0.16f, 0.16f, 0.01f}, Ink, 0.02f);
    }
    return mesh.Build();
}

MeshPtr Puddle(float radius) {
    MeshBuilder mesh;
    // The discs end at heights of 0.014, 0.016 and 0.019, so that no two tops share a plane where
    // they overlap. The second one reaches about 1.19 times `radius` from the origin, 0.72 for the
    // default 0.6.
    mesh.Detail(3)
        .Cylinder({{0, 0.008f, 0}}, radius, 0.012f, Lighten(Blue, 0.45f))
        .Cylinder({{radius * 0.55f, 0.01f, radius * 0.5f}}, radius * 0.45f, 0.012f, Lighten(Blue, 0.45f))
        .Cylinder({{-radius * 0.2f, 0.016f, -radius * 0.1f}}, radius * 0.35f, 0.006f, Lighten(Blue, 0.75f));
    return mesh.Build();
}

}  // namespace kit::props
