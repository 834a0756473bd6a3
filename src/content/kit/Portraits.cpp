/*
 * Paints portraits from a `Look`, layer upon layer from back to front, so the order of the calls
 * decides what hides what. The helpers each add one feature to the shared `Painter`, placed
 * relative to the head, eyes or mouth they are given. All coordinates are on a square of 256 units
 * with y pointing down, which the two public functions scale to the size asked for. In this space
 * a sector from 180 to 360 degrees is an upper half and one from 0 to 180 a lower half.
 */
#include "content/kit/Portraits.h"

#include "content/kit/Palette.h"
#include "engine/render/Painter.h"

namespace kit::sprites {
namespace {

using namespace palette;

// In units of the 256 square, like every length here.
constexpr float Outline = 6;

void Backdrop(Painter& paint, Color color) {
    paint.RoundedRect({0, 0, 256, 256}, 36, Paint::Vertical(0, 256, Lighten(color, 0.35f), color));
}

// The highlight is offset the same way in both eyes rather than mirrored, as if lit from one side.
void Eyes(Painter& paint, Vec2 centre, float spacing, Color iris) {
    for (const float side : {-1.f, 1.f}) {
        const Vec2 eye = centre + Vec2(side * spacing, 0);
        paint.Ellipse(eye, {15, 18}, White).Circle(eye + Vec2(0, 2), 10, iris).Circle(eye + Vec2(3, -2), 4, White);
    }
}

// Bald and horseshoe heads return early; all other styles get the cap over the upper half of the
// head, with their extras before or after it. Long and bob also lay a block that has to sit behind
// the face, so `Portrait` calls this before the head for those two and after it for the rest.
void Hair(Painter& paint, const Look& look, Vec2 head, float radius) {
    const Color color = look.hairColor;
    switch (look.hair) {
        case kit::Hair::Bald:
            return;
        case kit::Hair::Horseshoe:
            paint.Circle(head + Vec2(-radius * 0.9f, 4), 20, color).Circle(head + Vec2(radius * 0.9f, 4), 20, color);
            return;
        case kit::Hair::Afro:
            paint.Circle(head + Vec2(0, -radius * 0.45f), radius * 1.3f, color);
            break;
        case kit::Hair::Long:
        case kit::Hair::Bob:
            // With a radius of 66 the block starts at y 48.7. Long hair is 165 high and ends near
            // 214, below the top of the shoulders at 192; a bob is 125.4 high and ends near 174,
            // above them.
            paint.RoundedRect({head.x - radius * 1.1f, head.y - radius * 1.05f, radius * 2.2f,
                               radius * (look.hair == kit::Hair::Long ? 2.5f : 1.9f)},
                              radius * 0.8f, color);
            break;
        default:
            break;
    }
    Path cap = Path::Sector(head, radius * 1.04f, 180, 360);
    paint.Fill(cap, color);
    if (look.hair == kit::Hair::Spiky || look.hair == kit::Hair::Mohawk) {
        // Five spikes 23.1 apart, each 32 wide at the base, so they overlap into one row.
        for (int i = -2; i <= 2; ++i) {
            const float x = head.x + float(i) * radius * 0.35f;
            paint.Polygon(
                {{x - 16, head.y - radius * 0.8f}, {x, head.y - radius * 1.35f}, {x + 16, head.y - radius * 0.8f}},
                color);
        }
    }
    if (look.hair == kit::Hair::Quiff)
        paint.Ellipse(head + Vec2(-radius * 0.2f, -radius * 0.95f), {radius * 0.6f, 22}, color);
    if (look.hair == kit::Hair::Bun || look.hair == kit::Hair::Ponytail)
        paint.Circle(head + Vec2(0, -radius * 1.1f), 26, color);
    if (look.hair == kit::Hair::Curly) {
        // Seven curls of radius 20 set 19.8 apart, close enough to merge into a fringe.
        for (int i = -3; i <= 3; ++i) paint.Circle(head + Vec2(float(i) * radius * 0.3f, -radius * 0.85f), 20, color);
    }
}

void Hat(Painter& paint, const Look& look, Vec2 head, float radius) {
    const Color accent = look.accent;
    switch (look.hat) {
        case kit::Hat::None:
            return;
        case kit::Hat::Crown:
            paint.Polygon({{head.x - 56, head.y - radius * 0.8f},
                           {head.x - 64, head.y - radius * 1.5f},
                           {head.x - 28, head.y - radius * 1.15f},
                           {head.x, head.y - radius * 1.6f},
                           {head.x + 28, head.y - radius * 1.15f},
                           {head.x + 64, head.y - radius * 1.5f},
                           {head.x + 56, head.y - radius * 0.8f}},
                          Gold);
            return;
        case kit::Hat::TopHat:
            paint.RoundedRect({head.x - 50, head.y - radius * 1.9f, 100, 90}, 8, Ink)
                .RoundedRect({head.x - 78, head.y - radius * 0.98f, 156, 16}, 8, Ink)
                .Rectangle({head.x - 50, head.y - radius * 1.2f, 100, 14}, accent);
            return;
        default:
            // Every other hat is drawn as a plain cap with a brim. Its dome, at 1.08 radii, is a
            // little wider than the hair cap at 1.04 and so covers most of it.
            paint.Fill(Path::Sector(head + Vec2(0, -6), radius * 1.08f, 180, 360), accent)
                .RoundedRect({head.x - radius * 1.1f, head.y - radius * 0.45f, radius * 2.2f, 16}, 8, Shade(accent));
            return;
    }
}

// Whiskers take the hair colour, even on a bald head.
void Whiskers(Painter& paint, const Look& look, Vec2 mouth) {
    const Color color = look.hairColor;
    switch (look.whiskers) {
        case kit::Whiskers::None:
            return;
        case kit::Whiskers::Moustache:
        case kit::Whiskers::Handlebar:
            paint.Ellipse(mouth + Vec2(-18, -12), {22, 10}, color).Ellipse(mouth + Vec2(18, -12), {22, 10}, color);
            if (look.whiskers == kit::Whiskers::Handlebar) {
                paint.Circle(mouth + Vec2(-42, -20), 8, color).Circle(mouth + Vec2(42, -20), 8, color);
            }
            return;
        case kit::Whiskers::Goatee:
            paint.Ellipse(mouth + Vec2(0, 22), {16, 14}, color);
            return;
        case kit::Whiskers::Beard:
            // Starts 10 above the mouth and reaches 62 down from there, which is 24 past the chin.
            paint.Fill(Path::Sector(mouth + Vec2(0, -10), 62, 0, 180), color);
            return;
    }
}

void Glasses(Painter& paint, const Look& look, Vec2 eyes, float spacing) {
    if (look.glasses == kit::Glasses::None) return;
    const Color frame = look.glasses == kit::Glasses::Shades ? Ink : look.accent;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 eye = eyes + Vec2(side * spacing, 0);
        if (look.glasses == kit::Glasses::Shades || look.glasses == kit::Glasses::Mask) {
            // These lenses are 52 wide around eyes 48 apart, so they overlap by 4 and form one
            // band without a bridge.
            paint.RoundedRect({eye.x - 26, eye.y - 18, 52, 36}, 14, Ink);
        } else if (look.glasses == kit::Glasses::EyePatch) {
            // Covers only the eye on the right of the picture, with the strap running up and
            // outwards.
            if (side > 0) paint.Circle(eye, 22, Ink).Line(eye, eye + Vec2(50, -50), 6, Ink);
        } else {
            paint.Stroke(look.glasses == kit::Glasses::Round ? Path::Circle(eye, 25)
                                                             : Path::RoundedRect({eye.x - 27, eye.y - 22, 54, 44}, 10),
                         6, frame);
        }
    }
    if (look.glasses == kit::Glasses::Round || look.glasses == kit::Glasses::Square) {
        paint.Line(eyes + Vec2(-spacing + 26, 0), eyes + Vec2(spacing - 26, 0), 6, frame);
    }
}

}  // namespace

SpritePtr Portrait(const Look& look, Color backdrop, int size) {
    Painter paint(size, size);
    paint.Scale(Vec2(float(size) / 256));
    Backdrop(paint, backdrop);
    const Vec2 head{128, 118};
    const float radius = 66;
    // The centre lies below the picture's edge, so only the top of the ellipse shows, as
    // shoulders.
    paint.Outlined(Path::Ellipse({128, 262}, {108, 70}), look.top, Outline, Ink);
    if (look.outfit == Outfit::Suit || look.outfit == Outfit::Tuxedo || look.outfit == Outfit::LabCoat) {
        paint.Polygon({{108, 196}, {128, 250}, {148, 196}}, White)
            .Polygon({{122, 206}, {128, 250}, {134, 206}}, look.accent);
    }
    // Goes under the head, which then covers the middle of the block and leaves hair at the sides.
    if (look.hair == kit::Hair::Long || look.hair == kit::Hair::Bob) Hair(paint, look, head, radius);
    paint.Outlined(Path::Circle(head, radius), look.skin, Outline, Ink);
    if (look.bigEars) {
        paint.Outlined(Path::Circle(head + Vec2(-radius, 6), 18), look.skin, Outline, Ink)
            .Outlined(Path::Circle(head + Vec2(radius, 6), 18), look.skin, Outline, Ink)
            .Circle(head, radius - 2, look.skin);
    }
    if (look.hair != kit::Hair::Long && look.hair != kit::Hair::Bob) Hair(paint, look, head, radius);
    if (look.hair == kit::Hair::Long || look.hair == kit::Hair::Bob) {
        // The head has just covered the cap that `Hair` drew for these two styles, so it is
        // painted again on top.
        paint.Fill(Path::Sector(head, radius * 1.04f, 180, 360), look.hairColor);
    }
    // Has to follow all the hair, which it covers.
    Hat(paint, look, head, radius);
    const Vec2 eyes = head + Vec2(0, 4), mouth = head + Vec2(0, 38);
    Eyes(paint, eyes, 24, look.eyes);
    Glasses(paint, look, eyes, 24);
    const float nose = look.nose == Nose::Long ? 20 : look.nose == Nose::Round ? 14 : 9;
    paint.Circle(head + Vec2(0, 20), nose, Shade(look.skin, 0.15f));
    paint.Fill(Path::Sector(mouth, 16, 0, 180), look.madeUp ? Red : Shade(Red, 0.4f));
    Whiskers(paint, look, mouth);
    // Comes after the whiskers, so the blush lies on top of them.
    if (look.madeUp) paint.Circle(head + Vec2(-44, 30), 10, Blush).Circle(head + Vec2(44, 30), 10, Blush);
    return paint.ToSprite();
}

// Uses only the skin, top and hair colours of the look; hair style, hat, glasses and eye colour
// have no effect.
SpritePtr BabyPortrait(const Look& look, Color backdrop, int size) {
    Painter paint(size, size);
    paint.Scale(Vec2(float(size) / 256));
    Backdrop(paint, backdrop);
    const Vec2 head{128, 132};
    // The face sits 8 below the centre of the hood, so the blanket shows 24 wide above it but only
    // 8 below the chin.
    paint.Outlined(Path::Ellipse({128, 250}, {104, 72}), look.top, Outline, Ink)
        .Outlined(Path::Circle(head, 74), look.top, Outline, Ink)
        .Outlined(Path::Circle(head + Vec2(0, 8), 58), look.skin, Outline, Ink)
        .Ellipse(head + Vec2(8, -52), {16, 10}, look.hairColor);
    for (const float side : {-1.f, 1.f}) {
        paint.Circle(head + Vec2(side * 22, 6), 7, Ink).Circle(head + Vec2(side * 36, 28), 9, Blush);
    }
    paint.Circle(head + Vec2(0, 22), 6, Shade(look.skin, 0.15f))
        .Fill(Path::Sector(head + Vec2(0, 34), 11, 0, 180), Red);
    return paint.ToSprite();
}

}  // namespace kit::sprites
