/*
 * Sculpts the parts of a head that stay still into one mesh, centred on the skull and looking
 * along +z. HeadMesh looks the whole look up in a memo and has Sculpt build what is not there yet,
 * passing one MeshBuilder through the parts in turn. Hair, beard and mask are sheets laid out by
 * Bearing in degrees, while small features are set at front-view points by OnSkull. The builder
 * carries its detail level and transform from call to call, so the parts set their own detail and
 * pop what they push.
 */
#include "content/kit/people/Head.h"

#include "content/kit/Sculpt.h"

namespace kit {
namespace {

using namespace palette;

constexpr float Sides[] = {-1, 1};

/// `around` is 0 at the nose and 180 at the back; `down` is 0 at the crown and 180 under the chin.
Vec3 Bearing(float around, float down) {
    // The result has length 1, so callers scale it by a radius. Around 90 with down 90 is +x. A
    // negative `down` passes over the crown to the other side, which the mohawk uses.
    const float a = around * Math::DegToRad, d = down * Math::DegToRad;
    return {std::sin(d) * std::sin(a), std::cos(d), std::sin(d) * std::cos(a)};
}

// An S-shaped blend: a quarter of the way gives 0.0625 * 2.5 = 0.156. `from` may be the larger, as
// in Smooth(112, 60, x), which rises as x falls. Callers also pass values beyond both ends, so
// they need InverseLerp to hold t within 0 to 1.
float Smooth(float from, float to, float value) {
    const float t = Math::InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// A layer over the skull between two latitudes that vary around it, its edges rolled in.
void AddLayer(MeshBuilder& mesh, Color color, float thickness, Vec2 around, const std::function<Vec2(float)>& span) {
    constexpr int Rows = 8;
    AddSheet(mesh, 32, Rows, {}, color, [&](float u, float v) {
        const float angle = Math::Lerp(around.x, around.y, u);
        const Vec2 down = span(angle);
        // The rims drop to 0.006 under the skull, so that no gap shows beneath the layer. A sheet
        // that starts at latitude 0 has no upper rim: its first row meets at the crown and keeps
        // the full thickness.
        const bool edge = v == 1 || (v == 0 && down.x > 0);
        // Pushes the inner rows towards the rims, which makes the sides short and steep. With v in
        // steps of 1/8, row 1 lands at 3% of the span, row 4 at 50% and row 7 at 97%.
        const float along = edge ? v : Math::Lerp(0.03f, 0.97f, (v * Rows - 1) / (Rows - 2));
        const float latitude = v == 0 ? down.x : Math::Lerp(down.x, down.y, along);
        return Bearing(angle, latitude) * (SkullRadius + (edge ? -0.006f : thickness));
    });
}

/// Hair from the crown down to the given latitudes; `sweep` lowers the fringe on one side.
void AddScalp(MeshBuilder& mesh, Color color, float fringe, float sides, float nape, float thickness, float sweep = 0) {
    AddLayer(mesh, color, thickness, {-180, 180}, [=](float angle) {
        const float away = std::abs(angle);
        // The sine peaks at 36 degrees, so a fringe of 50 with a sweep of 5 hangs to 55 at +36 and
        // only to 45 at -36. It is back to 0 at 72, where the blend to `sides` ends, so no step
        // shows.
        const float front = fringe + sweep * std::sin(angle * 2.5f * Math::DegToRad);
        return Vec2(0, Math::Lerp(Math::Lerp(front, sides, Smooth(42, 72, away)), nape, Smooth(95, 135, away)));
    });
}

void AddCurls(MeshBuilder& mesh, Color color, float radius, bool hatted) {
    struct Ring {
        float down, first;
        int count;
    };
    mesh.Detail(2);
    for (const Ring ring : {Ring{0, 0, 1}, {32, 0, 7}, {62, 58, 7}, {98, 118, 4}}) {
        if (hatted && ring.down < 50) continue;
        // With `first` at 0 the ring is a full circle: 360 / 7 = 51.4 degrees. A larger `first`
        // leaves the face open and puts a curl at both ends: from 58 to 302 in steps of (360 -
        // 116) / 6 = 40.7. Such a ring needs at least two curls, or this divides by zero.
        const float step = (360 - 2 * ring.first) / (ring.first > 0 ? ring.count - 1 : ring.count);
        for (int i = 0; i < ring.count; ++i) {
            const Vec3 centre = Bearing(ring.first + i * step, ring.down) * (SkullRadius + radius * 0.15f);
            mesh.Sphere({centre}, radius, i % 2 ? color : Lighten(color, 0.06f));
        }
    }
}

void AddSpike(MeshBuilder& mesh, Vec3 direction, float length, Color color) {
    // The wide end starts at 0.19, buried in the skull of 0.215. Apart from the small lift, the
    // tip is 0.2 + length from the centre, so a length of 0.1 stands 0.085 out.
    mesh.Detail(2).Limb(direction * 0.19f, direction * (0.2f + length) + Vec3(0, 0.02f, 0), 0.062f, 0.012f, color);
}

void AddHair(MeshBuilder& mesh, const Look& look) {
    const Color color = look.hairColor;
    // A headband or nurse's cap leaves the crown free, so hair keeps its height with them. With
    // other hats the raised parts below are left out, and a mohawk then adds no hair at all.
    const bool hatted = look.hat != Hat::None && look.hat != Hat::Headband && look.hat != Hat::Nurse;
    mesh.Detail(3);
    switch (look.hair) {
        case Hair::Bald:
            break;
        case Hair::Horseshoe:
            AddLayer(mesh, color, 0.028f, {68, 292}, [](float angle) {
                // Measured from the back, where the band is deepest: it covers 64 to 120 within 60
                // degrees of there and narrows to 76 to 82 at its ends, 112 degrees away.
                const float depth = Smooth(112, 60, std::abs(angle - 180));
                return Vec2(76 - 12 * depth, 82 + 38 * depth);
            });
            break;
        case Hair::Short:
            AddScalp(mesh, color, 50, 88, 122, 0.022f, 5);
            break;
        case Hair::Quiff:
            AddScalp(mesh, color, 46, 90, 122, 0.02f);
            if (hatted) break;
            mesh.Ellipsoid({{0.02f, 0.2f, 0.1f}, {-22, 0, 10}}, {0.27f, 0.15f, 0.26f}, color)
                .Limb({0.04f, 0.21f, 0.14f}, {0.14f, 0.28f, 0.17f}, 0.06f, 0.016f, color);
            break;
        case Hair::Spiky:
            AddScalp(mesh, color, 48, 86, 120, 0.016f);
            for (int i = 0; i < 7 && !hatted; ++i) AddSpike(mesh, Bearing(i * 360.f / 7, 32), 0.1f, color);
            if (!hatted) AddSpike(mesh, Math::Up, 0.12f, color);
            break;
        case Hair::Mohawk:
            // Walks from front to back over the crown: 36, 13, -10, -33, -56, -79, the negative
            // ones lying behind it.
            for (int i = 0; i < 6 && !hatted; ++i) AddSpike(mesh, Bearing(0, 36.f - 23 * i), 0.16f, color);
            break;
        case Hair::Curly:
        case Hair::Afro:
            AddScalp(mesh, color, 48, 88, 122, 0.012f);
            AddCurls(mesh, color, look.hair == Hair::Afro ? 0.108f : 0.074f, hatted);
            break;
        case Hair::Bob:
        case Hair::Long: {
            AddScalp(mesh, color, 54, 128, 135, 0.03f, look.hair == Hair::Long ? 9 : 0);
            const float drop = look.hair == Hair::Long ? 0.25f : 0.11f;
            for (const float side : Sides) {
                mesh.Limb({side * 0.18f, 0.02f, -0.02f}, {side * 0.19f, -drop, -0.04f}, 0.06f, 0.078f, color);
            }
            mesh.Ellipsoid({{0, -drop * 0.6f, -0.12f}}, {0.42f, 0.25f + drop, 0.24f}, color);
            break;
        }
        case Hair::Ponytail:
            AddScalp(mesh, color, 52, 92, 122, 0.024f, -9);
            mesh.Sphere({{0.06f, 0.19f, -0.15f}}, 0.05f, look.accent)
                .Limb({0.08f, 0.22f, -0.18f}, {0.17f, 0.17f, -0.25f}, 0.05f, 0.09f, color)
                .Limb({0.17f, 0.17f, -0.25f}, {0.23f, -0.17f, -0.22f}, 0.09f, 0.022f, color);
            break;
        case Hair::Bun:
            AddScalp(mesh, color, 52, 92, 122, 0.024f, 8);
            if (hatted) break;
            mesh.Sphere({{0, 0.3f, -0.05f}}, 0.105f, color).Torus({{0, 0.235f, -0.04f}}, 0.08f, 0.022f, look.accent);
            break;
    }
}

void AddWhiskers(MeshBuilder& mesh, const Look& look) {
    if (look.whiskers == Whiskers::None) return;
    const Color color = look.hairColor;
    mesh.Detail(2);
    for (const float side : Sides) {
        const Vec3 tip = OnSkull({side * 0.085f, -0.078f}, 0.012f), curl = OnSkull({side * 0.13f, -0.04f}, 0.03f);
        const float girth = look.whiskers == Whiskers::Goatee ? 0.012f : 0.023f;
        mesh.Limb(OnSkull({side * 0.02f, -0.062f}, 0.01f), tip, girth, girth * 0.55f, color);
        if (look.whiskers == Whiskers::Handlebar) mesh.Limb(tip, curl, 0.014f, 0.007f, color);
    }
    if (look.whiskers == Whiskers::Goatee) mesh.Ellipsoid({OnSkull({0, -0.188f})}, {0.09f, 0.08f, 0.07f}, color);
    if (look.whiskers == Whiskers::Beard) {
        // The upper edge is at 140 in front, below the mouth, and climbs to 85 at the sides, where
        // it overlaps short hair that reaches down to 88.
        AddLayer(mesh, color, 0.03f, {-92, 92},
                 [](float angle) { return Vec2(140 - 55 * Smooth(18, 85, std::abs(angle)), 172); });
        mesh.Detail(3).Ellipsoid({{0, -0.215f, 0.1f}}, {0.22f, 0.13f, 0.16f}, color);
    }
}

void AddNose(MeshBuilder& mesh, const Look& look) {
    const Color color = look.skin * Color::Hex(0xffe2da);
    const Vec3 root = OnSkull({0, -0.028f});
    mesh.Detail(3);
    if (look.nose == Nose::Button) mesh.Ellipsoid({root}, {0.055f, 0.045f, 0.06f}, color);
    if (look.nose == Nose::Round) mesh.Ellipsoid({root}, {0.082f, 0.066f, 0.09f}, color);
    if (look.nose == Nose::Long) mesh.Limb(root, root + Vec3(0, -0.012f, 0.075f), 0.03f, 0.02f, color);
    if (look.nose == Nose::Clown) mesh.Sphere({root + Vec3(0, 0, 0.02f)}, 0.046f, Color::Hex(0xff2d4d));
}

void AddGlasses(MeshBuilder& mesh, const Look& look) {
    if (look.glasses == Glasses::None) return;
    mesh.Detail(1);
    if (look.glasses == Glasses::Mask) {
        return AddLayer(mesh, Ink, 0.002f, {-180, 180}, [](float) { return Vec2(66, 99); });
    }
    if (look.glasses == Glasses::EyePatch) {
        mesh.Detail(3).Ellipsoid({OnSkull({0.082f, 0.026f}, 0.01f), {0, 22, 0}}, {0.125f, 0.125f, 0.035f}, Ink);
        mesh.Torus({{0, 0.06f, 0}, {0, 0, -22}}, SkullRadius - 0.003f, 0.008f, Ink);
        return;
    }
    const Color frame = look.glasses == Glasses::Round ? Ink : look.accent;
    mesh.Limb({-0.025f, 0.04f, 0.232f}, {0.025f, 0.04f, 0.232f}, 0.008f, 0.008f, frame);
    for (const float side : Sides) {
        mesh.Detail(1).Limb({side * 0.148f, 0.04f, 0.198f}, {side * 0.22f, 0.03f, 0.03f}, 0.008f, 0.008f, frame);
        // Each lens is built around the origin of this frame, turned by 15 degrees to follow the
        // face. Without the Pop at the end of the loop, the second lens would be placed relative
        // to the first.
        mesh.Push({{side * 0.085f, 0.026f, 0.218f}, {0, side * 15, 0}});
        if (look.glasses == Glasses::Round) mesh.Detail(4).Torus({{}, {90, 0, 0}}, 0.066f, 0.008f, frame);
        if (look.glasses == Glasses::Square) {
            for (const float edge : Sides) {
                mesh.Box({{0, edge * 0.056f, 0}}, {0.135f, 0.015f, 0.015f}, frame, 0.007f)
                    .Box({{edge * 0.061f, 0, 0}}, {0.015f, 0.12f, 0.015f}, frame, 0.007f);
            }
        }
        if (look.glasses == Glasses::Shades) {
            mesh.Detail(2)
                .Box({}, {0.145f, 0.115f, 0.016f}, frame, 0.045f)
                .Box({{0, 0, 0.006f}}, {0.125f, 0.095f, 0.018f}, Ink, 0.04f)
                .Box({{-0.02f, 0.008f, 0.016f}, {0, 0, -30}}, {0.012f, 0.05f, 0.002f}, White);
        }
        mesh.Pop();
    }
}

// The profile pairs a radius with a height from 0 to 1, and only the height is stretched: for the
// beanie's 0.2, the point at 0.64 sits at 0.128. The rim of 0.222 clears the skull's 0.215.
void AddDome(MeshBuilder& mesh, float height, Color color) {
    mesh.Lathe({{}, {}, {1, height, 1}}, {{0, 0}, {0.222f, 0}, {0.212f, 0.3f}, {0.175f, 0.64f}, {0.1f, 0.91f}, {0, 1}},
               color);
}

void AddHat(MeshBuilder& mesh, const Look& look) {
    const Color color = look.accent, leather = Color::Hex(0xc98648);
    // The hats share this seat and are drawn around its origin. The Pop after the switch undoes
    // it, so a case must break and not return.
    mesh.Detail(4).Push({{0, 0.125f, -0.025f}, {-13, 0, 0}});
    switch (look.hat) {
        case Hat::None:
            break;
        case Hat::Cap:
            AddDome(mesh, 0.16f, color);
            mesh.Ellipsoid({{0, 0.012f, 0.21f}}, {0.3f, 0.035f, 0.28f}, Shade(color))
                .Ellipsoid({{0, 0.075f, 0.19f}, {-25, 0, 0}}, {0.08f, 0.07f, 0.03f}, White);
            break;
        case Hat::Beanie:
            AddDome(mesh, 0.2f, color);
            mesh.Torus({{0, 0.015f, 0}}, 0.205f, 0.036f, Lighten(color))
                .Detail(2)
                .Sphere({{0, 0.23f, 0}}, 0.05f, White);
            break;
        case Hat::Cowboy:
            mesh.Lathe({}, {{0, 0}, {0.28f, 0}, {0.37f, 0.05f}, {0.36f, 0.07f}, {0.27f, 0.03f}, {0, 0.03f}}, leather)
                .Box({{0, 0.12f, 0}}, {0.33f, 0.24f, 0.35f}, leather, 0.11f)
                .Cylinder({{0, 0.055f, 0}}, 0.195f, 0.05f, color);
            break;
        case Hat::TopHat:
            mesh.Cylinder({{0, 0.03f, 0}}, 0.27f, 0.025f, look.top)
                .Cone({{0, 0.16f, 0}}, 0.165f, 0.19f, 0.26f, look.top)
                .Cylinder({{0, 0.075f, 0}}, 0.177f, 0.06f, color);
            break;
        case Hat::Chef:
            mesh.Cylinder({{0, 0.08f, 0}}, 0.2f, 0.15f, White).Detail(2);
            for (int i = 0; i < 5; ++i) mesh.Sphere({Bearing(i * 72.f, 32) * 0.24f}, 0.125f, White);
            break;
        case Hat::Crown:
            mesh.Cone({{0, 0.11f, 0}}, 0.14f, 0.16f, 0.08f, Gold).Detail(1);
            for (int i = 0; i < 7; ++i) {
                const Vec3 out = Bearing(i * 360.f / 7, 90);
                mesh.Limb(out * 0.13f + Vec3(0, 0.14f, 0), out * 0.17f + Vec3(0, 0.24f, 0), 0.036f, 0.012f, Gold);
            }
            break;
        case Hat::Nurse:
            mesh.Detail(2).Box({{0, 0.13f, 0.07f}}, {0.25f, 0.13f, 0.12f}, White, 0.035f);
            mesh.Extrude({{0, 0.145f, 0.13f}, {}, {0.08f, 0.08f, 1}}, HeartOutline(), 0.01f, color);
            break;
        case Hat::Police:
            mesh.Cylinder({{0, 0.03f, 0}}, 0.218f, 0.07f, Ink)
                .Ellipsoid({{0, 0.105f, 0.01f}}, {0.52f, 0.16f, 0.52f}, look.top)
                .Ellipsoid({{0, 0, 0.19f}, {14, 0, 0}}, {0.3f, 0.03f, 0.22f}, Ink)
                .Extrude({{0, 0.09f, 0.27f}, {}, {0.1f, 0.1f, 1}}, StarOutline(), 0.015f, Gold);
            break;
        case Hat::Pirate:
            AddDome(mesh, 0.16f, Ink);
            mesh.Ellipsoid({{0, 0.09f, 0.15f}}, {0.66f, 0.16f, 0.13f}, Ink)
                .Ellipsoid({{0, 0.14f, 0.15f}}, {0.34f, 0.26f, 0.14f}, Ink)
                .Extrude({{0, 0.14f, 0.222f}, {}, {0.13f, 0.13f, 1}}, StarOutline(), 0.015f, Gold);
            break;
        case Hat::Headband:
            mesh.Torus({{0, -0.005f, 0.02f}, {}, {1, 1.5f, 1}}, 0.187f, 0.022f, color);
            break;
    }
    mesh.Pop();
}

MeshPtr Sculpt(const Look& look) {
    MeshBuilder mesh;
    mesh.Detail(6).Sphere({}, SkullRadius, look.skin).Detail(2);
    const float ear = look.bigEars ? 1.8f : 1;
    for (const float side : Sides) {
        // A larger ear also moves out, from 0.218 at normal size to 0.24 at 1.8, so that it grows
        // away from the skull rather than into it.
        mesh.Push({{side * (0.19f + 0.028f * ear), -0.015f, 0.01f}, {0, side * 15, 0}, Vec3(ear)})
            .Ellipsoid({}, {0.07f, 0.09f, 0.04f}, look.skin)
            .Ellipsoid({{side * 0.005f, 0, 0.012f}}, {0.036f, 0.052f, 0.022f}, look.skin * Color::Hex(0xf5c4bc))
            .Pop();
        if (look.madeUp) mesh.Sphere({{side * 0.218f, -0.085f, 0.03f}}, 0.024f, Gold);
    }
    AddNose(mesh, look);
    AddHair(mesh, look);
    AddWhiskers(mesh, look);
    AddGlasses(mesh, look);
    AddHat(mesh, look);
    return mesh.Build();
}

}  // namespace

Vec3 OnSkull(Vec2 point, float lift) {
    // Beyond the skull's outline the root would be of a negative number; max gives depth 0
    // instead, so (0.3, 0) becomes (0.3, 0, 0).
    const float depth = std::sqrt(std::max(0.f, SkullRadius * SkullRadius - glm::dot(point, point)));
    // The lift runs along the radius, so x and y grow as well: (0.082, 0.026) lifted by 0.01 has
    // depth 0.197 and factor 1.047, which gives about (0.086, 0.027, 0.206).
    return Vec3(point, depth) * (1 + lift / SkullRadius);
}

MeshPtr HeadMesh(const Look& look) {
    // The key is the whole look, so two looks that differ only in their shoes are sculpted
    // separately, though the heads are alike.
    static Memo<Look, MeshPtr> heads;
    return heads.Get(look, [&] { return Sculpt(look); });
}

}  // namespace kit
