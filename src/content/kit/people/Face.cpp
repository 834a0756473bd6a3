/*
 * Paints eyes, brows, cheeks and mouth as thin sheets just above the skull and swaps them when the
 * expression or a blink changes. The expression is read from a row of child objects, one for each
 * value, of which the active one counts; this lets a clip choose a face by turning on an object.
 * `FeaturesOf` turns the expression into measurements, from which `EyesMesh` and `MouthMesh` build
 * meshes that are kept and shared. `Face::Create` has to set up the look, both renderers and the
 * switches before the first `Redraw`.
 */
#include "content/kit/people/Face.h"

#include <tuple>

#include "content/kit/Sculpt.h"
#include "content/kit/people/Head.h"
#include "content/kit/people/Joints.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace kit {
namespace {

using namespace palette;

constexpr Color Tear = Color::Hex(0x6fd3ff);
// Relies on `Asleep` being the last value and on the values running from 0 without gaps. An
// expression added after it would get no switch, and `Current` would never report it.
constexpr int ExpressionCount = int(Expression::Asleep) + 1;
constexpr float BlinkSeconds = 0.12f;
const Vec2 EyeCentre{0.08f, 0.026f}, MouthCentre{0, -0.1f};

enum class Eyes { Open, Arched, Shut, Hearts, Crossed };

/// Lengths are in metres on the skull.
struct Features {
    // `wide`, `iris` and `lid` count only for `Open` eyes. `frown` slants the brows whatever the
    // eyes are.
    Eyes eyes = Eyes::Open;
    float wide = 1, iris = 1;
    float lid = 0;    ///< The part of the eye that the upper lid covers.
    float frown = 0;  ///< The slope of lids and brows: positive dips towards the nose.
    float brows = 0;
    float mouthWidth = 0.05f;
    float smile = 0;  ///< How far the corners stand above the middle.
    float gape = 0;
    float smirk = 0;
    bool teeth = false;
};

// Each case names only what differs from the defaults in `Features`. The final return covers a
// value that no case matches.
Features FeaturesOf(Expression expression) {
    using enum Expression;
    // clang-format off
    switch (expression) {
        case Neutral: return {.lid = 0.06f, .smile = 0.016f};
        case Happy: return {.brows = 0.008f, .mouthWidth = 0.062f, .smile = 0.018f, .gape = 0.04f, .teeth = true};
        case Joyful: return {.eyes = Eyes::Arched, .frown = -0.1f, .brows = 0.01f, .mouthWidth = 0.07f,
                             .smile = 0.022f, .gape = 0.055f, .teeth = true};
        case Shocked: return {.wide = 1.2f, .iris = 0.55f, .frown = -0.2f, .brows = 0.022f, .mouthWidth = 0.034f,
                              .smile = -0.028f, .gape = 0.068f};
        case Angry: return {.iris = 0.8f, .lid = 0.3f, .frown = 0.55f, .brows = -0.026f, .mouthWidth = 0.056f,
                            .smile = -0.024f, .gape = 0.034f, .teeth = true};
        case Sad: return {.iris = 1.12f, .lid = 0.24f, .frown = -0.45f, .brows = -0.005f, .smile = -0.02f};
        case Crying: return {.eyes = Eyes::Shut, .frown = -0.55f, .mouthWidth = 0.06f, .smile = -0.038f,
                             .gape = 0.056f, .teeth = true};
        case Smug: return {.lid = 0.42f, .frown = 0.05f, .brows = -0.008f, .smile = 0.016f, .smirk = 0.014f};
        case Worried: return {.wide = 1.06f, .iris = 0.78f, .frown = -0.42f, .brows = 0.008f, .smile = -0.014f,
                              .gape = 0.02f, .smirk = 0.005f, .teeth = true};
        case InLove: return {.eyes = Eyes::Hearts, .frown = -0.2f, .brows = 0.012f, .smile = 0.016f, .gape = 0.036f};
        case Dizzy: return {.eyes = Eyes::Crossed, .frown = -0.3f, .mouthWidth = 0.04f, .smile = -0.012f,
                            .gape = 0.035f, .smirk = -0.012f};
        case Asleep: return {.eyes = Eyes::Shut, .frown = -0.1f, .mouthWidth = 0.018f, .smile = -0.01f, .gape = 0.026f};
    }
    // clang-format on
    return {};
}

/// Paints flat shapes on the skull; a higher layer covers a lower one.
struct FacePaint {
    MeshBuilder mesh;

    /// `span(t, round)` gives the bottom and top, for t from -1 to 1 across; `round` is a circle's height there.
    void Band(Vec2 centre, float halfWidth, int layer, Color color, const std::function<Vec2(float, float)>& span) {
        // Spacing by cosine makes `round` equal to sqrt(1 - t * t), the outline of a circle, and
        // puts the columns closer together at the ends, where it curves most: u = 0.1 gives t =
        // -0.95 and `round` = 0.31. The abs keeps a rounding error at u = 1 from going below zero,
        // which would make the square root in `Stroke` NaN.
        AddSheet(mesh, 10, 2, {}, color, [&](float u, float v) {
            const float t = -std::cos(u * Math::Pi);
            const Vec2 range = span(t, std::abs(std::sin(u * Math::Pi)));
            // If the top lies below the bottom, as where a lid covers the whole height, the bottom
            // is pulled down to it and the band has no height there instead of turning inside out.
            const float y = Math::Lerp(std::min(range.x, range.y), range.y, v);
            // Each layer lies 0.0018 above the one before, from 0.003 for layer 0, so that
            // overlapping shapes do not flicker.
            return OnSkull(centre + Vec2(t * halfWidth, y), 0.003f + 0.0018f * layer);
        });
    }
    void Oval(Vec2 centre, Vec2 radii, int layer, Color color) {
        Band(centre, radii.x, layer, color, [=](float, float round) { return Vec2(-round, round) * radii.y; });
    }
    /// The middle stands `arch` above the ends.
    void Stroke(Vec2 centre, float halfWidth, float slope, float arch, float weight, int layer, Color color) {
        Band(centre, halfWidth, layer, color, [=](float t, float round) {
            // The curve is centred on `centre`: an `arch` of 0.028 puts the middle 0.014 above it
            // and the ends 0.014 below. The square root keeps the line thick for longer, which
            // gives blunt ends.
            const float y = slope * t * halfWidth + arch * (0.5f - t * t), half = weight * std::sqrt(round) / 2;
            return Vec2(y - half, y + half);
        });
    }
};

void PaintOpenEye(FacePaint& paint, const Look& look, const Features& features) {
    const Vec2 radii = Vec2(0.044f, 0.052f) * features.wide;
    // Height of the lid's edge above the eye's centre. For `Angry`, with a lid of 0.3, it is 0.052
    // * 0.4 = 0.021 in the middle, and the frown of 0.55 lowers it to about -0.003 at the nose
    // side. Without a lid the slope is switched off, so the wide eyes of `Shocked` stay round.
    const auto lidAt = [&](float x) {
        return radii.y * (1 - 2 * features.lid) + (features.lid > 0) * features.frown * x;
    };
    const auto underLid = [&](Vec2 offset, Vec2 size, int layer, Color color, float above = 0) {
        paint.Band(EyeCentre + offset, size.x, layer, color, [&](float t, float round) {
            // The lid is worked out in the eye's coordinates and then moved into those of the
            // shape, so white, iris and pupil are all cut along the same line.
            const float lid = lidAt(offset.x + t * size.x) - offset.y + above;
            return Vec2(-round * size.y, std::min(round * size.y, lid));
        });
    };
    const Vec2 gaze{-0.005f, -0.004f};
    // Slightly larger than the white and 0.005 higher, so it shows as a dark line along the top
    // and is hidden at the bottom. The extra 0.008 keeps that line visible above a lowered lid.
    underLid({0, 0.005f}, radii + Vec2(0.003f, 0.003f), 1, Ink, 0.008f);
    underLid({}, radii, 2, White);
    underLid(gaze, Vec2(0.03f, 0.035f) * features.iris, 3, look.eyes);
    underLid(gaze, Vec2(0.017f, 0.021f) * features.iris, 4, Ink);
    underLid(gaze + Vec2(0.011f, 0.014f) * features.iris, Vec2(0.009f) * features.iris, 5, White);
    if (look.madeUp) {
        // The lash follows the lid's outer end, but no higher than 0.62 of the eye's height, where
        // it still meets the side of the eye.
        const float height = std::min(lidAt(radii.x), radii.y * 0.62f) + 0.005f;
        paint.Stroke(EyeCentre + Vec2(radii.x + 0.002f, height), 0.018f, 0.6f, -0.005f, 0.012f, 1, Ink);
    }
}

/// The half of the face at +x.
MeshPtr PaintHalf(const Look& look, const Features& features, bool crying) {
    FacePaint paint;
    switch (features.eyes) {
        case Eyes::Open:
            PaintOpenEye(paint, look, features);
            break;
        case Eyes::Arched:
        case Eyes::Shut:
            paint.Stroke(EyeCentre, 0.042f, 0, features.eyes == Eyes::Arched ? 0.028f : -0.018f, 0.016f, 3, Ink);
            break;
        case Eyes::Crossed:
            for (const float slope : {-0.9f, 0.9f}) paint.Stroke(EyeCentre, 0.032f, slope, 0, 0.022f, 3, Ink);
            break;
        case Eyes::Hearts:
            paint.mesh.Extrude({OnSkull(EyeCentre, 0.012f), {-7, 22, 0}, {0.12f, 0.12f, 1}}, HeartOutline(), 0.016f,
                               Color::Hex(0xff3d71));
            break;
    }
    // Layer 6 is above all the layers of the eye, which matters when brows come down: for `Angry`
    // they sit at 0.048, inside the eye's height of 0.052.
    paint.Stroke(EyeCentre + Vec2(0, 0.074f + features.brows), 0.042f, features.frown - 0.08f, 0.009f,
                 look.madeUp ? 0.013f : 0.021f, 6, Shade(look.hairColor, 0.3f));
    paint.mesh.Slot(1);
    paint.Oval({0.128f, -0.052f}, {0.03f, 0.02f}, 0, look.skin * Color::Hex(0xffc2c4));
    if (crying) paint.Oval(EyeCentre + Vec2(0.018f, -0.072f), {0.019f, 0.062f}, 2, Tear);
    return paint.mesh.Build();
}

MeshPtr EyesMesh(const Look& look, Expression expression, bool blinking) {
    static Memo<std::tuple<Expression, bool, Look>, MeshPtr> meshes;
    // The whole look is part of the key, so people with equal looks share a mesh. A blink changes
    // only `Open` eyes; the others are already closed or drawn as symbols.
    return meshes.Get({expression, blinking, look}, [&] {
        Features features = FeaturesOf(expression);
        if (blinking && features.eyes == Eyes::Open) features.eyes = Eyes::Shut;
        const MeshPtr half = PaintHalf(look, features, expression == Expression::Crying);
        // The half at +x is added twice, the second time flipped in x, so both eyes match and the
        // inward gaze points to the nose on each side.
        return MeshBuilder().Append({}, *half).Append({.scale = {-1, 1, 1}}, *half).Build();
    });
}

/// Painted straight ahead, so that its object can open and close it by scale; the object turns it down into place.
MeshPtr MouthMesh(Expression expression, bool lipstick) {
    static Memo<std::pair<Expression, bool>, MeshPtr> meshes;
    // Lipstick is the only part of a look that the mouth depends on, so two meshes for each
    // expression serve everybody.
    return meshes.Get({expression, lipstick}, [&] {
        const Features f = FeaturesOf(expression);
        // Corners end up `smile` above the middle in both cases, but a downturned mouth hangs from
        // a higher point: for `Shocked`, at -0.028, the middle is at 0.0056 and the corners are at
        // -0.0224. `smirk` raises the corner at +x and lowers the other.
        const auto upperLip = [&](float t) { return f.smile * (t * t - (f.smile < 0 ? 0.2f : 0.5f)) + f.smirk * t; };
        FacePaint paint;
        // A part of the opening between two depths from 0 to 1, widened by `rim`.
        const auto part = [&](float width, float from, float to, float rim, int layer, Color color) {
            paint.Band({}, f.mouthWidth * width + rim, layer, color, [&](float t, float round) {
                // `x` is the place across the whole mouth, so narrower parts follow the same lip.
                // The max guards the root against rounding just below zero.
                const float x = t * width, depth = f.gape * std::sqrt(std::max(0.f, 1 - x * x));
                // A part narrower than the mouth has its top curve down to its bottom at the ends,
                // which rounds the tongue; full-width parts keep a straight share of the depth.
                const float edge = rim * std::sqrt(round), top = Math::Lerp(to, from, width < 1 ? round : 1.f);
                return Vec2(upperLip(x) - depth * to - edge, upperLip(x) - depth * top + edge);
            });
        };
        const Color dark = Color::Hex(0x6b1f3f);
        // The rim gives the mouth its outline, and is all there is to see when `gape` is 0, as for
        // `Neutral`.
        part(1, 0, 1, lipstick ? 0.01f : 0.005f, 1, lipstick ? Color::Hex(0xe8336d) : dark);
        part(1, 0, 1, 0.002f, 2, dark);
        if (f.gape > 0.03f) part(0.6f, 0.58f, 0.98f, 0, 3, Color::Hex(0xff7b93));
        // A shallow mouth shows teeth over 0.75 of its depth, so that they stay visible: 0.015 for
        // `Worried` against 0.012 for the wider `Happy`.
        if (f.teeth) part(1, 0, f.gape > 0.035f ? 0.3f : 0.75f, 0, 4, White);
        return paint.mesh.Build();
    });
}

MeshRenderer& AddPaint(GameObject& object) {
    static const MaterialPtr bright = Material{.Unlit = true}.Share();
    auto& renderer = object.Add<MeshRenderer>(nullptr, bright);
    renderer.CastsShadow = false;
    return renderer;
}

}  // namespace

Face& Face::Create(GameObject& parent, Vec3 centre, const Look& look) {
    GameObject& object = parent.Child(joint::Face, centre);
    object.Add<MeshRenderer>(HeadMesh(look));
    auto& face = object.Add<Face>();
    face._look = look;
    // A random first wait keeps people who were made together from blinking together.
    face._untilBlink = Random::Range(0.5f, 3.f);
    face._eyes = AddPaint(object.Child("Eyes"));
    // The angle that lowers a point on the skull by 0.1, since the mouth is painted straight ahead
    // and turned down by its object.
    const float dip = std::asin(-MouthCentre.y / SkullRadius) * Math::RadToDeg;
    face._mouth = AddPaint(object.Child(joint::Mouth).SetLocalEuler({dip, 0, 0}));
    face._switches = object.Child("Expressions");
    // `Current` finds an expression by the child's position, so the children must stay in the
    // order of the enum with nothing added between them.
    for (int i = 0; i < ExpressionCount; ++i) face._switches->Child(SwitchFor(Expression(i))).SetActive(false);
    face.Redraw();
    return face;
}

std::string Face::SwitchFor(Expression expression) {
    return "Expression" + std::to_string(int(expression));
}

// If several switches are on, the lowest value wins; if none is, the face goes back to `Resting`.
Expression Face::Current() const {
    for (int i = 0; i < ExpressionCount; ++i) {
        if (_switches->Children()[i]->ActiveSelf()) return Expression(i);
    }
    return Resting;
}

void Face::OnLateUpdate() {
    _untilBlink -= Time::Delta();
    // The timer runs on below zero while the eyes are shut. A wait of 2 seconds closes them at 2
    // and opens them at about 2.12, when a new wait is drawn. One long frame can skip past the
    // whole blink.
    if (_untilBlink < -BlinkSeconds) _untilBlink = Random::Range(1.8f, 4.5f);
    const bool blinking = _untilBlink < 0;
    // Most frames end here, so meshes are looked up only when something visible has changed.
    if (blinking == _blinking && Current() == _shown) return;
    _blinking = blinking;
    Redraw();
}

void Face::Redraw() {
    if (!_switches) return;
    _shown = Current();
    _eyes->Shape = EyesMesh(_look, _shown, _blinking);
    _mouth->Shape = MouthMesh(_shown, _look.madeUp);
}

}  // namespace kit
