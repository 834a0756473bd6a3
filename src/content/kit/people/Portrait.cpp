/*
 * Paints a flat, round portrait of a person and keeps it for later calls. Portrait first looks for
 * a sprite already made for an equal look and backdrop, and calls Draw only when there is none.
 * Draw works from back to front on one Painter, because a later shape covers an earlier one: back
 * hair, shoulders, neck, ears, head, front hair, face, hat. The helpers paint straight onto that
 * Painter and share the constants below, so they rely on the scale and the round clip that Draw
 * sets first.
 */
#include "content/kit/people/Portrait.h"

#include "content/kit/Palette.h"
#include "content/kit/Sculpt.h"
#include "engine/render/Painter.h"

namespace kit {
namespace {

using namespace palette;

/// Drawn in units of a 256-wide picture, painted this many pixels wide: about as large as it is shown.
constexpr float Size = 256, Pixels = 136, Outline = 6;
// The centre of the head, which the features, hair and hats are measured from. Y grows downwards,
// so a negative offset lies above it; the top of the head is at y 118 - 62 = 56.
const Vec2 Head{128, 118};
constexpr float HeadRadius = 62;

// Picks the styles that get an extra sweep of hair across the brow in PaintHairOnTop. They have a
// back part too, painted by PaintHairBehind.
bool LongHair(Hair hair) {
    return hair == Hair::Long || hair == Hair::Bob || hair == Hair::Ponytail;
}

// Paints the part of the hair that the head must cover, so it has to run before the head is drawn.
// The afro's circle, for example, has radius 88 against the head's 62 and sits 14 higher, which
// leaves a rim of hair showing round the skull. Styles without a back part paint nothing here.
void PaintHairBehind(Painter& paint, const Look& look) {
    const Color hair = look.hairColor;
    switch (look.hair) {
        case Hair::Afro:
            paint.Outlined(Path::Circle(Head + Vec2(0, -14), 88), hair, Outline, Ink);
            break;
        case Hair::Long:
            // Spans x 52 to 204 and y 62 to 212, so it shows 14 beyond the head on either side and
            // falls past the chin, which is at y 180.
            paint.Outlined(Path::RoundedRect({Head.x - 76, Head.y - 56, 152, 150}, 60), hair, Outline, Ink);
            break;
        case Hair::Bob:
            paint.Outlined(Path::RoundedRect({Head.x - 74, Head.y - 60, 148, 112}, 56), hair, Outline, Ink);
            break;
        case Hair::Ponytail:
            paint.Outlined(Path::Ellipse(Head + Vec2(64, 18), {24, 46}), hair, Outline, Ink);
            break;
        case Hair::Bun:
            paint.Outlined(Path::Circle(Head + Vec2(0, -74), 30), hair, Outline, Ink);
            break;
        default:
            break;
    }
}

// Paints the hair that lies over the skull. It runs after the head and before PaintFace, since the
// brows, at about y 100, would otherwise vanish under the hair cap, which reaches down to y 112.
void PaintHairOnTop(Painter& paint, const Look& look) {
    const Color hair = look.hairColor;
    switch (look.hair) {
        case Hair::Bald:
            break;
        case Hair::Horseshoe:
            for (const float side : {-1.f, 1.f}) paint.Ellipse(Head + Vec2(side * 56, 2), {14, 26}, hair);
            break;
        case Hair::Spiky: {
            // A zigzag from left to right: even points lie 44 above the head's centre, odd ones 92
            // above. With i = 1 the tip is at (80, 26). Nine points give four spikes and end low
            // on both sides.
            std::vector<Vec2> spikes;
            for (int i = 0; i <= 8; ++i) {
                const float x = Head.x - 64 + 16 * i;
                spikes.push_back({x, Head.y - (i % 2 ? 92 : 44)});
            }
            // The zigzag ends on the right, so the base is closed from right to left; the other
            // order would make the outline cross itself.
            spikes.push_back({Head.x + 64, Head.y - 20});
            spikes.push_back({Head.x - 64, Head.y - 20});
            paint.Outlined(Path::Polygon(spikes), hair, Outline, Ink);
            break;
        }
        case Hair::Mohawk:
            paint.Outlined(Path::Ellipse(Head + Vec2(0, -62), {16, 40}), hair, Outline, Ink);
            break;
        case Hair::Quiff:
            paint.Fill(Path::Sector(Head + Vec2(0, -8), HeadRadius + 4, 180, 360), hair)
                .Outlined(Path::Ellipse(Head + Vec2(14, -58), {44, 24}), hair, Outline, Ink);
            break;
        // The afro comes here as well as to PaintHairBehind: the big circle makes its bulk and
        // these curls its hairline.
        case Hair::Curly:
        case Hair::Afro:
            for (int i = 0; i < 7; ++i) {
                // Spreads seven curls over the top of the head, from 200 to 338 degrees in steps
                // of 23. The sine is negative there, which is upwards in this picture. Each curl
                // reaches 54 + 22 = 76 from the head's centre, 14 beyond the skull.
                const float angle = Math::DegToRad * (200 + 23.f * i);
                paint.Circle(Head + Vec2(std::cos(angle), std::sin(angle)) * 54.f, 22, hair);
            }
            break;
        default:
            // The plain cap is the upper half of a disc 4 wider than the head, so that no skin
            // shows round its edge.
            paint.Fill(Path::Sector(Head + Vec2(0, -6), HeadRadius + 4, 180, 360), hair);
            if (LongHair(look.hair)) paint.Ellipse(Head + Vec2(-22, -44), {40, 22}, hair);
            break;
    }
}

// Runs last, so a hat covers the hair and whatever part of the face it overlaps. A look whose hat
// has no case here is left bareheaded.
void PaintHat(Painter& paint, const Look& look) {
    const Color color = look.accent;
    switch (look.hat) {
        case Hat::TopHat:
            // The brim spans y 56 to 74 and the tall part -20 to 62, so the two overlap by 6 and
            // the top is cut off by the picture's edge. The coloured band ends at y 56, right on
            // the brim.
            paint.Outlined(Path::RoundedRect({Head.x - 80, Head.y - 62, 160, 18}, 8), Ink, 3, Ink)
                .Outlined(Path::RoundedRect({Head.x - 46, Head.y - 138, 92, 82}, 8), Ink, 3, Ink)
                .Rectangle({Head.x - 46, Head.y - 76, 92, 14}, color);
            break;
        case Hat::Headband:
            paint.Outlined(Path::RoundedRect({Head.x - 64, Head.y - 46, 128, 20}, 10), color, 4, Ink);
            break;
        case Hat::Crown:
            // Runs from the lower left corner over three tips to the lower right one. It stays
            // gold whatever the look's accent is.
            paint.Outlined(Path::Polygon({{Head.x - 48, Head.y - 54},
                                          {Head.x - 56, Head.y - 110},
                                          {Head.x - 24, Head.y - 80},
                                          {Head.x, Head.y - 120},
                                          {Head.x + 24, Head.y - 80},
                                          {Head.x + 56, Head.y - 110},
                                          {Head.x + 48, Head.y - 54}}),
                           Gold, Outline, Ink);
            break;
        case Hat::Beanie:
        case Hat::Cap:
        case Hat::Police:
        case Hat::Nurse:
        case Hat::Chef:
            // These five hats share one dome, 6 wider than the head; only the chef's ignores the
            // accent colour.
            paint.Outlined(Path::Sector(Head + Vec2(0, -18), HeadRadius + 6, 180, 360),
                           look.hat == Hat::Chef ? White : color, Outline, Ink);
            break;
        default:
            break;
    }
}

// Paints the features in the order they cover each other: eyes and brows, cheeks, nose and mouth,
// then whiskers, then glasses. Most are placed by a side of -1 or 1, which mirrors them about the
// middle of the head.
void PaintFace(Painter& paint, const Look& look) {
    for (const float side : {-1.f, 1.f}) {
        const Vec2 eye = Head + Vec2(side * 22, 4);
        // The white glint is not mirrored, so both eyes seem lit from the same side.
        paint.Ellipse(eye, {9, 12}, Ink).Circle(eye + Vec2(3, -4), 3.5f, White);
        paint.Line(eye + Vec2(-12, -22), eye + Vec2(12, -24 + side * 2), 5, Shade(look.hairColor, 0.3f));
        paint.Circle(Head + Vec2(side * 38, 26), 9, Blush.WithAlpha(0.8f));
        // Hangs an earring at the lower rim of each ear.
        if (look.madeUp) paint.Circle(Head + Vec2(side * 62, 30), 6, Gold);
    }
    paint.Ellipse(Head + Vec2(0, 20), {8, 7}, Shade(look.skin, 0.25f));
    const Color lips = look.madeUp ? Pink : Shade(look.skin, 0.55f);
    paint.Fill(Path::Sector(Head + Vec2(0, 32), 18, 0, 180), lips);

    switch (look.whiskers) {
        case Whiskers::Moustache:
        case Whiskers::Handlebar:
            for (const float side : {-1.f, 1.f}) paint.Ellipse(Head + Vec2(side * 12, 30), {14, 7}, look.hairColor);
            break;
        case Whiskers::Goatee:
            paint.Ellipse(Head + Vec2(0, 58), {12, 10}, look.hairColor);
            break;
        case Whiskers::Beard:
            // The beard is a wide wedge that covers the mouth painted above, so the same mouth is
            // painted again on top. Move or resize both together.
            paint.Fill(Path::Sector(Head + Vec2(0, 28), HeadRadius - 2, 10, 170), look.hairColor)
                .Fill(Path::Sector(Head + Vec2(0, 32), 18, 0, 180), lips);
            break;
        default:
            break;
    }

    const Color frame = look.accent;
    switch (look.glasses) {
        case Glasses::Round:
        case Glasses::Square:
            // The rims are centred on the eyes. With radius 17 their inner edges are 22 - 17 = 5
            // from the middle, which is where the bridge starts and ends.
            for (const float side : {-1.f, 1.f}) paint.Stroke(Path::Circle(Head + Vec2(side * 22, 4), 17), 5, Ink);
            paint.Line(Head + Vec2(-5, 4), Head + Vec2(5, 4), 5, Ink);
            break;
        case Glasses::Shades:
        case Glasses::Mask:
            paint.RoundedRect({Head.x - 46, Head.y - 10, 92, 26}, 12, look.glasses == Glasses::Mask ? frame : Ink);
            break;
        case Glasses::EyePatch:
            // The strap slants so that it passes through the middle of the patch: at x 22 it is
            // about 4 below the head's centre.
            paint.Circle(Head + Vec2(22, 4), 15, Ink).Line(Head + Vec2(-60, -30), Head + Vec2(60, 20), 4, Ink);
            break;
        default:
            break;
    }
}

// Paints the whole picture for one look, without consulting the cache.
SpritePtr Draw(const Look& look, Color backdrop) {
    Painter paint{int(Pixels), int(Pixels)};
    // After this scale of 136 / 256, about 0.53, everything can be given in units of 256. The clip
    // must come before any painting, as it is what trims the backdrop, shoulders and hair to a
    // circle.
    paint.Scale(Vec2(Pixels / Size))
        .Clip(Path::Circle({Size / 2, Size / 2}, Size / 2))
        .Background(Paint::Radial({Size / 2, Size / 3}, Size * 0.7f, Lighten(backdrop, 0.35f), backdrop));
    PaintHairBehind(paint, look);
    // The shoulders are centred 20 below the picture's lower edge, so only their upper part shows.
    // The neck follows, to lie over the clothes, and its top at y 164 is later hidden by the chin.
    paint.Outlined(Path::Ellipse({Head.x, Size + 20}, {100, 80}), look.top, Outline, Ink)
        .Rectangle({Head.x - 18, Head.y + 46, 36, 30}, Shade(look.skin, 0.15f));
    for (const float side : {-1.f, 1.f}) {
        // Ears are painted before the head, which then hides their inner halves. Big ears reach 64
        // + 18 = 82 from the middle, the others 72.
        paint.Outlined(Path::Circle(Head + Vec2(side * (look.bigEars ? 64 : 60), 10), look.bigEars ? 18 : 12),
                       look.skin, Outline, Ink);
    }
    paint.Outlined(Path::Circle(Head, HeadRadius), look.skin, Outline, Ink);
    PaintHairOnTop(paint, look);
    PaintFace(paint, look);
    PaintHat(paint, look);
    return paint.ToSprite();
}

}  // namespace

SpritePtr Portrait(const Look& look, Color backdrop) {
    // Lives until the program ends and is never trimmed, so it grows by one entry for each new
    // pair of look and backdrop. The search is linear, which suits a small cast.
    static std::vector<std::tuple<Look, Color, SpritePtr>> made;
    for (const auto& [known, color, sprite] : made) {
        if (known == look && color == backdrop) return sprite;
    }
    // Draw finishes before the entry is added, so an entry always holds its finished sprite.
    return std::get<2>(made.emplace_back(look, backdrop, Draw(look, backdrop)));
}

}  // namespace kit
