#pragma once

#include <string>

#include "content/kit/Palette.h"
#include "content/kit/WidgetClips.h"
#include "content/kit/WidgetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The interface half of the art kit, designed at 1080 by 1920. Every widget is a new child of `parent`, centred in it
/// until placed, and can itself be passed as a parent:
///
///     auto& canvas = kit::GameCanvas(root);
///     kit::Prompt(canvas, "Who is the father?");
///     kit::FatButton(canvas, "Yes", "👍 Believe", kit::palette::Green).At(Anchors::Bottom, {-245, 310});
///
/// Only buttons and `Backdrop` take touches. Texts may hold emoji. Widgets' own motion is on unscaled time.
namespace kit {

/// The strips of the screen that belong to the in-game panel and to the banner.
inline constexpr float PanelHeight = 200, BannerHeight = 140;

/// A game's own overlay canvas. Keep its order below 100, where the panel and the popups are.
Canvas& GameCanvas(GameObject& parent, std::string name = "Canvas", int sortingOrder = 10);

/// One line of outlined text, readable over anything.
Text& Label(GameObject& parent, std::string name, std::string text, float size = 64, Color color = palette::White);
/// Plain wrapping text for cards and bubbles. It fills its parent until sized, and shrinks to fit.
Text& Paragraph(GameObject& parent, std::string name, std::string text, float size = 52, Color color = palette::Ink);
/// A colour emoji about `size` tall.
Text& Emoji(GameObject& parent, std::string name, std::string emoji, float size = 120);
/// The one short line that says what to do, placed below the panel. Its object is named "Prompt".
Text& Prompt(GameObject& parent, std::string text);

/// A rounded button with a lip, onto which its face sinks when pressed. Below it are "Face" and "Face/Label".
Button& FatButton(GameObject& parent, std::string name, std::string label, Color color = palette::Green,
                  Vec2 size = {450, 180});
/// A square one with an emoji, or with a white picture named "Icon".
Button& IconButton(GameObject& parent, std::string name, std::string emoji, Color color = palette::Blue,
                   float size = 130);
Button& IconButton(GameObject& parent, std::string name, SpritePtr icon, Color color = palette::Blue, float size = 130);
/// A fat button with the video badge that marks every rewarded ad.
Button& RewardedButton(GameObject& parent, std::string name, std::string label, Color color = palette::Green,
                       Vec2 size = {640, 190});
/// A quiet button of text alone, for "No thanks".
Button& TextButton(GameObject& parent, std::string name, std::string label, Color color = palette::White);
/// The label of any of these buttons, and the part of a fat one that sinks, for adding to.
Text& LabelOf(GameObject& button);
GameObject& FaceOf(GameObject& button);

/// A flat rounded rectangle, and one with fully round ends.
Image& Plate(GameObject& parent, std::string name, Vec2 size, Color color = palette::White, float radius = 40);
Image& Pill(GameObject& parent, std::string name, Vec2 size, Color color = palette::Ink.WithAlpha(0.55f));
Image& Disc(GameObject& parent, std::string name, float diameter, Color color = palette::White);
/// A raised card with a lip and a soft shadow.
Image& Card(GameObject& parent, std::string name, Vec2 size, Color color = palette::White);
/// A heading on a ribbon with folded ends; the text is its "Label".
RectTransform& Ribbon(GameObject& parent, std::string name, std::string text, Color color = palette::Pink,
                      float width = 760);
/// A ribbon in the middle of the canvas, `lift` above its centre, that pops in when switched on. It starts off.
GameObject& HiddenBanner(GameObject& canvas, std::string name, std::string text, Color color, float lift = 330,
                         float width = 760);
/// Dims the whole parent and takes its touches.
Image& Backdrop(GameObject& parent, std::string name = "Backdrop", Color color = palette::Ink.WithAlpha(0.72f));
/// A glow in from the edges of the whole parent, clear in the middle, for warnings. Fade it with its alpha.
Image& Vignette(GameObject& parent, std::string name, Color color = palette::Red);
/// Slowly turning rays, to put behind a prize.
Image& Sunburst(GameObject& parent, std::string name, float diameter, Color color = palette::Gold);

struct Bubble {
    Image& body;
    Text& text;
};
/// A white speech bubble that pops up whenever it is switched on. Its tail hangs `tailOffset` right of the middle.
Bubble SpeechBubble(GameObject& parent, std::string name, std::string text, Vec2 size = {860, 190},
                    float tailOffset = 0);

struct Counter {
    Image& pill;
    Text& text;
};
/// An emoji and a number on a dark pill.
Counter CounterPill(GameObject& parent, std::string name, std::string emoji, std::string text, float width = 260);

struct Bar {
    Image& frame;
    /// Drive it with `SetFill`.
    Image& fill;
};
Bar ProgressBar(GameObject& parent, std::string name, Vec2 size = {700, 64}, Color color = palette::Green,
                float fill = 0);
/// A ring that fills clockwise, for countdowns. Its middle is free for a number or an emoji.
Bar ProgressRing(GameObject& parent, std::string name, float diameter = 220, Color color = palette::Gold,
                 float fill = 1);

struct Gauge {
    /// A half disc of `width`, green on the left through gold to red on the right.
    Image& dial;
    /// Pivots on the dial's centre; turn it about z, `sweep` degrees to the left for empty and to the right for full.
    RectTransform& needle;
};
Gauge NeedleGauge(GameObject& parent, std::string name, float width = 560, float sweep = 75);

}  // namespace kit
