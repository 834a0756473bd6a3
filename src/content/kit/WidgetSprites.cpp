/*
 * Paints the kit's pictures in code, each into a static that is filled on first use and shared by
 * later callers. Coordinates are pixels of the sheet with y running down, and later calls on a
 * `Painter` cover earlier ones, so the order of a chain is the order of the layers. Most shapes
 * are plain white because the image that shows them supplies the colour. `SoftShape` rounds the
 * corners of polygons and curves, while the nine-sliced pictures also carry the borders that must
 * not stretch.
 */
#include "content/kit/WidgetSprites.h"

#include "content/kit/Palette.h"
#include "engine/render/Painter.h"

namespace kit::sprites {

using palette::Ink;
using palette::White;

namespace {

/// A closed shape whose corners are softened by a stroke of its own paint.
Painter& SoftShape(Painter&& sheet, const Path& path, float softness) {
    // The stroke is centred on the edge, so the shape grows by half of `softness` on each side: 28
    // adds 14 pixels around the star. What comes back refers to the caller's temporary painter, so
    // `ToSprite` must be called within the same statement.
    return sheet.Fill(path, White).Stroke(path, softness, White);
}

SpritePtr DrawVibration(bool on) {
    Painter sheet(128, 128);
    sheet.Stroke(Path::RoundedRect({42, 22, 44, 84}, 11), 10, White).Circle({64, 91}, 4.5f, White);
    // The still version gets a slash across the phone and leaves here, before the waves are drawn.
    if (!on) return sheet.Line({22, 108}, {106, 20}, 11, White).ToSprite();
    for (float side : {-1.f, 1.f}) {
        // The zigzag runs between x 24 and 12 on the left, and between 104 and 116 on the right,
        // so both bend outwards first.
        const float inner = 64 + side * 40, outer = 64 + side * 52;
        sheet.Stroke(Path::Polyline({{inner, 36}, {outer, 50}, {inner, 64}, {outer, 78}, {inner, 92}}), 8, White);
    }
    return sheet.ToSprite();
}

}  // namespace

SpritePtr Rounded() {
    // Two corners of 64 and 4 pixels between them make 132. That middle strip is what stretches
    // when the sprite is sliced.
    constexpr int Side = 2 * int(CornerRadius) + 4;
    static const SpritePtr sprite = Painter(Side, Side)
                                        .RoundedRect({0, 0, Side, Side}, CornerRadius, White)
                                        .ToSprite(SpriteBorder::All(CornerRadius));
    return sprite;
}

SpritePtr Card() {
    // Painted from back to front. The blur comes right after the shadow, before the lip and the
    // face exist, so those two keep sharp edges. The lip reaches down to row 174 and the face to
    // row 160, which leaves 14 rows of lip in view.
    static const SpritePtr sprite = Painter(192, 192)
                                        .RoundedRect({10, 20, 172, 164}, 56, Ink.WithAlpha(0.3f))
                                        .Blur(4)
                                        .RoundedRect({8, 10, 176, 164}, 54, palette::Shade(White, 0.17f))
                                        .RoundedRect({8, 2, 176, 158}, 54, White)
                                        .ToSprite({72, 92, 72, 72});
    return sprite;
}

SpritePtr Circle() {
    static const SpritePtr sprite = Painter(256, 256).Circle({128, 128}, 127, White).ToSprite();
    return sprite;
}

SpritePtr Ring() {
    // The stroke reaches 20 pixels to either side of radius 171, so the ring spans 151 to 191 and
    // just fits the half width of 192.
    static const SpritePtr sprite = Painter(384, 384).Stroke(Path::Circle({192, 192}, 171), 40, White).ToSprite();
    return sprite;
}

SpritePtr Glow() {
    static const SpritePtr sprite =
        Painter(128, 128)
            .Background(Paint::Radial({64, 64}, 64, White, White.WithAlpha(0)).Through(0.5f, White.WithAlpha(0.4f)))
            .ToSprite();
    return sprite;
}

SpritePtr Rays() {
    static const SpritePtr sprite = [] {
        const Vec2 center{256, 256};
        const Paint fading = Paint::Radial(center, 256, White, White.WithAlpha(0)).Through(0.4f, White.WithAlpha(0.7f));
        Painter sheet(512, 512);
        // Twelve rays of 15 degrees with gaps of the same width, so a turn of 30 degrees looks
        // like no turn at all.
        for (int angle = 0; angle < 360; angle += 30) {
            sheet.Fill(Path::Sector(center, 256, float(angle), float(angle + 15)), fading);
        }
        return sheet.ToSprite();
    }();
    return sprite;
}

SpritePtr Tail() {
    // The top edge lies on row 0, so the outer half of its stroke is cut off. That leaves a flat
    // top to set against a bubble, while the point below stays round.
    static const SpritePtr sprite =
        SoftShape(Painter(96, 80), Path::Polygon({{6, 0}, {90, 0}, {42, 72}}), 12).ToSprite();
    return sprite;
}

SpritePtr RibbonEnd() {
    // The notch at (48, 64) faces left. `Ribbon` mirrors the picture for its right end.
    static const SpritePtr sprite =
        SoftShape(Painter(160, 128), Path::Polygon({{10, 9}, {151, 9}, {151, 119}, {10, 119}, {48, 64}}), 16)
            .ToSprite();
    return sprite;
}

SpritePtr Star() {
    static const SpritePtr sprite = SoftShape(Painter(256, 256), Path::Star({128, 136}, 110, 56), 28).ToSprite();
    return sprite;
}

SpritePtr Sparkle() {
    static const SpritePtr sprite = [] {
        const Vec2 middle{48, 48};
        Path shape;
        shape.MoveTo({48, 3});
        // Each side bends towards the middle, which serves as the control point of all four
        // curves. This gives the star its thin, hollow-sided points.
        for (Vec2 tip : {Vec2{93, 48}, Vec2{48, 93}, Vec2{3, 48}, Vec2{48, 3}}) shape.QuadTo(middle, tip);
        return SoftShape(Painter(96, 96), shape.Close(), 4).ToSprite();
    }();
    return sprite;
}

SpritePtr Heart() {
    static const SpritePtr sprite = SoftShape(Painter(192, 176), Path::Heart({8, 8, 176, 160}), 8).ToSprite();
    return sprite;
}

SpritePtr Cloud() {
    // The circles overlap and are all opaque white, so they merge into one outline without seams.
    static const SpritePtr sprite = Painter(128, 128)
                                        .Circle({36, 70}, 30, White)
                                        .Circle({62, 44}, 34, White)
                                        .Circle({94, 66}, 29, White)
                                        .Circle({66, 86}, 31, White)
                                        .ToSprite();
    return sprite;
}

SpritePtr Drop() {
    // From the tip the path drops to the circle at -30 degrees, follows it clockwise round the
    // bottom to 210, and closes back up to the tip.
    static const SpritePtr sprite =
        Painter(64, 88).Fill(Path().MoveTo({32, 3}).Arc({32, 57}, 28, -30, 210).Close(), White).ToSprite();
    return sprite;
}

SpritePtr Slip() {
    static const SpritePtr sprite = Painter(48, 30).RoundedRect({1, 1, 46, 28}, 6, White).ToSprite();
    return sprite;
}

SpritePtr Streamer() {
    static const SpritePtr sprite =
        Painter(96, 48).Stroke(Path().MoveTo({10, 30}).CurveTo({36, -16}, {60, 64}, {86, 18}), 16, White).ToSprite();
    return sprite;
}

SpritePtr Tick() {
    static const SpritePtr sprite =
        Painter(128, 128).Stroke(Path::Polyline({{22, 68}, {52, 98}, {106, 32}}), 26, White).ToSprite();
    return sprite;
}

SpritePtr Cross() {
    static const SpritePtr sprite =
        Painter(128, 128).Line({28, 28}, {100, 100}, 26, White).Line({100, 28}, {28, 100}, 26, White).ToSprite();
    return sprite;
}

SpritePtr Arrow() {
    // The shaft ends at x 70, just past the base of the head at 68, so no gap shows between them.
    static const SpritePtr sprite = SoftShape(Painter(128, 128), Path::Polygon({{68, 24}, {114, 64}, {68, 104}}), 14)
                                        .Line({22, 64}, {70, 64}, 32, White)
                                        .ToSprite();
    return sprite;
}

SpritePtr Restart() {
    // The arc runs clockwise from just above three o'clock to twelve, where it arrives at (64,
    // 29). The arrowhead is centred on that row and points right, into the gap of 75 degrees.
    static const SpritePtr sprite = SoftShape(Painter(128, 128), Path::Polygon({{62, 8}, {92, 29}, {62, 50}}), 8)
                                        .Stroke(Path().Arc({64, 70}, 41, -15, 270), 18, White)
                                        .ToSprite();
    return sprite;
}

SpritePtr Vibration(bool on) {
    // Both pictures are drawn on the first call, whichever one is asked for.
    static const SpritePtr shaking = DrawVibration(true), still = DrawVibration(false);
    return on ? shaking : still;
}

SpritePtr VideoBadge() {
    static const SpritePtr sprite = [] {
        // The triangle is outlined in its own pink, which rounds its corners just as `SoftShape`
        // does.
        const Path play = Path::Polygon({{54, 36}, {88, 56}, {54, 76}});
        return Painter(136, 112)
            .Outlined(Path::RoundedRect({9, 9, 118, 94}, 26), White, 8, Ink)
            .Outlined(play, palette::Pink, 5, palette::Pink)
            .ToSprite();
    }();
    return sprite;
}

SpritePtr Banknote() {
    // The paler panel leaves a darker rim of 8 pixels. All colours are baked in, so a tint other
    // than white would shift them.
    static const SpritePtr sprite = Painter(128, 72)
                                        .RoundedRect({1, 1, 126, 70}, 12, palette::Shade(palette::Green, 0.25f))
                                        .RoundedRect({9, 9, 110, 54}, 7, palette::Lighten(palette::Green, 0.3f))
                                        .Circle({64, 36}, 19, palette::Shade(palette::Green, 0.15f))
                                        .Circle({26, 36}, 6, palette::Cream)
                                        .Circle({102, 36}, 6, palette::Cream)
                                        .ToSprite();
    return sprite;
}

SpritePtr Hand() {
    static const SpritePtr sprite = [] {
        // The first piece is the pointing finger, from x 76 to 124 with its top at row 14.
        // `HandTip` depends on it: 0.39 of 256 is about 100, the finger's middle, and 0.95 up from
        // the bottom of 320 is row 16. Move the finger or resize the sheet and that pivot must
        // follow.
        Path glove = Path::RoundedRect({76, 14, 48, 180}, 24);
        glove.Append(Path::RoundedRect({118, 98, 42, 100}, 21))
            .Append(Path::RoundedRect({154, 108, 40, 100}, 20))
            .Append(Path::RoundedRect({188, 124, 38, 90}, 19))
            .Append(Path::RoundedRect({72, 140, 154, 122}, 54));
        const Vec2 thumbRoot{104, 226}, thumbTip{42, 160};
        const Color crease = palette::Shade(White, 0.3f);
        // All the ink goes down before any white, so the outlines between overlapping fingers,
        // palm and thumb are covered and only the outer one remains. The thumb's 64 against 46
        // leaves a rim of 9 pixels, the same as the outer half of the glove's stroke of 18. The
        // creases then part the folded fingers again, and the cuff covers the wrist last.
        return Painter(256, 320)
            .Stroke(glove, 18, Ink)
            .Line(thumbRoot, thumbTip, 64, Ink)
            .Fill(glove, White)
            .Line(thumbRoot, thumbTip, 46, White)
            .Line({123, 112}, {123, 152}, 6, crease)
            .Line({158, 120}, {158, 156}, 6, crease)
            .Line({192, 134}, {192, 162}, 6, crease)
            .Outlined(Path::RoundedRect({88, 258, 124, 44}, 18), palette::Pink, 9, Ink)
            .ToSprite();
    }();
    return sprite;
}

}  // namespace kit::sprites
