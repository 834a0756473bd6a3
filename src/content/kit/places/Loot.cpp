// Things worth taking back from an ex: small, bright and easy to tell apart at a glance.
#include "content/kit/places/Props.h"
#include "engine/render/MeshBuilder.h"

namespace kit::props {
namespace {

using namespace palette;

/// Round things stand along y; this lays one along z, towards the camera.
Placement Facing(Vec3 position, Vec3 scale = Vec3(1)) {
    return {position, {90, 0, 0}, scale};
}

}  // namespace

MeshPtr DoorKey() {
    // Built on the first call and then shared by all callers, which works because the key takes no
    // colour or size. The shaft's top, at 0.13, reaches into the ring so that the two join.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(3)
                                    .Torus({{0, 0.2f, 0}, {90, 0, 0}}, 0.12f, 0.045f, Gold)
                                    .Box({{0, -0.04f, 0}}, {0.06f, 0.34f, 0.05f}, Gold, 0.02f)
                                    .Box({{0.06f, -0.16f, 0}}, {0.1f, 0.05f, 0.05f}, Gold, 0.015f)
                                    .Box({{0.05f, -0.07f, 0}}, {0.08f, 0.05f, 0.05f}, Gold, 0.015f)
                                    .Build();
    return mesh;
}

// The grips bulge out on the -z side. Two thin boxes crossing at the same point make the direction
// pad.
MeshPtr Gamepad(Color color) {
    MeshBuilder mesh;
    mesh.Detail(2)
        .Box({{0, 0.035f, 0}}, {0.2f, 0.05f, 0.11f}, color, 0.025f)
        .Sphere({{-0.085f, 0.03f, -0.03f}, {}, {1, 0.7f, 1.2f}}, 0.05f, color)
        .Sphere({{0.085f, 0.03f, -0.03f}, {}, {1, 0.7f, 1.2f}}, 0.05f, color)
        .Box({{-0.06f, 0.062f, 0.01f}}, {0.05f, 0.012f, 0.016f}, Ink)
        .Box({{-0.06f, 0.062f, 0.01f}}, {0.016f, 0.012f, 0.05f}, Ink);
    const Color buttons[] = {Green, Red, Gold, Blue};
    // Offsets on the pad's surface, so `y` here is used along z. They form a diamond round (0.06,
    // 0.01), mirroring the direction pad, and go with `buttons` index by index: the green one ends
    // up at z 0.01 - 0.014 = -0.004.
    const Vec2 at[] = {{0, -0.014f}, {0.014f, 0}, {0, 0.014f}, {-0.014f, 0}};
    for (int i = 0; i < 4; ++i) mesh.Sphere({{0.06f + at[i].x, 0.062f, 0.01f + at[i].y}}, 0.009f, buttons[i]);
    return mesh.Build();
}

// The bear sits facing +z, its legs stretched forwards almost level. Features are placed by hand
// on the surface of the head: an eye's centre is about 0.087 from the head's centre, just inside
// its radius of 0.09, so the eye stands out a little. Move the head and the ears, muzzle, nose and
// eyes must follow. Left and right parts differ only in the sign of x.
MeshPtr TeddyBear(Color fur) {
    const Color muzzle = Lighten(fur, 0.45f);
    return MeshBuilder()
        .Detail(3)
        .Ellipsoid({{0, 0.12f, 0}}, {0.2f, 0.22f, 0.16f}, fur)
        .Ellipsoid({{0, 0.12f, 0.06f}}, {0.11f, 0.14f, 0.06f}, muzzle)
        .Sphere({{0, 0.31f, 0}}, 0.09f, fur)
        .Sphere({{-0.07f, 0.39f, 0}}, 0.035f, fur)
        .Sphere({{0.07f, 0.39f, 0}}, 0.035f, fur)
        .Ellipsoid({{0, 0.29f, 0.07f}}, {0.07f, 0.05f, 0.05f}, muzzle)
        .Sphere({{0, 0.305f, 0.095f}}, 0.013f, Ink)
        .Sphere({{-0.035f, 0.335f, 0.075f}}, 0.011f, Ink)
        .Sphere({{0.035f, 0.335f, 0.075f}}, 0.011f, Ink)
        .Limb({-0.08f, 0.19f, 0.02f}, {-0.13f, 0.1f, 0.06f}, 0.035f, 0.035f, fur)
        .Limb({0.08f, 0.19f, 0.02f}, {0.13f, 0.1f, 0.06f}, 0.035f, 0.035f, fur)
        .Limb({-0.06f, 0.04f, 0.02f}, {-0.08f, 0.03f, 0.1f}, 0.04f, 0.04f, fur)
        .Limb({0.06f, 0.04f, 0.02f}, {0.08f, 0.03f, 0.1f}, 0.04f, 0.04f, fur)
        .Box({{0, 0.235f, 0.05f}, {0, 0, 0}}, {0.08f, 0.03f, 0.02f}, Pink, 0.01f)
        .Build();
}

// The stem runs from 0.055 to 0.145, so it sinks into both the base and the cup. The cup's profile
// returns to radius 0 at 0.25, which closes it with a flat top. The handles are rings half buried
// in its sides, and the plaque lies just in front of the base, whose face is at z 0.07.
MeshPtr Trophy(Color metal) {
    return MeshBuilder()
        .Detail(3)
        .Box({{0, 0.03f, 0}}, {0.14f, 0.06f, 0.14f}, Ink, 0.01f)
        .Box({{0, 0.03f, 0.071f}}, {0.08f, 0.03f, 0.002f}, metal)
        .Cylinder({{0, 0.1f, 0}}, 0.016f, 0.09f, metal)
        .Lathe({}, {{0, 0.14f}, {0.03f, 0.145f}, {0.07f, 0.18f}, {0.085f, 0.25f}, {0.0f, 0.25f}}, metal)
        .Torus(Facing({-0.085f, 0.205f, 0}), 0.03f, 0.008f, metal)
        .Torus(Facing({0.085f, 0.205f, 0}), 0.03f, 0.008f, metal)
        .Build();
}

// Stands upright with its front towards +z. Two overlapping ellipsoids give the body its waist.
// The pale strip for the strings starts at the bridge, y 0.13, and lies slightly in front of the
// neck so that it is not hidden.
MeshPtr Guitar(Color body) {
    return MeshBuilder()
        .Detail(3)
        .Ellipsoid({{0, 0.2f, 0}}, {0.36f, 0.34f, 0.1f}, body)
        .Ellipsoid({{0, 0.42f, 0}}, {0.27f, 0.25f, 0.1f}, body)
        .Cylinder(Facing({0, 0.34f, 0.045f}), 0.05f, 0.02f, Ink)
        .Box({{0, 0.13f, 0.05f}}, {0.1f, 0.025f, 0.02f}, Ink, 0.005f)
        .Box({{0, 0.7f, 0.01f}}, {0.05f, 0.5f, 0.03f}, Wood)
        .Box({{0, 0.99f, 0.01f}}, {0.08f, 0.13f, 0.035f}, Ink, 0.01f)
        .Box({{0, 0.52f, 0.03f}}, {0.025f, 0.78f, 0.003f}, Cream)
        .Build();
}

// Lies flat with its dial up and the strap along z. Each layer tops the one below: the case ends
// at 0.029, the dial at 0.032, and the hands start at 0.0325. Both hands begin at the middle of
// the dial, the longer one pointing to +z.
MeshPtr Wristwatch(Color strap) {
    return MeshBuilder()
        .Detail(3)
        .Box({{0, 0.008f, -0.07f}}, {0.05f, 0.012f, 0.09f}, strap, 0.005f)
        .Box({{0, 0.008f, 0.07f}}, {0.05f, 0.012f, 0.09f}, strap, 0.005f)
        .Cylinder({{0, 0.016f, 0}}, 0.05f, 0.026f, Gold)
        .Cylinder({{0, 0.03f, 0}}, 0.04f, 0.004f, White)
        .Box({{0, 0.034f, 0.014f}}, {0.006f, 0.003f, 0.03f}, Ink)
        .Box({{0.01f, 0.034f, 0}}, {0.022f, 0.003f, 0.006f}, Ink)
        .Build();
}

// Faces +z, with the tilted tail at the back. The beak and eyes are set against the head, so they
// have to move along with it.
MeshPtr RubberDuck() {
    return MeshBuilder()
        .Detail(3)
        .Ellipsoid({{0, 0.07f, 0}}, {0.18f, 0.13f, 0.22f}, Gold)
        .Ellipsoid({{0, 0.08f, -0.1f}, {-30, 0, 0}}, {0.06f, 0.08f, 0.08f}, Gold)
        .Sphere({{0, 0.18f, 0.05f}}, 0.065f, Gold)
        .Ellipsoid({{0, 0.17f, 0.12f}}, {0.07f, 0.025f, 0.06f}, Orange)
        .Sphere({{-0.035f, 0.2f, 0.1f}}, 0.012f, Ink)
        .Sphere({{0.035f, 0.2f, 0.1f}}, 0.012f, Ink)
        .Build();
}

// Half the height, 0.16, lifts it onto y 0, and the tilt leans it back as if propped against
// something.
MeshPtr Cushion(Color color) {
    return MeshBuilder().Detail(2).Box({{0, 0.16f, 0}, {-12, 0, 0}}, {0.34f, 0.32f, 0.12f}, color, 0.06f).Build();
}

// Each book is smaller than the one below, and the upper two are turned 8 and -6 degrees so that
// the pile looks casually stacked.
MeshPtr BookPile() {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, 0.02f, 0}}, {0.24f, 0.04f, 0.17f}, Blue, 0.005f)
        .Box({{0.01f, 0.06f, 0}, {0, 8, 0}}, {0.22f, 0.04f, 0.16f}, Red, 0.005f)
        .Box({{-0.01f, 0.1f, 0}, {0, -6, 0}}, {0.2f, 0.035f, 0.15f}, Mint, 0.005f)
        .Build();
}

// The red disc rises only 0.002 above the lid at 0.05; any lower and it would disappear into the
// box.
MeshPtr PizzaBox() {
    return MeshBuilder()
        .Detail(1)
        .Box({{0, 0.025f, 0}}, {0.36f, 0.05f, 0.36f}, Wood, 0.01f)
        .Cylinder({{0, 0.051f, 0}}, 0.1f, 0.002f, Red)
        .Build();
}

// The profile starts and ends at radius 0, so the vase is closed at the bottom and across its
// mouth at 0.24. The three blooms sit over that mouth.
MeshPtr Vase(Color color) {
    return MeshBuilder()
        .Detail(3)
        .Lathe({}, {{0, 0}, {0.06f, 0}, {0.09f, 0.08f}, {0.05f, 0.2f}, {0.06f, 0.24f}, {0, 0.24f}}, color)
        .Sphere({{0, 0.28f, 0}}, 0.04f, Pink)
        .Sphere({{0.04f, 0.3f, 0}}, 0.035f, Gold)
        .Sphere({{-0.035f, 0.29f, 0.02f}}, 0.035f, White)
        .Build();
}

// The toe points to +z, where the sole runs on 0.07 past the upper. The higher box at the back
// forms the ankle, and the parts overlap so that no seam opens.
MeshPtr Sneaker(Color color) {
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0.02f, 0}}, {0.1f, 0.04f, 0.28f}, White, 0.015f)
        .Box({{0, 0.065f, -0.03f}}, {0.095f, 0.07f, 0.2f}, color, 0.03f)
        .Box({{0, 0.1f, -0.09f}}, {0.09f, 0.07f, 0.08f}, color, 0.03f)
        .Build();
}

}  // namespace kit::props
