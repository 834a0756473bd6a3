/*
 * Assembles widgets from a few primitives: `Plate`, `Pill` and `Disc` for shapes, `Label`,
 * `Paragraph` and `Emoji` for text. Larger widgets nest these as named children and return
 * references to the parts a game will change. Children are made from back to front, so the order
 * of creation is the order of the layers. The names matter too, since `LabelOf` and `FaceOf` find
 * parts by them. Shapes start out untouchable, and a widget that wants touches turns them on for
 * chosen parts.
 */
#include "content/kit/Widgets.h"

#include "content/kit/Sculpt.h"
#include "content/kit/WidgetClips.h"
#include "engine/render/Painter.h"

namespace kit {

using palette::Ink;
using palette::Shade;
using palette::White;

namespace {

/// A button with a lip and an empty face.
Button& BlankButton(GameObject& parent, std::string name, Color color, Vec2 size) {
    // Proportions follow the shorter side up to a cap. A button of 450 by 180 gets a radius of 52,
    // capped from 54, and a lip of 18; an icon button of 130 gets 39 and 13.
    const float side = std::min(size.x, size.y), radius = std::min(side * 0.3f, 52.f),
                lip = std::min(side * 0.1f, 18.f);
    auto& button = RectTransform::Create(parent, std::move(name)).Sized(size).Object().Add<Button>();
    // Insets run left, top, right, bottom, and a negative one reaches outside the parent. The
    // shadow therefore hangs below the button by 0.6 of the lip, while the lip ends at the
    // button's edge and the face stops short of it.
    Plate(button, "Shadow", {}, Ink.WithAlpha(0.2f), radius).Stretched({0, lip, 0, -lip * 0.6f});
    Plate(button, "Lip", {}, Shade(color, 0.34f), radius).Stretched({0, lip, 0, 0}).Touchable();
    auto& face = Plate(button, "Face", {}, color, radius).Stretched({0, 0, 0, lip}).Touchable();
    Plate(face, "Gloss", {}, White.WithAlpha(0.22f), radius * 0.6f)
        .Spanning({0, 0.6f}, {1, 1}, {radius * 0.45f, lip * 0.6f, radius * 0.45f, 0});

    button.TargetGraphic = face;
    button.PressedScale = 0.98f;
    button.DisabledTint = Shade(White, 0.2f);
    // The top and bottom insets always add up to `lip`, so the face moves without changing height.
    // With a lip of 18 they go from 0 and 18 to 14.4 and 3.6 when pressed, which leaves a sliver
    // of lip in view. Whatever is parented to the face sinks with it.
    button.PressedChanged.Add(&face, [&face, lip](bool pressed) {
        const float sunk = pressed ? lip * 0.8f : 0;
        face.Stretched({0, sunk, 0, lip - sunk});
    });
    return button;
}

/// The lettering of a button or ribbon: as large as fits.
Text& Lettering(GameObject& parent, std::string text, float size) {
    // Keep the name "Label", because `LabelOf` searches for it.
    return Label(parent, "Label", std::move(text), size).Stretched({28, 4}).BestFit();
}

}  // namespace

Canvas& GameCanvas(GameObject& parent, std::string name, int sortingOrder) {
    return Canvas::Create(parent, std::move(name), sortingOrder);
}

Text& Label(GameObject& parent, std::string name, std::string text, float size, Color color) {
    // The outline thickens with the letters: 6.48 at size 64, 8.4 at size 92. The box is only a
    // default, which callers replace by sizing or stretching the result.
    return Text::Create(parent, std::move(name), std::move(text), size, color)
        .Sized({1000, size * 1.4f})
        .Unwrapped()
        .Outlined(Ink, 2 + size * 0.07f);
}

Text& Paragraph(GameObject& parent, std::string name, std::string text, float size, Color color) {
    return Text::Create(parent, std::move(name), std::move(text), size, color).BestFit();
}

Text& Emoji(GameObject& parent, std::string name, std::string emoji, float size) {
    // An emoji stands taller than the size of its font.
    return Text::Create(parent, std::move(name), std::move(emoji), size * 0.86f).Sized(Vec2(size)).Unwrapped();
}

Text& Prompt(GameObject& parent, std::string text) {
    // Narrower than a label, so that a long prompt shrinks before its outline meets the edges of the screen.
    auto& prompt = Label(parent, "Prompt", std::move(text), 72)
                       .Sized({940, 72 * 1.4f})
                       .At(Anchors::Top, {0, -PanelHeight - 80})
                       .BestFit(40);
    // The pop ends at scale 1 and the pulse starts there, so the change is smooth. At half speed
    // one breath takes 2.2 seconds instead of 1.1.
    PopsIn(prompt).Then("Breathe").Loop("Breathe", ui_clips::Pulse()).AtSpeed(0.5f);
    return prompt;
}

Button& FatButton(GameObject& parent, std::string name, std::string label, Color color, Vec2 size) {
    auto& button = BlankButton(parent, std::move(name), color, size);
    // Lettering goes on the face, not on the button, so that it sinks with a press. A height of
    // 180 asks for size 68.4 before fitting.
    Lettering(FaceOf(button), std::move(label), std::clamp(size.y * 0.38f, 40.f, 80.f));
    return button;
}

Button& IconButton(GameObject& parent, std::string name, std::string emoji, Color color, float size) {
    auto& button = BlankButton(parent, std::move(name), color, Vec2(size));
    Emoji(FaceOf(button), "Label", std::move(emoji), size * 0.62f);
    return button;
}

Button& IconButton(GameObject& parent, std::string name, SpritePtr icon, Color color, float size) {
    auto& button = BlankButton(parent, std::move(name), color, Vec2(size));
    Image::Create(FaceOf(button), "Icon", std::move(icon)).Sized(Vec2(size * 0.64f)).KeepingAspect().Untouchable();
    return button;
}

Button& RewardedButton(GameObject& parent, std::string name, std::string label, Color color, Vec2 size) {
    auto& button = FatButton(parent, std::move(name), std::move(label), color, size);
    // The badge is limited by width as well as height, so a narrow button keeps room for words. At
    // 640 by 190 it is 121.6 with a margin of 36.48, and the label then starts 168.08 from the
    // left, clear of the badge.
    const float badge = std::min(size.y * 0.64f, size.x * 0.28f), margin = badge * 0.3f;
    Image::Create(FaceOf(button), "Video", sprites::VideoBadge())
        .Sized(Vec2(badge))
        .At(Anchors::Left, {margin + badge / 2, 0})
        .KeepingAspect()
        .Untouchable();
    LabelOf(button).Stretched({margin + badge + 10, 4, margin, 4});
    return button;
}

Button& TextButton(GameObject& parent, std::string name, std::string label, Color color) {
    auto& button = Button::Create(parent, std::move(name), nullptr, Colors::Clear).Sized({520, 130});
    // The button's own image is clear, so a tint on it would not be seen. The text is made the
    // target instead.
    button.TargetGraphic = Paragraph(button, "Label", std::move(label), 58, color);
    return button;
}

Text& LabelOf(GameObject& button) {
    // Needs a part named "Label" that holds a `Text`. The icon button made from a picture has an
    // "Icon" in its place, so do not ask for its label.
    return *Ref<Text>(Ref<GameObject>(button.Find("Label"))->Get<Text>());
}

GameObject& FaceOf(GameObject& button) {
    // Only buttons built by `BlankButton` have a face; a `TextButton` has none.
    return *Ref<GameObject>(button.Find("Face"));
}

Image& Plate(GameObject& parent, std::string name, Vec2 size, Color color, float radius) {
    auto& plate = Image::Create(parent, std::move(name), sprites::Rounded(), color).Sized(size).Untouchable();
    // The sprite's corners are 64 pixels, so scaling its border sets the radius without a new
    // picture: a radius of 40 gives 0.625.
    plate.BorderScale = radius / sprites::CornerRadius;
    return plate;
}

Image& Pill(GameObject& parent, std::string name, Vec2 size, Color color) {
    return Plate(parent, std::move(name), size, color, std::min(size.x, size.y) / 2);
}

Image& Disc(GameObject& parent, std::string name, float diameter, Color color) {
    return Image::Create(parent, std::move(name), sprites::Circle(), color).Sized(Vec2(diameter)).Untouchable();
}

Image& Card(GameObject& parent, std::string name, Vec2 size, Color color) {
    auto& card = Image::Create(parent, std::move(name), sprites::Card(), color).Sized(size).Untouchable();
    // The border is at its drawn size when the shorter side is 320. It stops shrinking below 160
    // and stops growing above 416.
    card.BorderScale = std::clamp(std::min(size.x, size.y) / 320, 0.5f, 1.3f);
    return card;
}

RectTransform& Ribbon(GameObject& parent, std::string name, std::string text, Color color, float width) {
    auto& ribbon = RectTransform::Create(parent, std::move(name)).Sized({width, 160});
    for (float side : {-1.f, 1.f}) {
        auto& end = Image::Create(ribbon, "End", sprites::RibbonEnd(), Shade(color, 0.25f)).Untouchable();
        // At width 760 the ends sit 400 to either side and 36 lower. A scale of -1 flips the right
        // one so that both notches face outwards. They are made before the band, which covers
        // their inner parts.
        end.At({side * (width / 2 + 20), -36}).Object().SetLocalScale({-side, 1, 1});
    }
    Plate(ribbon, "Lip", {}, Shade(color, 0.4f), 32).Stretched({0, 12, 0, -12});
    auto& band = Plate(ribbon, "Band", {}, color, 32).Stretched();
    Pill(band, "Gloss", {width - 48, 40}, White.WithAlpha(0.2f)).At({0, 48});
    Lettering(ribbon, std::move(text), 92);
    return ribbon;
}

GameObject& HiddenBanner(GameObject& canvas, std::string name, std::string text, Color color, float lift, float width) {
    auto& banner = RectTransform::Create(canvas, std::move(name)).At(Anchors::Center, {0, lift});
    Ribbon(banner, "Ribbon", std::move(text), color, width);
    // The animator sits on the outer object, the same one that is switched off below and handed
    // back, so switching that object on is what starts the pop.
    PopsIn(banner.Object());
    banner.Object().SetActive(false);
    return banner.Object();
}

Image& Backdrop(GameObject& parent, std::string name, Color color) {
    return Image::Create(parent, std::move(name), color).Stretched();
}

Image& Vignette(GameObject& parent, std::string name, Color color) {
    // One picture is kept for each colour asked for. Fade a vignette through its image, since
    // asking for a new colour each frame would paint and keep a new picture each time.
    static Memo<Color, SpritePtr> glows;
    const SpritePtr glow = glows.Get(color, [color] {
        constexpr int Width = 180, Height = 320;
        // The radius is 198.4 pixels. The middle of a side edge is 90 from the centre, or 0.45,
        // where the glow only begins; top and bottom reach about 0.81 and the corners about 0.93.
        // Colour therefore gathers at the top, the bottom and the corners. The small sheet has the
        // proportions of a 1080 by 1920 screen and is stretched over the parent.
        return Painter(Width, Height)
            .Background(Paint::Radial({Width / 2.f, Height / 2.f}, Height * 0.62f, color.WithAlpha(0), color)
                            .Through(0.45f, color.WithAlpha(0))
                            .Through(0.8f, color.WithAlpha(0.55f)))
            .ToSprite();
    });
    return Image::Create(parent, std::move(name), glow).Stretched().Untouchable();
}

Image& Sunburst(GameObject& parent, std::string name, float diameter, Color color) {
    auto& rays = Image::Create(parent, std::move(name), sprites::Rays(), color).Sized(Vec2(diameter)).Untouchable();
    Loops(rays, ui_clips::Spin());
    return rays;
}

Bubble SpeechBubble(GameObject& parent, std::string name, std::string text, Vec2 size, float tailOffset) {
    // The radius never exceeds half the height, so a low bubble ends up with round ends.
    auto& body = Plate(parent, std::move(name), size, White, std::min(56.f, size.y / 2));
    Image::Create(body, "Tail", sprites::Tail()).At(Anchors::Bottom, {tailOffset, -34}).Untouchable();
    PopsIn(body);
    return {body, Paragraph(body, "Text", std::move(text), 60).Stretched({40, 16})};
}

Counter CounterPill(GameObject& parent, std::string name, std::string emoji, std::string text, float width) {
    auto& pill = Pill(parent, std::move(name), {width, 92});
    Emoji(pill, "Icon", std::move(emoji), 72).At(Anchors::Left, {58, 0});
    // The icon is 72 wide and centred at 58, so it ends at 94 and the text can start at 100.
    return {pill, Paragraph(pill, "Text", std::move(text), 54, White).Stretched({100, 4, 22, 4}).Unwrapped()};
}

Bar ProgressBar(GameObject& parent, std::string name, Vec2 size, Color color, float fill) {
    const float rim = size.y * 0.12f;
    // `Pill` takes its roundness from the size it is given, and the stretching that follows only
    // changes the layout. The inner size must therefore be passed even though it looks redundant.
    // For 700 by 64 the rim is 7.68 and the inner height 48.64, so the radius is 24.32.
    const Vec2 inside = size - 2 * rim;
    auto& frame = Pill(parent, std::move(name), size, White);
    Pill(frame, "Track", inside, Shade(palette::Slate, 0.6f)).Stretched(rim);
    auto& filling = Pill(frame, "Fill", inside, color).Stretched(rim).Filled(Image::FillMethod::FromLeft, fill);
    Pill(frame, "Gloss", inside * 0.26f, White.WithAlpha(0.25f)).Spanning({0, 0.56f}, {1, 0.76f}, {size.y * 0.45f, 0});
    return {frame, filling};
}

Bar ProgressRing(GameObject& parent, std::string name, float diameter, Color color, float fill) {
    auto& frame = Disc(parent, std::move(name), diameter, White);
    // The return type is spelled out because a lambda would otherwise deduce a plain `Image` and
    // drop the reference.
    const auto ring = [&](std::string part, Color tint) -> Image& {
        return Image::Create(frame, std::move(part), sprites::Ring(), tint).Stretched(diameter * 0.04f).Untouchable();
    };
    ring("Track", palette::Lilac);
    return {frame, ring("Fill", color).Filled(Image::FillMethod::Clockwise, fill)};
}

Gauge NeedleGauge(GameObject& parent, std::string name, float width, float sweep) {
    // The face depends on the sweep alone, so gauges of different widths share one picture.
    static Memo<float, SpritePtr> dials;
    const SpritePtr face = dials.Get(sweep, [sweep] {
        constexpr float Size = 512, Radius = 236, Band = 92;
        const Vec2 centre{Size / 2, Radius + 20};
        // Painter angles run clockwise from three o'clock; the needle's run anticlockwise from twelve.
        const auto angle = [sweep](float share) { return -90 - (sweep - 2 * sweep * share); };
        Painter paint(int(Size), int(Radius + 48));
        // Full sectors are laid over a white half disc, then a smaller white one hides their inner
        // parts and leaves bands 92 wide. It runs a degree past both ends to cover the edges
        // fully. With a sweep of 75, green starts at -165 degrees, gold at -75 and red at -37.5,
        // ending at -15.
        paint.Fill(Path::Sector(centre, Radius + 12, -180, 0), White)
            .Fill(Path::Sector(centre, Radius, angle(0), angle(0.6f)), palette::Green)
            .Fill(Path::Sector(centre, Radius, angle(0.6f), angle(0.85f)), palette::Gold)
            .Fill(Path::Sector(centre, Radius, angle(0.85f), angle(1)), palette::Red)
            .Fill(Path::Sector(centre, Radius - Band, -181, 1), White)
            .Stroke(Path().Arc(centre, Radius + 12, -180, 0).Close(), 8, Ink)
            .Circle(centre, 30, Ink);
        return paint.ToSprite();
    });
    // Repeats the picture's 512 by 284, so it must change along with the constants above. A width
    // of 560 gives a height of about 310.6.
    const float height = width * (236 + 48) / 512;
    auto& dial = Image::Create(parent, std::move(name), face).Sized({width, height}).Untouchable();
    // The needle turns about the dial's centre, which the picture has 28 of its 284 rows above its bottom edge.
    const float centreFromBottom = height * 28 / 284;
    auto& needle = RectTransform::Create(dial, "Needle").At(Anchors::Bottom, {0, centreFromBottom});
    // The pivot is 0.08 of the way up the hand, so a short tail sticks out behind the hub while
    // the rest points up at rest.
    Pill(needle, "Hand", {width * 0.05f, width * 0.4f}, Ink).Pivoted({0.5f, 0.08f}).Untouchable();
    Disc(needle, "Hub", width * 0.09f, Ink);
    return {dial, needle};
}

}  // namespace kit
