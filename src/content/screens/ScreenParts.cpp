/*
 * Supplies the pieces that dialogs are put together from: shade, window, stars, and the clips for
 * opening and closing. The clips find their targets by the names "Window" and "Shade", so those
 * must stay the same in both places. Clips are returned unshared, so that a caller can add tracks
 * first.
 */
#include "content/screens/ScreenParts.h"

namespace content::screens {

Cue Signal(float time, Relay& relay, std::string key) {
    return {time, relay, &Relay::OnAnimEvent, std::move(key)};
}

Image& DialogWindow(GameObject& parent, Vec2 size, std::string heading, Color ribbonColor) {
    auto& window = kit::Card(parent, "Window", size, kit::palette::Cream);
    kit::Ribbon(window, "Heading", std::move(heading), ribbonColor, size.x - 130).At(Anchors::Top, {0, 0});
    return window;
}

Clip DialogOpening(float length) {
    // With 0.4 seconds for the opening, the shade is full at 0.2 while the window still grows. A
    // greater length just leaves room for the caller's tracks.
    return Clip(length)
        .Scale("Window", PopAt(0, DialogOpenSeconds))
        .Alpha("Shade", {{0, 0.f}, {DialogOpenSeconds / 2, 1.f}});
}

Clip DialogClosing() {
    return Clip(DialogCloseSeconds)
        .Scale("Window", {{0, 1.f}, {DialogCloseSeconds, 0.f, Ease::InBack}})
        .Alpha("Shade", {{0, 1.f}, {DialogCloseSeconds, 0.f}});
}

Image& DialogShade(GameObject& parent) {
    auto& shade = kit::Backdrop(parent, "Shade");
    shade.Object().Add<CanvasGroup>();
    return shade;
}

RectTransform& AddGoldStar(GameObject& parent, std::string name, float size) {
    using namespace kit::palette;
    auto& star = RectTransform::Create(parent, std::move(name));
    // Drawn first and 6% lower, so that an orange edge shows beneath the face: 8.1 units for a
    // star of 135.
    Image::Create(star, "Lip", kit::sprites::Star(), Orange).Sized(Vec2(size)).At({0, -size * 0.06f});
    Image::Create(star, "Face", kit::sprites::Star(), Gold).Sized(Vec2(size));
    Image::Create(star, "Shine", kit::sprites::Star(), Lighten(Gold, 0.55f)).Sized(Vec2(size * 0.55f));
    return star;
}

Keys<float> PopAt(float time, float seconds) {
    return {{time, 0.f}, {time + seconds, 1.f, Ease::OutBack}};
}

}  // namespace content::screens
