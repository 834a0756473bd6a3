/*
 * Builds each stock clip once, in a static inside its function, and returns the same shared
 * pointer on later calls, so many widgets can play one clip. The functions in `kit` put an
 * animator on an object, set it to unscaled time and give it a clip as a state or as a loop. Each
 * looping clip ends on a pose that looks like its first, so it repeats without a jump.
 */
#include "content/kit/WidgetClips.h"

namespace kit::ui_clips {

ClipPtr PopIn() {
    static const ClipPtr clip = Clip(0.3f).Scale("", {{0, 0.f}, {0.3f, 1.f, Ease::OutBack}}).Share();
    return clip;
}

ClipPtr PopOut() {
    static const ClipPtr clip = Clip(0.2f).Scale("", {{0, 1.f}, {0.2f, 0.f, Ease::InBack}}).Share();
    return clip;
}

ClipPtr Bump() {
    static const ClipPtr clip = Clip(0.3f).Scale("", {{0, 1.f}, {0.1f, 1.2f, Ease::OutQuad}, {0.3f, 1.f}}).Share();
    return clip;
}

ClipPtr Shake() {
    static const ClipPtr clip =
        Clip(0.4f)
            .Offset("", {{0, {}}, {0.06f, {-24, 0, 0}}, {0.16f, {20, 0, 0}}, {0.28f, {-12, 0, 0}}, {0.4f, {}}})
            .Share();
    return clip;
}

ClipPtr Pulse() {
    static const ClipPtr clip = Clip(1.1f).Scale("", {{0, 1.f}, {0.55f, 1.06f}, {1.1f, 1.f}}).Share();
    return clip;
}

ClipPtr Bob() {
    static const ClipPtr clip = Clip(1.8f).Offset("", {{0, {}}, {0.9f, {0, 18, 0}}, {1.8f, {}}}).Share();
    return clip;
}

ClipPtr Wiggle() {
    static const ClipPtr clip =
        Clip(1.4f).Rotation("", {{0, {0, 0, -7}}, {0.7f, {0, 0, 7}}, {1.4f, {0, 0, -7}}}).Share();
    return clip;
}

ClipPtr Spin() {
    // Linear easing keeps the turn at 22.5 degrees a second, so no slowdown shows where the loop
    // restarts at -360.
    static const ClipPtr clip = Clip(16).Rotation("", {{0, {}}, {16, {0, 0, -360}, Ease::Linear}}).Share();
    return clip;
}

}  // namespace kit::ui_clips

namespace kit {

Animator& UnscaledAnimator(GameObject& object) {
    auto& animator = object.Add<Animator>();
    animator.UnscaledTime = true;
    return animator;
}

Animator& PopsIn(GameObject& object) {
    return UnscaledAnimator(object).State("PopIn", ui_clips::PopIn());
}

Animator& Loops(GameObject& object, ClipPtr clip, float speed) {
    return UnscaledAnimator(object).Loop("Loop", std::move(clip)).AtSpeed(speed);
}

}  // namespace kit
