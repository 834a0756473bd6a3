/*
 * Models the prizes from simple solids and defines the materials they wear. A result is built on
 * the first request and kept in a function-local static, so later calls share it instead of
 * building again. Functions with a colour or an alpha as parameter keep their results in a Memo,
 * which looks them up by key.
 */
#include "content/metagames/Treasure.h"

#include "content/kit/Sculpt.h"
#include "engine/render/MeshBuilder.h"

namespace content::treasure {

using namespace kit::palette;

MeshPtr Key() {
    static const MeshPtr mesh = [] {
        MeshBuilder key;
        key.Detail(2);
        // The bow stands up in the picture's plane, with a heart cut into its middle.
        key.Torus({{-0.32f, 0, 0}, {90, 0, 0}}, 0.2f, 0.075f, Gold);
        key.Sphere({{-0.32f, 0, 0}}, 0.06f, Pink);
        // The shaft starts at -0.19, inside the ring's tube, and ends at 0.43. With the bow's left
        // edge near -0.6 the key comes to about 1.
        key.Box({{0.12f, 0, 0}}, {0.62f, 0.09f, 0.09f}, Gold, 0.04f);
        key.Box({{-0.1f, 0, 0}}, {0.08f, 0.16f, 0.14f}, DeepGold, 0.03f);
        // Both teeth reach up to -0.03, into the shaft, whose lower side is at -0.045, so no gap
        // shows.
        key.Box({{0.3f, -0.1f, 0}}, {0.07f, 0.14f, 0.08f}, Gold, 0.02f);
        key.Box({{0.4f, -0.08f, 0}}, {0.07f, 0.1f, 0.08f}, Gold, 0.02f);
        return key.Build();
    }();
    return mesh;
}

MeshPtr Coin() {
    // Each layer stands 0.02 further towards -z: the rim's front is at -0.06, the face at -0.08
    // and the bar at -0.1. Fronts at the same depth would flicker.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0, 0}, {90, 0, 0}}, 0.5f, 0.12f, DeepGold)
                                    .Cylinder({{0, 0, -0.02f}, {90, 0, 0}}, 0.4f, 0.12f, Gold)
                                    .Box({{0, 0, -0.08f}}, {0.12f, 0.42f, 0.04f}, PaleGold, 0.02f)
                                    .Build();
    return mesh;
}

MeshPtr Gem(Color color) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(color, [color] {
        return MeshBuilder()
            .Detail(1)
            .Cone({{0, -0.15f, 0}, {180, 0, 0}}, 0.5f, 0, 0.55f, Shade(color, 0.15f))
            .Cone({{0, 0.2f, 0}}, 0.5f, 0.32f, 0.18f, color)
            .Box({{-0.12f, 0.22f, -0.25f}, {0, 0, 20}}, {0.08f, 0.14f, 0.04f}, Lighten(color, 0.8f), 0.02f)
            .Build();
    });
}

MeshPtr ChestBody(Color wood, Color bands) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(wood, [=] {
        MeshBuilder chest;
        chest.Box({{0, 0.31f, 0}}, {1.3f, 0.62f, 0.8f}, wood, 0.08f);
        // A dark slab with its top at 0.625, just over the wood at 0.62, passes for the hollow of
        // the open chest.
        chest.Box({{0, 0.6f, 0}}, {1.24f, 0.05f, 0.74f}, Shade(wood, 0.5f), 0.02f);
        for (const float x : {-0.45f, 0.45f}) chest.Box({{x, 0.31f, 0}}, {0.14f, 0.64f, 0.84f}, bands, 0.05f);
        chest.Box({{0, 0.05f, 0}}, {1.34f, 0.1f, 0.84f}, bands, 0.05f);
        chest.Box({{0, 0.5f, -0.42f}}, {0.26f, 0.26f, 0.06f}, bands, 0.05f);
        // The keyhole's front at -0.465 stands out from the lock plate's at -0.45.
        chest.Box({{0, 0.48f, -0.455f}}, {0.06f, 0.11f, 0.02f}, Ink, 0.01f);
        return chest.Build();
    });
}

MeshPtr ChestLid(Color wood, Color bands) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(wood, [=] {
        // Built about its hinge at the back edge of the body's top.
        MeshBuilder lid;
        // Moves the lid 0.4 forward, so that the hinge lies at the origin and turning the object
        // swings the lid. The Pop below has to match it.
        lid.Push({{0, 0, -0.4f}});
        lid.Cylinder({{0, 0.06f, 0}, {0, 0, 90}}, 0.4f, 1.3f, wood);
        lid.Box({{0, 0.03f, 0}}, {1.3f, 0.06f, 0.8f}, wood, 0.03f);
        // At the same x as the bands of the body, so they line up when the lid is shut.
        for (const float x : {-0.45f, 0.45f}) lid.Cylinder({{x, 0.06f, 0}, {0, 0, 90}}, 0.42f, 0.14f, bands);
        lid.Box({{0, 0.08f, -0.4f}}, {0.22f, 0.16f, 0.06f}, bands, 0.04f);
        lid.Pop();
        return lid.Build();
    });
}

MeshPtr BalloonSkin(Color color) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(color, [color] {
        return MeshBuilder()
            .Detail(4)
            .Ellipsoid({{0, 0.04f, 0}}, {1, 1.12f, 1}, color)
            .Cone({{0, -0.56f, 0}}, 0.09f, 0.02f, 0.1f, Shade(color, 0.2f))
            .Ellipsoid({{-0.2f, 0.28f, -0.4f}, {0, 0, 30}}, {0.14f, 0.26f, 0.08f}, Lighten(color, 0.85f))
            .Build();
    });
}

MeshPtr BalloonString() {
    // Each limb starts where the last one ended, so a moved joint must be changed in both.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(1)
                                    .Limb({0, 0, 0}, {0.05f, -0.35f, 0}, 0.012f, 0.012f, White)
                                    .Limb({0.05f, -0.35f, 0}, {-0.04f, -0.7f, 0}, 0.012f, 0.012f, White)
                                    .Limb({-0.04f, -0.7f, 0}, {0.02f, -1, 0}, 0.012f, 0.012f, White)
                                    .Build();
    return mesh;
}

MaterialPtr Shiny() {
    static const MaterialPtr material = Material{.Gloss = 0.9f}.Share();
    return material;
}

// Kept by the exact alpha, so a slightly different value makes another material.
MaterialPtr Clear(float alpha) {
    static kit::Memo<float, MaterialPtr> made;
    return made.Get(alpha, [alpha] {
        return Material{.Tint = Colors::White.WithAlpha(alpha), .Transparent = true, .Gloss = 0.8f}.Share();
    });
}

MaterialPtr Glowing() {
    static const MaterialPtr material = Material{.Unlit = true}.Share();
    return material;
}

}  // namespace content::treasure
