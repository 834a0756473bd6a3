/*
 * Builds two advertising parts of the scene: painted posters, one for each listed ad shape, and a
 * badge that counts down before an interstitial. The badge is moved purely by scale: everything
 * that appears and disappears starts at zero, and the animator's clips raise and lower it. The
 * clips name their targets, so the object names and the clip names must stay the same.
 */
#include "content/AdSurfaces.h"

#include "content/kit/Palette.h"
#include "content/screens/Screens.h"
#include "core/hooks/AdUnitTextureManager.h"
#include "core/hooks/NoTouchInterstitialManager.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/services/NoTouchInterstitialController.h"

namespace content {
namespace {

namespace palette = kit::palette;

/// A holiday poster: the sun over two hills.
TexturePtr Poster(int width, int height) {
    // Positions are fractions of the size, so one drawing suits every shape. At 160 by 96 the sun
    // sits at (108.8, 34.56) with radius 0.17 * 96 = 16.32.
    const Vec2 size(width, height);
    return Painter(width, height)
        .Background(Paint::Vertical(0, size.y, palette::Sky, palette::Peach))
        .Circle(size * Vec2(0.68f, 0.36f), 0.17f * std::min(size.x, size.y), palette::Gold)
        .Ellipse(size * Vec2(0.8f, 1), size * Vec2(0.6f, 0.32f), palette::Mint)
        .Ellipse(size * Vec2(0.15f, 1.05f), size * Vec2(0.6f, 0.45f), palette::Green)
        .ToTexture();
}

/// Pops the badge up, shows 3, 2 and 1 for a second each, and takes it away.
ClipPtr CountDown(float seconds) {
    Clip clip(seconds);
    clip.Scale("Badge", {{0, 0.f}, {0.3f, 1.f, Ease::OutBack}, {seconds - 0.15f, 1.f}, {seconds, 0.f, Ease::InBack}});
    for (int digit = 3; digit > 0; --digit) {
        // Digit 3 starts at 0.2, 2 at 1.2 and 1 at 2.2, gone by 3.2. These times do not stretch
        // with the clip's length, so a shorter clip would cut the last digit off.
        const float from = 0.2f + float(3 - digit);
        clip.Scale(std::to_string(digit),
                   {{from, 0.f}, {from + 0.2f, 1.f, Ease::OutBack}, {from + 0.9f, 1.f}, {from + 1, 0.f}});
    }
    return clip.Share();
}

}  // namespace

void AddAdPlaceholders(GameObject& parent) {
    parent.Child("AdUnitTextures").Add<AdUnitTextureManager>()._textures = {
        {AdUnitRatio::Box, Poster(128, 128)},
        {AdUnitRatio::Portrait, Poster(96, 160)},
        {AdUnitRatio::Landscape, Poster(160, 96)},
        {AdUnitRatio::WideLandscape, Poster(256, 64)},
    };
}

void AddNoTouchInterstitial(GameObject& parent) {
    using Controller = NoTouchInterstitialController;
    auto& canvas = Canvas::Create(parent, "NoTouchInterstitial", screens::CanvasOrder + 1);
    canvas.TakesTouches = false;

    // The radius is half the height of 150, which makes the ends full half circles.
    const auto pill = Painter(420, 150).RoundedRect({0, 0, 420, 150}, 75, palette::Ink.WithAlpha(0.85f)).ToSprite();
    auto& badge = Image::Create(canvas, "Badge", pill).At(Anchors::Top, {0, -420});
    badge.Object().SetLocalScale(0);
    Text::Create(badge, "Label", "Ad in", 64).At({-55, 0});
    for (const char* digit : {"3", "2", "1"}) {
        // The digits lie on the same spot, and the clip shows them one after another.
        Text::Create(badge, digit, digit, 100, palette::Gold).At({115, 0}).Object().SetLocalScale(0);
    }

    auto& controller = canvas.Object().Add<Controller>();
    auto& animator = canvas.Object().Add<Animator>();
    // The controller is added first because its duration sets the clip's length. "Hidden" has no
    // clip of its own; the badge stays out of sight there because it was built at scale zero and
    // both clips end at zero.
    animator.State("Hidden")
        .State(Controller::ANIMATION_PLAY_STR, CountDown(controller._animationDuration))
        .State(Controller::ANIMATION_TOUCH_EXIT_STR, Clip(0.15f).Scale("Badge", {{0, 1.f}, {0.15f, 0.f}}).Share());
    controller._animation = animator;
    canvas.Object().Add<NoTouchInterstitialManager>()._controller = controller;
}

}  // namespace content
