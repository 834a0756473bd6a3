/*
 * Draws the full-screen ad and the banner strip on the system layer. `Show` builds the placard,
 * sets its first picture and starts a timer that calls `Advance` with the progress made. `Advance`
 * moves the picture, the bar and the countdown, and at full progress either closes an interstitial
 * or trades a rewarded ad's skip button for its collect button. The buttons and the timer all end
 * in `Close`.
 */
#include "services/local/Placard.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/render/Painter.h"
#include "services/local/Later.h"
#include "services/local/LocalServices.h"
#include "services/local/SystemLook.h"

namespace Services::Local {
namespace {

struct Product {
    const char *emoji, *name, *slogan, *smallPrint;
    Color color;
};

constexpr Product Products[] = {
    {"🕵️", "Alibi-in-a-Can", "Just add water.\nYou were at the dentist.", "Dentist sold separately.",
     Look::Violet},
    {"💐", "Sorry Flowers", "For whatever it is\nthey just found out.", "Now also by the truckload.", Look::Pink},
    {"🛋️", "The Doghouse", "The sofa you'll be\nsleeping on tonight.", "Seats one. Very quietly.", Look::Blue},
    {"🥸", "Insta-Stache", "You have never seen\nthis man in your life.", "Does not fool mothers.", Look::Green},
};

const SpritePtr& RaysSprite() {
    static const SpritePtr sprite = [] {
        const Vec2 center{256, 256};
        const Paint fading = Paint::Radial(center, 256, Colors::White, Colors::White.WithAlpha(0));
        Painter painter(512, 512);
        // Twelve rays of 15 degrees with equal gaps between them. The paint fades to nothing at
        // 256 pixels, half the sprite's width, so its square outline does not show as it turns.
        for (float angle = 0; angle < 360; angle += 30)
            painter.Fill(Path::Sector(center, 256, angle, angle + 15), fading);
        return painter.ToSprite();
    }();
    return sprite;
}

Image& AdTag(GameObject& parent, Color color) {
    Image& tag = Look::Slab(parent, "Tag", color, 34).Sized({116, 68}).Untouchable();
    Text::Create(tag, "Label", "AD", 42);
    return tag;
}

}  // namespace

Placard& Placard::Show(Kind kind, int number) {
    Canvas& canvas = Look::Layer(kind == Kind::Rewarded ? Names::Rewarded : Names::Interstitial, Look::Depth::Ad);
    Placard& placard = canvas.Object().Add<Placard>();
    // Must be set before `BuildFooter`, which chooses its buttons by it.
    placard._kind = kind;
    placard.Build(number);
    placard.BuildFooter();
    // Places the bar and the text before the timer's first step. At zero progress no event is
    // raised, so nothing is missed by a caller who subscribes after `Show` returns.
    placard.Advance(0);
    RunInForeground(Seconds, {&placard, &Placard::Advance});
    return placard;
}

void Placard::Build(int number) {
    // The remainder keeps the index within the table: with four products, number 5 shows the one
    // at index 1. The cast to an unsigned type keeps a negative number in range too.
    const Product& product = Products[size_t(number) % std::size(Products)];
    Image::Create(Object(), "Backdrop", product.color).Stretched();
    _rays = Image::Create(Object(), "Rays", RaysSprite(), Colors::White.WithAlpha(0.4f))
                .At({0, 400})
                .Sized(Vec2(2600))
                .Untouchable()
                .Object();
    AdTag(Object(), Look::Ink.WithAlpha(0.45f)).At(Anchors::TopLeft, {110, -100});

    RectTransform& card = Look::Card(Object(), {900, 680}).At({0, -20});
    // A tap on the card only raises `Clicked`; the placard stays open.
    card.Object().Add<PointerTrigger>().Click.Add(this, [this](const PointerEvent&) { Clicked(); });
    _mascot = Look::Medallion(card, product.emoji, Look::Gold, 460).At(Anchors::Top, {0, 120}).Object();
    Text::Create(card, "Name", product.name, 100, product.color).AlongTop(140, 150).Outlined(Look::Ink, 8);
    Text::Create(card, "Slogan", product.slogan, 62, Look::Ink).AlongTop(200, 315);
    Text::Create(card, "SmallPrint", product.smallPrint, 42, Look::SoftInk).AlongBottom(70, 55);
}

void Placard::BuildFooter() {
    const bool rewarded = _kind == Kind::Rewarded;
    Image& track = Look::Slab(Object(), "Track", Look::Ink.WithAlpha(0.45f), 26).At({0, -480}).Sized({720, 52});
    // The bar lives in a container set 8 units inside the track, so `Advance` can give its width
    // as a fraction of that container.
    _bar = Look::Slab(RectTransform::Create(track, "Inside").Stretched(8), "Bar", Look::Gold, 18);
    _countdown = Text::Create(Object(), "Countdown", "", 64).At({0, -660}).Sized({900, 120}).Outlined(Look::Ink, 6);
    // The countdown and the close button occupy the same place, so one must be hidden while the
    // other shows.
    _countdown->Object().SetActive(rewarded);

    _closeButton = Look::LipButton(Object(), Names::AdClose, rewarded ? "🎁 Collect" : "Continue",
                                   rewarded ? Look::Gold : Look::Green)
                       .At({0, -660})
                       .Sized({720, 170})
                       .OnClick(this, &Placard::Close)
                       .Object()
                       .SetActive(!rewarded);
    // An interstitial has no skip button and `_skipButton` stays empty, so code that touches it
    // must first rule that kind out, as `Advance` does.
    if (!rewarded) return;
    _skipButton = Look::LipButton(Object(), Names::AdSkip, "Skip", Look::SoftInk)
                      .At(Anchors::TopRight, {-165, -105})
                      .Sized({240, 130})
                      .OnClick(this, &Placard::Close)
                      .Object();
}

void Placard::Advance(float progress) {
    // The placard may have been closed before its time was up, and a late step must not touch what
    // was removed.
    if (!IsLive()) return;
    // Three full swings over the whole time. At progress 1/12 the sine is 1, which tilts the
    // mascot by 7 degrees and enlarges it to 1.05; the square makes it grow on both sides of the
    // swing.
    const float swing = std::sin(progress * 6 * Math::Pi);
    _rays->SetLocalEuler({0, 0, progress * -30});
    _mascot->SetLocalEuler({0, 0, swing * 7}).SetLocalScale(1 + 0.05f * swing * swing);
    _bar->Spanning({0, 0}, {Math::Lerp(0.06f, 1.f, progress), 1});
    // Rounding up shows whole seconds still to wait: at progress 0.5, 1.5 seconds remain and the
    // text says 2. Zero is reached only at the end, where the text is hidden below.
    _countdown->SetText(fmt::format("Reward in {}", int(std::ceil((1 - progress) * Seconds))));
    if (progress < 1) return;

    if (_kind == Kind::Interstitial) return Close();
    _countdown->Object().SetActive(false);
    _skipButton->SetActive(false);
    _closeButton->SetActive(true);
    // Raised last, when the buttons have already changed over, so listeners find the placard in
    // its final state.
    Watched();
}

void Placard::Close() {
    // A button and the timer can both lead here; the check lets only the first of them raise
    // `Closed`.
    if (!IsLive()) return;
    Look::Remove(Object());
    Closed();
}

GameObject& ShowBannerStrip(BannerSize size, BannerPosition position, Action clicked) {
    constexpr float DpPerInch = 160;
    // Converts density-independent units to pixels, rounded up to a whole one: 50 dp at 320 dpi is
    // 100 pixels.
    const float height = std::ceil(float(size.heightDp) * Screen::Dpi / DpPerInch);
    Canvas& canvas = Look::Layer(Names::Banner, Look::Depth::Banner);
    Image& strip = Image::Create(canvas, "Strip", Look::Mist);
    if (position == BannerPosition::Top) {
        strip.AlongTop(height);
    } else {
        strip.AlongBottom(height);
    }
    strip.Object().Add<PointerTrigger>().Click.Add([clicked](const PointerEvent&) { clicked(); });
    AdTag(strip, Look::Violet).At(Anchors::Left, {90, 0});
    Text::Create(strip, "Slogan", "💐 Sorry Flowers: order before they ask", 42, Look::Ink).Stretched({160, 0, 20, 0});
    return canvas.Object();
}

}  // namespace Services::Local
