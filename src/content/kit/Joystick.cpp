/*
 * Shows a joystick that is driven elsewhere. `JoystickView` builds the pad and knob once, hidden;
 * after that the view asks `Read` for the pose in each late update and moves them to match,
 * keeping no stick state of its own.
 */
#include "content/kit/Joystick.h"

#include "content/kit/Widgets.h"

namespace kit {

void StickView::OnLateUpdate() {
    const StickPose pose = Read ? Read() : StickPose{};
    // Only the pad is switched, not the view's own object, which must stay on to go on getting
    // updates and show the pad again.
    Pad->Object().SetActive(pose.held);
    if (!pose.held) return;
    const Canvas* canvas = Object().GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The pose is in screen pixels and the layout in canvas units. At a scale factor of 2, a
    // radius of 100 pixels gives a pad 100 units wide.
    Pad->At(Anchors::BottomLeft, pose.centre / scale).Sized(Vec2(2 * pose.radius / scale));
    Knob->At(pose.ratio * pose.radius / scale);
}

StickView& JoystickView(GameObject& canvas, std::function<StickPose()> read) {
    auto& root = RectTransform::Create(canvas, "Joystick view").Stretched();
    auto& view = root.Object().Add<StickView>();
    view.Read = std::move(read);
    auto& pad = Disc(root, "Pad", 300, palette::White.WithAlpha(0.22f));
    Image::Create(pad, "Rim", sprites::Ring(), palette::White.WithAlpha(0.6f)).Stretched().Untouchable();
    auto& knob = Disc(pad, "Knob", 150, palette::White.WithAlpha(0.85f));
    Disc(knob, "Dot", 60, palette::Blue.WithAlpha(0.8f));
    view.Pad = pad;
    view.Knob = knob;
    pad.Object().SetActive(false);
    return view;
}

}  // namespace kit
