/*
 * Holds what the burglary is about: six painted pictures, and the flat that says which thing lies
 * where. Each picture function hands a small painting routine to Draw, which sets it on a round
 * ground, and keeps the sprite in a static so that it is painted once, on first use. ExFlat joins
 * name, mesh, place, turn and picture into the lists from which the game builds its rooms and its
 * row of pictures.
 */
#include "content/minigames/houserobbery/Loot.h"

#include "content/kit/Palette.h"
#include "content/kit/places/Props.h"
#include "engine/render/Painter.h"

namespace content::robbery {
namespace {

using namespace kit::palette;
namespace props = kit::props;

// The paintings below use fixed coordinates on this square, so changing Side would resize the
// canvas and the ground but not the shapes.
constexpr int Side = 256;
constexpr float Line = 9;
/// The round ground every picture stands on, beyond its square.
constexpr float Ground = 22;

/// Every picture is drawn on the same square, outlined in ink like the rest of the interface.
SpritePtr Draw(void (*paint)(Painter&)) {
    // The canvas is 256 + 2 * 22 = 300 wide, and the circle of radius 150 just fills it. The
    // drawing is scaled to 229.6 and moved in by 35.2, which leaves 35.2 on the far side too. The
    // factors 1.6 and 1.2 therefore belong together: change one alone and the picture is off
    // centre.
    Painter painter(Side + 2 * Ground, Side + 2 * Ground);
    painter.Circle(Vec2(Side / 2.f + Ground), Side / 2.f + Ground, Lighten(Lilac, 0.45f));
    painter.Save().Translate(Vec2(Ground * 1.6f)).Scale(Vec2((Side - 1.2f * Ground) / Side));
    paint(painter);
    painter.Restore();
    return painter.ToSprite();
}

SpritePtr GamepadPicture() {
    // Draw takes a plain function pointer, so these lambdas cannot capture anything and choose
    // their colours inside. The two fills of radius 47 go over the finished outlines: they wipe
    // out the ink the body's edge drew across the grips, but leave the rims at 52.
    static const SpritePtr sprite = Draw([](Painter& p) {
        const Color body = Violet;
        p.Outlined(Path::Circle({62, 150}, 52), body, Line, Ink)
            .Outlined(Path::Circle({194, 150}, 52), body, Line, Ink)
            .Outlined(Path::RoundedRect({48, 82, 160, 96}, 40), body, Line, Ink)
            .Fill(Path::Circle({62, 150}, 47), body)
            .Fill(Path::Circle({194, 150}, 47), body)
            .RoundedRect({58, 114, 54, 18}, 4, Ink)
            .RoundedRect({76, 96, 18, 54}, 4, Ink)
            .Circle({178, 106}, 11, Green)
            .Circle({202, 124}, 11, Red)
            .Circle({178, 142}, 11, Gold)
            .Circle({154, 124}, 11, Blue);
    });
    return sprite;
}

SpritePtr TeddyPicture() {
    // What is drawn later covers what came before, so the head goes after the ears and the belly
    // and hides where they join it.
    static const SpritePtr sprite = Draw([](Painter& p) {
        const Color fur = Orange, muzzle = Lighten(Orange, 0.45f);
        p.Outlined(Path::Circle({78, 48}, 26), fur, Line, Ink)
            .Outlined(Path::Circle({178, 48}, 26), fur, Line, Ink)
            .Outlined(Path::Ellipse({128, 182}, {70, 66}), fur, Line, Ink)
            .Outlined(Path::Circle({128, 92}, 62), fur, Line, Ink)
            .Ellipse({128, 186}, {40, 42}, muzzle)
            .Ellipse({128, 112}, {30, 22}, muzzle)
            .Ellipse({128, 104}, {10, 8}, Ink)
            .Circle({104, 80}, 8, Ink)
            .Circle({152, 80}, 8, Ink)
            .RoundedRect({104, 146, 48, 16}, 8, Pink);
    });
    return sprite;
}

SpritePtr TrophyPicture() {
    // A handle is two strokes on one circle: ink 19.8 wide, then gold 9 wide, which leaves 5.4 of
    // ink on either side. The cup comes afterwards and covers the inner parts of the rings.
    static const SpritePtr sprite = Draw([](Painter& p) {
        p.Stroke(Path::Circle({58, 90}, 30), Line * 2.2f, Ink)
            .Stroke(Path::Circle({198, 90}, 30), Line * 2.2f, Ink)
            .Stroke(Path::Circle({58, 90}, 30), Line, Gold)
            .Stroke(Path::Circle({198, 90}, 30), Line, Gold)
            .Outlined(Path::Polygon({{56, 30}, {200, 30}, {188, 110}, {150, 148}, {106, 148}, {68, 110}}), Gold, Line,
                      Ink)
            .Outlined(Path::RoundedRect({112, 146, 32, 44}, 4), Gold, Line, Ink)
            .Outlined(Path::RoundedRect({70, 188, 116, 46}, 8), Ink, Line, Ink)
            .RoundedRect({100, 200, 56, 20}, 4, Gold)
            .Fill(Path::Ellipse({100, 66}, {14, 26}), Colors::White.WithAlpha(0.6f));
    });
    return sprite;
}

SpritePtr GuitarPicture() {
    static const SpritePtr sprite = Draw([](Painter& p) {
        // Moves the middle of the square to the origin, turns, and moves back, so the guitar,
        // drawn upright below, tilts about the picture's centre and not its corner.
        p.Save().Translate({128, 128}).Rotate(35).Translate({-128, -128});
        p.Outlined(Path::RoundedRect({116, 4, 24, 120}, 6), Wood, Line, Ink)
            .Outlined(Path::RoundedRect({108, -4, 40, 36}, 8), Ink, Line, Ink)
            .Outlined(Path::Circle({128, 196}, 58), Red, Line, Ink)
            .Outlined(Path::Circle({128, 130}, 44), Red, Line, Ink)
            .Fill(Path::Circle({128, 196}, 53), Red)
            .Circle({128, 164}, 16, Ink)
            .RoundedRect({104, 214, 48, 12}, 4, Ink)
            .Line({128, 20}, {128, 218}, 3, Cream);
        p.Restore();
    });
    return sprite;
}

SpritePtr WatchPicture() {
    // The strap is drawn first and shows only above and below the case. The hands point up and to
    // the right, three o'clock, and the red dot goes last to cover where they meet.
    static const SpritePtr sprite = Draw([](Painter& p) {
        p.Outlined(Path::RoundedRect({92, 4, 72, 248}, 20), Blue, Line, Ink)
            .Outlined(Path::Circle({128, 128}, 72), Gold, Line, Ink)
            .Outlined(Path::Circle({128, 128}, 54), White, Line * 0.6f, Ink)
            .Line({128, 128}, {128, 90}, 9, Ink)
            .Line({128, 128}, {156, 128}, 9, Ink)
            .Circle({128, 128}, 7, Red);
    });
    return sprite;
}

SpritePtr DuckPicture() {
    // The smaller gold ellipse, 5 units inside the body's edge, removes the outline the head left
    // across the body, so that both read as one shape.
    static const SpritePtr sprite = Draw([](Painter& p) {
        p.Outlined(Path::Polygon({{24, 150}, {50, 110}, {90, 150}}), Gold, Line, Ink)
            .Outlined(Path::Ellipse({130, 172}, {100, 64}), Gold, Line, Ink)
            .Outlined(Path::Circle({154, 90}, 54), Gold, Line, Ink)
            .Fill(Path::Ellipse({130, 172}, {95, 59}), Gold)
            .Outlined(Path::Ellipse({214, 104}, {34, 16}), Orange, Line, Ink)
            .Circle({166, 78}, 10, Ink)
            .Circle({170, 74}, 3.5f, White)
            .Fill(Path::Ellipse({112, 168}, {40, 22}), Shade(Gold, 0.15f));
    });
    return sprite;
}

}  // namespace

House ExFlat() {
    using namespace props;
    // The order within firstRoom and secondRoom is the order of the list, and the gamepad, being
    // first, is what the hand points at. Heights follow the furniture: TableHeight * 0.6 is the
    // top of the table scaled to 0.6, and 0.6 is for things on the cabinets. The lambdas settle
    // colours and default arguments, so that each fits the plain function pointer in Thing; no
    // mesh or picture is made until one is called. Decoys leave the picture out, which keeps it
    // null.
    return {
        .name = "Ex's flat",
        .firstRoom = {{"Gamepad", [] { return Gamepad(); }, {0.3f, TableHeight * 0.6f, 0.35f}, 25, GamepadPicture},
                      {"Teddy bear", [] { return TeddyBear(); }, {-0.95f, 0, 0.75f}, -25, TeddyPicture},
                      {"Trophy", [] { return Trophy(); }, {1.36f, 0.6f, 1.35f}, -10, TrophyPicture}},
        .secondRoom = {{"Guitar", [] { return Guitar(); }, {-1.05f, 0, 2.05f}, 0, GuitarPicture},
                       {"Watch", [] { return Wristwatch(); }, {-0.35f, 0.56f, 1.15f}, 60, WatchPicture},
                       {"Rubber duck", [] { return RubberDuck(); }, {-0.75f, 0, 0.15f}, 30, DuckPicture}},
        .decoysFirst = {{"Cushion", [] { return Cushion(Gold); }, {-0.55f, 0, 0.05f}, 20},
                        {"Mug", [] { return Mug(Blue); }, {-0.2f, TableHeight * 0.6f, 0.45f}, 0},
                        {"Books", [] { return BookPile(); }, {0.95f, 0, -0.05f}, -15},
                        {"Pizza box", [] { return PizzaBox(); }, {-0.05f, 0, -0.55f}, 10},
                        {"Vase", [] { return Vase(); }, {0.88f, 0.6f, 1.3f}, 0}},
        .decoysSecond = {{"Sneaker", [] { return Sneaker(); }, {-0.35f, 0, 0.05f}, 35},
                         {"Cushion", [] { return Cushion(Blue); }, {0.75f, 0.55f, 1.5f}, -10},
                         {"Books", [] { return BookPile(); }, {-1.0f, 0, -0.35f}, 20},
                         {"Vase", [] { return Vase(Pink); }, {1.8f, 0.6f, 2.3f}, 0},
                         {"Mug", [] { return Mug(Gold); }, {1.35f, 0.6f, 2.3f}, 0}},
    };
}

}  // namespace content::robbery
