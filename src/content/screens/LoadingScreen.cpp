/*
 * Builds the loading screen under a canvas of its own, sorted at 200 and so above the screens at
 * 100. The pictures are painted in code and the motion comes from looping clips. Siblings are
 * drawn in the order they are made, which is why the sky comes first and the text and bar last.
 * The controller added at the end gets the bar's fill to work with.
 */
#include "content/kit/Effects.h"
#include "content/kit/Widgets.h"
#include "content/screens/Screens.h"
#include "engine/render/Painter.h"
#include "screens/LoadingScreenController.h"

namespace content::screens {

using namespace kit::palette;

namespace {

SpritePtr Sunset() {
    return Painter(4, 256)
        .Background(Paint::Vertical(0, 256, Violet, Lighten(Orange, 0.35f)).Through(0.55f, Lighten(Pink, 0.25f)))
        .ToSprite();
}

/// A blushing heart with one eyebrow raised. Its pupils are separate, so that they can move.
SpritePtr GuiltyHeart() {
    const Path heart = Path::Heart({30, 30, 560, 500});
    Painter sheet(620, 560);
    // The white stroke comes first, so that the heart covers its inner half and the rest stays as
    // a rim. Half of 56 is 28, which just fits the margin of 30 around the heart.
    sheet.Stroke(heart, 56, White)
        .Outlined(heart, Paint::Vertical(30, 530, Lighten(Red, 0.15f), Shade(Red, 0.1f)), 13, Ink);
    sheet.Stroke(Path().MoveTo({80, 175}).QuadTo({85, 100}, {150, 80}), 24, White.WithAlpha(0.55f));
    for (const float side : {-1.f, 1.f}) {
        sheet.Ellipse({310 + side * 158, 305}, {38, 22}, Blush.WithAlpha(0.75f));
        sheet.Outlined(Path::Ellipse({310 + side * 78, 235}, {52, 58}), White, 8, Ink);
    }
    return sheet.Line({186, 152}, {268, 162}, 16, Ink)
        .Stroke(Path().MoveTo({356, 146}).QuadTo({396, 104}, {442, 138}), 16, Ink)
        .Stroke(Path().MoveTo({262, 352}).QuadTo({326, 388}, {372, 332}), 16, Ink)
        .ToSprite();
}

void AddMascot(GameObject& parent) {
    auto& heart = Image::Create(parent, "Mascot", GuiltyHeart()).At({0, 350}).Tilted(6);
    // The painted eyes lie 78 to either side of the sheet's middle and 45 above it (280 - 235), so
    // the pupils must keep close to the same offsets. Moving this parent turns both eyes together.
    auto& pupils = RectTransform::Create(heart, "Pupils").At({0, 42});
    for (const float side : {-1.f, 1.f}) {
        kit::Disc(kit::Disc(pupils, "Pupil", 54, Ink).At({side * 78, 0}), "Glint", 18).At({-9, 11});
    }
    const Vec3 left{-22, 0, 0}, right{22, 0, 0};
    kit::Loops(pupils, Clip(2.4f).Offset("", {{0.9f, right}, {1.1f, left}, {2.1f, left}, {2.3f, right}}).Share());
    kit::Loops(heart,
               Clip(1.2f).Scale("", {{0, 1.f}, {0.12f, 1.07f}, {0.28f, 1.f}, {0.4f, 1.04f}, {0.65f, 1.f}}).Share());
}

/// The name in an arch of fat letters, through which a hop runs now and then.
void AddWordmark(GameObject& parent) {
    constexpr std::string_view Name = "Pellucine";
    constexpr float Size = 205, Tracking = 8;
    auto& wordmark = RectTransform::Create(parent, "Wordmark").At({0, -70});

    std::vector<Text*> letters;
    // A first pass measures the word, because the arch needs the full width before it can place a
    // letter.
    float width = 0;
    for (const char letter : Name) {
        auto& text = Text::Create(wordmark, "Letter", {letter}, Size, letters.empty() ? Gold : White).Unwrapped();
        width += text.PreferredSize().x + Tracking;
        letters.push_back(&text);
    }

    float x = -width / 2, hopTime = 0.3f;
    for (Text* letter : letters) {
        const float advance = letter->PreferredSize().x + Tracking, middle = x + advance / 2;
        // The drop grows with the square of the distance from the middle, and the tilt in
        // proportion to it: a letter at 420 sinks by 42 and tilts by about -9.3.
        letter->Sized(Vec2(300)).At({middle, -middle * middle / 4200}).Tilted(-middle / 45);
        letter->Outlined(Ink, 15).Shadowed(Ink, {0, -14});
        // Letters start 0.06 apart. The ninth hops at 0.78 and lands at 1.18, so the wave rests
        // for the remainder of the 2.4 seconds.
        const Keys<Vec3> hop{{hopTime, {}}, {hopTime + 0.16f, {0, 36, 0}}, {hopTime + 0.4f, {}, Ease::OutBack}};
        kit::Loops(*letter, Clip(2.4f).Offset("", hop).Share());
        x += advance;
        hopTime += 0.06f;
    }
}

void AddClues(GameObject& parent) {
    struct Clue {
        const char* emoji;
        Vec2 place;
        float tilt;
    };
    const Clue clues[] = {{"💌", {-370, 700}, 16},
                          {"💍", {375, 720}, -14},
                          {"🔍", {-415, 210}, 0},
                          {"🌹", {410, 200}, -18},
                          {"💋", {20, 790}, 10}};
    float speed = 0.7f;
    for (const Clue& clue : clues) {
        // The speed rises before it is used, from 0.81 for the first clue to 1.25 for the last, so
        // that they drift out of step.
        kit::Loops(kit::Emoji(parent, "Clue", clue.emoji, 140).At(clue.place).Tilted(clue.tilt), kit::ui_clips::Bob(),
                   speed += 0.11f);
    }
}

}  // namespace

void AddLoadingScreen(GameObject& parent) {
    GameObject& root = Canvas::Create(parent, "LoadingScreen", LoadingOrder);
    Image::Create(root, "Sky", Sunset()).Stretched();
    kit::Sunburst(root, "Sunburst", 2400, White.WithAlpha(0.28f)).At({0, 330});
    kit::OnCanvas(kit::Continuous(kit::Sparkles(root, {0, 250, 0}, Cream), 10)).Radius = 1.8f;
    AddClues(root);
    AddMascot(root);
    AddWordmark(root);
    kit::Paragraph(kit::Pill(root, "Tagline", {760, 100}).At({0, -300}), "Text", "Love, lies & little disasters", 50,
                   White);

    const kit::Bar bar = kit::ProgressBar(root, "Progress", {720, 72}, Gold, 0.08f);
    bar.frame.At(Anchors::Bottom, {0, 330});
    kit::Label(root, "Status", "Stirring up drama...", 50).At(Anchors::Bottom, {0, 235});
    root.Add<LoadingScreenController>()._fillingBar = bar.fill;
}

}  // namespace content::screens
