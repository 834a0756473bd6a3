/*
 * Builds the meshes of a person's body from a `Look`, one mesh for each moving part. The build
 * picks a `Figure` of measurements, and `Tailor` turns these and the outfit into torso, hips,
 * limbs, hands and feet. Clothes on the torso are not separate meshes: `Girth` gives its outline
 * at a height, and `Front`, `Wrap` and `Panel` lay cloth a little outside it. `Body::Of` keeps the
 * result for each look, so equal looks share their meshes and none should be altered for one
 * person alone.
 */
#include "content/kit/people/Body.h"

#include "content/kit/Sculpt.h"

namespace kit {
namespace {

using namespace palette;

constexpr float Sides[] = {-1, 1};

/// Half widths in metres; `depth` is the torso's depth against its width, `limbs` a factor of thickness.
struct Figure {
    float hips, waist, chest, depth, limbs, scale;
};

Figure FigureOf(Build build) {
    switch (build) {
        case Build::Slim:
            return {0.16f, 0.15f, 0.17f, 0.75f, 0.9f, 1.02f};
        case Build::Stout:
            return {0.235f, 0.275f, 0.225f, 0.88f, 1.22f, 0.97f};
        case Build::Brawny:
            return {0.18f, 0.19f, 0.27f, 0.68f, 1.32f, 1.04f};
        case Build::Petite:
            return {0.165f, 0.125f, 0.155f, 0.78f, 0.82f, 0.94f};
        case Build::Curvy:
            return {0.2f, 0.145f, 0.18f, 0.78f, 0.92f, 0.97f};
        case Build::Average:
            // Leaves the switch for the measurements at the end, which also catch a value that is
            // not listed.
            break;
    }
    return {0.18f, 0.185f, 0.2f, 0.74f, 1.05f, 1};
}

class Tailor {
public:
    explicit Tailor(const Look& look) : _look(look), _figure(FigureOf(look.build)) {}

    // Call it once per tailor, because `Chest` adds to a builder that is kept between calls. The
    // braces fill `Body` by position, so the order of the parts has to match its fields. One hand
    // is modelled and the other is its mirror image in x.
    Body Sew() {
        const MeshPtr hand = Hand();
        return {Hips(),
                Chest(),
                Arm(),
                Forearm(),
                MeshBuilder().Append({.scale = {-1, 1, 1}}, *hand).Build(),
                hand,
                Thigh(),
                Shin(),
                Foot(),
                _figure.chest + 0.012f,
                _figure.hips * 0.5f,
                _figure.scale};
    }

private:
    // The heights at which the torso starts and ends. `Girth` is meant for heights between them.
    static constexpr float Hem = -0.07f, Collar = 0.45f;

    template <class... Outfits>
    bool Wears(Outfits... outfits) const {
        return ((_look.outfit == outfits) || ...);
    }
    bool Skirted() const { return Wears(Outfit::Dress, Outfit::Blouse); }
    bool BareArms() const { return Wears(Outfit::TShirt, Outfit::Sporty, Outfit::Dress, Outfit::Overalls); }

    // Half the torso's width at height `y`. It eases from hips to waist up to 0.07 and from waist
    // to chest up to 0.3, then rounds off over the shoulders to 0.04 at the collar. Neighbouring
    // pieces agree where they meet: an average build has 0.185 at 0.07 and 0.2 at 0.3. Trim
    // follows this curve, so a change here moves the clothes as well.
    float Girth(float y) const {
        const auto blend = [](float a, float b, float t) { return Math::Lerp(a, b, t * t * (3 - 2 * t)); };
        if (y < 0.07f) return blend(_figure.hips + 0.012f, _figure.waist, Math::InverseLerp(Hem, 0.07f, y));
        if (y < 0.3f) return blend(_figure.waist, _figure.chest, Math::InverseLerp(0.07f, 0.3f, y));
        const float t = Math::InverseLerp(0.3f, Collar, y);
        return Math::Lerp(0.04f, _figure.chest, std::sqrt(1 - t * t * t));
    }
    /// The point of the torso's front that is seen at (x, y), lifted by some layers of cloth.
    Vec3 Front(Vec2 p, float layer) const {
        // The cross-section is a circle of radius `girth` flattened by `depth`. For an average
        // chest of 0.2 at x 0.12 the root is 0.16, and 0.74 of that is 0.1184. A point beyond the
        // side would give a negative root, so it is held at zero. Each layer adds 5 mm of girth
        // and 2 mm forwards, which keeps overlapping cloth apart.
        const float girth = Girth(p.y) + 0.005f * layer;
        return {p.x, p.y, std::sqrt(std::max(0.f, girth * girth - p.x * p.x)) * _figure.depth + 0.002f * layer};
    }
    /// A ring of cloth around the torso.
    void Wrap(float from, float to, float layer, Color color) {
        // Rows are never more than about 0.045 apart, so the cloth follows the curve of the torso:
        // a height of 0.17 gets 4 steps. The profile starts and ends on the axis, which closes the
        // ring above and below.
        const int steps = 1 + int((to - from) / 0.045f);
        std::vector<Vec2> profile{{0, from}};
        for (int i = 0; i <= steps; ++i) {
            const float y = Math::Lerp(from, to, float(i) / steps);
            profile.emplace_back(Girth(y) + 0.005f * layer, y);
        }
        profile.emplace_back(0, to);
        _chest.Detail(4).Lathe({.scale = {1, 1, _figure.depth}}, profile, color);
    }
    /// A panel on the front, between a lower and an upper edge given as (left, right, y).
    void Panel(Vec3 lower, Vec3 upper, float layer, Color color) {
        AddSheet(_chest, 3, 6, {0, 0.2f, 0}, color, [&](float u, float v) {
            // Blends left, right and height together, so `v` climbs the panel while `u` crosses
            // it. An edge whose left equals its right makes a point, as at the bottom of the shirt
            // in `Jacket`.
            const Vec3 edge = Math::Lerp(lower, upper, v);
            return Front({Math::Lerp(edge.x, edge.y, u), edge.z}, layer);
        });
    }
    void Stud(Vec2 at, float radius, Color color) { _chest.Detail(2).Sphere({Front(at, 1.5f)}, radius, color); }
    void Neckband(float thickness, Color color) { _chest.Detail(3).Torus({{0, 0.44f, 0}}, 0.075f, thickness, color); }

    void Jacket() {
        // The pieces overlap, so each has its own layer: shirt 1, lapels 2, tie 3 and bow 4.
        // Giving two of them the same layer would put them in the same surface.
        Panel({0, 0, 0.1f}, {-0.075f, 0.075f, 0.435f}, 1, Wears(Outfit::LabCoat) ? Color::Hex(0xbfe9ff) : White);
        for (const float s : Sides) {
            Panel({0, s * 0.012f, 0.09f}, {s * 0.062f, s * 0.125f, 0.39f}, 2, Shade(_look.top, 0.22f));
        }
        Neckband(0.022f, White);
        Stud({0, 0.055f}, 0.014f, Gold);
        Stud({0, -0.01f}, 0.014f, Gold);
        if (Wears(Outfit::Tuxedo)) {
            for (const float s : Sides) {
                _chest.Limb(Front({0, 0.395f}, 4), Front({s * 0.05f, 0.39f}, 4), 0.012f, 0.028f, _look.accent);
            }
            // The bow replaces the tie, so a tuxedo stops here.
            return;
        }
        Panel({0, 0, 0.15f}, {-0.028f, 0.028f, 0.2f}, 3, _look.accent);
        Panel({-0.028f, 0.028f, 0.2f}, {-0.012f, 0.012f, 0.39f}, 3, _look.accent);
        Stud({0, 0.395f}, 0.024f, _look.accent);
    }

    void Trim() {
        const Color shade = Shade(_look.top);
        switch (_look.outfit) {
            case Outfit::Suit:
            case Outfit::Tuxedo:
            case Outfit::LabCoat:
                return Jacket();
            case Outfit::TShirt:
            case Outfit::Sporty:
                Neckband(0.016f, White);
                if (Wears(Outfit::Sporty)) Wrap(Hem, -0.03f, 1, White);
                _chest.Extrude({Front({0, 0.24f}, 0), {}, {0.15f, 0.15f, 1}}, StarOutline(), 0.035f, White);
                return;
            case Outfit::Sweater:
                // The accent band lies inside the white one and a layer above it, which leaves 3
                // cm of white on either side.
                Wrap(0.19f, 0.28f, 1, White);
                Wrap(0.22f, 0.25f, 2, _look.accent);
                Wrap(Hem, -0.025f, 1, shade);
                return Neckband(0.03f, shade);
            case Outfit::Striped:
                for (const float y : {-0.02f, 0.085f, 0.19f, 0.295f}) Wrap(y, y + 0.05f, 0.7f, _look.accent);
                return Neckband(0.016f, _look.accent);
            case Outfit::Hoodie:
                _chest.Detail(3).Torus({{0, 0.44f, -0.025f}, {18, 0, 0}}, 0.105f, 0.048f, shade);
                Panel({-0.11f, 0.11f, -0.02f}, {-0.075f, 0.075f, 0.11f}, 1, shade);
                for (const float s : Sides) {
                    _chest.Detail(1).Limb(Front({s * 0.04f, 0.38f}, 3), Front({s * 0.045f, 0.24f}, 2), 0.008f, 0.01f,
                                          White);
                }
                return;
            case Outfit::Overalls:
                // The pieces meet edge to edge: the wrap ends at 0.1 where the bib begins, and the
                // bib ends at 0.27 where the straps begin. Move one and its neighbour must follow.
                Wrap(Hem, 0.1f, 1, _look.bottom);
                Panel({-0.14f, 0.14f, 0.1f}, {-0.115f, 0.115f, 0.27f}, 1.5f, _look.bottom);
                for (const float s : Sides) {
                    Panel({s * 0.07f, s * 0.115f, 0.27f}, {s * 0.08f, s * 0.125f, 0.435f}, 1.5f, _look.bottom);
                    Stud({s * 0.09f, 0.255f}, 0.02f, White);
                }
                return;
            case Outfit::Dress:
                Wrap(0.03f, 0.085f, 1.5f, _look.accent);
                // Height grows with the square of `i`, so the beads hang in a curve: 0.365 in the
                // middle and 0.419 at the two ends, 7.5 cm to either side.
                for (int i = -3; i <= 3; ++i) Stud({i * 0.025f, 0.365f + i * i * 0.006f}, 0.014f, White);
                return;
            case Outfit::Blouse:
                for (const float s : Sides) Panel({s * 0.03f, s * 0.08f, 0.35f}, {0, s * 0.09f, 0.435f}, 2, White);
                for (const float y : {0.08f, 0.18f, 0.28f}) Stud({0, y}, 0.013f, White);
                return;
        }
    }

    MeshPtr Chest() {
        std::vector<Vec2> profile{{0, Hem}};
        // The rows draw closer towards the collar, where the outline turns fastest.
        for (const float y : {Hem, -0.02f, 0.03f, 0.08f, 0.15f, 0.22f, 0.3f, 0.36f, 0.4f, 0.43f, Collar}) {
            profile.emplace_back(Girth(y), y);
        }
        _chest.Detail(4).Lathe({.scale = {1, 1, _figure.depth}}, profile, _look.top);
        // The torso's profile does not return to the axis at the top. The neck, with a radius of
        // 0.06, covers the opening of 0.04.
        _chest.Detail(2).Cylinder({{0, 0.47f, 0}}, 0.06f, 0.1f, Shade(_look.skin, 0.08f));
        Trim();
        return _chest.Build();
    }

    MeshPtr Hips() const {
        const float r = _figure.hips;
        MeshBuilder mesh;
        // The flattening is pushed first so that it applies to everything added below, and the
        // hips match the torso's depth.
        mesh.Detail(4).Push({.scale = {1, 1, _figure.depth}});
        if (!Skirted() && !Wears(Outfit::LabCoat)) {
            return mesh.Lathe({}, {{0, -0.13f}, {r * 0.7f, -0.11f}, {r, -0.04f}, {r, 0.03f}, {0, 0.1f}}, _look.bottom)
                .Build();
        }
        const Color color = Wears(Outfit::Blouse) ? _look.bottom : _look.top;
        // Half width at the hem. An average build has 0.31 in a skirt and 0.24 in a lab coat. The
        // centre of the underside lies 2 cm above the rim, so it is slightly hollow.
        const float flare = r + (Skirted() ? 0.13f : 0.06f);
        mesh.Lathe({}, {{0, -0.34f}, {flare, -0.36f}, {(r + flare) * 0.53f, -0.16f}, {r + 0.01f, 0.02f}, {0, 0.1f}},
                   color);
        if (Skirted()) mesh.Torus({{0, -0.355f, 0}}, flare - 0.008f, 0.018f, Lighten(color, 0.6f));
        return mesh.Build();
    }

    MeshPtr Arm() const {
        const float k = _figure.limbs;
        MeshBuilder mesh;
        // Limbs start at the origin and hang down the y axis, so each turns about its upper joint.
        mesh.Limb({}, {0, -bone::UpperArm, 0}, 0.06f * k, 0.05f * k, BareArms() ? _look.skin : _look.top);
        // A short sleeve is a second, thicker limb around the bare one. Its radius must stay above
        // 0.06 or the skin would show through.
        if (BareArms()) mesh.Limb({}, {0, -0.08f, 0}, 0.068f * k, 0.068f * k, _look.top);
        return mesh.Build();
    }

    MeshPtr Forearm() const {
        const float k = _figure.limbs;
        MeshBuilder mesh;
        mesh.Limb({}, {0, 0.025f - bone::Forearm, 0}, 0.05f * k, 0.04f * k, BareArms() ? _look.skin : _look.top);
        if (!BareArms()) mesh.Cylinder({{0, 0.015f - bone::Forearm, 0}}, 0.046f * k, 0.035f, Lighten(_look.top, 0.8f));
        return mesh.Build();
    }

    /// The right one, its palm towards the body.
    MeshPtr Hand() const {
        MeshBuilder mesh;
        // The root softens the effect of the build: brawny limbs are 1.32 times as thick, but the
        // hand is only about 1.15 times as large.
        mesh.Push({.scale = Vec3(std::sqrt(_figure.limbs))}).Detail(2);
        mesh.Ellipsoid({{0, -0.04f, 0}}, {0.068f, 0.105f, 0.1f}, _look.skin).Detail(1);
        for (const float z : {-0.029f, 0.f, 0.029f}) {
            // The outer two fingers end about 9 mm higher than the middle one and spread slightly
            // outwards.
            mesh.Limb({0, -0.06f, z}, {-0.014f, -0.118f + std::abs(z) * 0.3f, z * 1.25f}, 0.021f, 0.019f, _look.skin);
        }
        return mesh.Limb({-0.008f, -0.03f, 0.03f}, {-0.026f, -0.058f, 0.07f}, 0.022f, 0.019f, _look.skin).Build();
    }

    MeshPtr Thigh() const {
        const Color color = Skirted() ? _look.skin : _look.bottom;
        // Ends at the knee radius from which the shin also starts, so the two limbs join without a
        // step.
        return MeshBuilder().Limb({}, {0, -bone::Thigh, 0}, _figure.hips * 0.5f, KneeRadius(), color).Build();
    }

    MeshPtr Shin() const {
        // A sporty outfit bares the shin but not the thigh, so its trousers end at the knee.
        const bool bare = Skirted() || Wears(Outfit::Sporty);
        const float ankle = KneeRadius() * (bare ? 0.66f : 0.86f);
        MeshBuilder mesh;
        // Starts slightly thinner than the knee, so its top stays inside the rounded end of the
        // thigh.
        mesh.Limb({}, {0, 0.02f - bone::Shin, 0}, KneeRadius() * 0.97f, ankle, bare ? _look.skin : _look.bottom);
        if (!Skirted()) {
            mesh.Cylinder({{0, 0.045f - bone::Shin, 0}}, ankle + 0.009f, 0.05f,
                          bare ? White : Lighten(_look.bottom, 0.2f));
        }
        return mesh.Build();
    }

    MeshPtr Foot() const {
        const float k = _look.madeUp ? 0.84f : 1;
        // White shoes take their sole from the colour of the top, and others get their own colour
        // mixed halfway with ink. The sole is 7 mm wider than the shoe, so it shows as a rim.
        const Color sole = _look.shoes == White ? _look.top : Math::Lerp(_look.shoes, Ink, 0.5f);
        return MeshBuilder()
            .Detail(2)
            .Box({{0, -0.022f, 0.045f}}, {0.125f * k, 0.1f, 0.25f * k}, _look.shoes, 0.055f)
            .Box({{0, -0.064f, 0.045f}}, {0.132f * k, 0.032f, 0.258f * k}, sole, 0.055f)
            .Build();
    }

    float KneeRadius() const { return 0.068f * std::sqrt(_figure.limbs) * (Skirted() ? 0.88f : 1); }

    // Held by reference, so the look must outlive the tailor. `Body::Of` uses the tailor within a
    // single expression.
    const Look& _look;
    Figure _figure;
    // Shared by `Chest` and all the trimming helpers, which add to it in turn until `Chest` builds
    // the mesh.
    MeshBuilder _chest;
};

}  // namespace

Body Body::Of(const Look& look) {
    static Memo<Look, Body> bodies;
    return bodies.Get(look, [&] { return Tailor(look).Sew(); });
}

}  // namespace kit
