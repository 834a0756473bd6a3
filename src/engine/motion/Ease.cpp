/*
 * Evaluates easing curves from a single formula per family, mirrored for the other two forms.
 * `Evaluate` deals with the ends first, so formulas that only come near 0 there, such as the
 * exponential one, still start exactly at 0.
 */
#include "engine/motion/Ease.h"

#include "engine/Math.h"

namespace {

float BounceOut(float t) {
    // 7.5625 is 2.75 squared, which makes neighbouring arcs meet at 1. The second is 0.5 / 2.75
    // wide on either side of its middle, so it ends at 0.25 + 0.75.
    const auto arc = [=](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// A family's "in" curve; its other two are mirrored from that.
float EaseIn(Ease family, float t) {
    switch (family) {
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InSine:
            return 1 - std::cos(t * Math::Pi / 2);
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InBack:
            return t * t * (2.70158f * t - 1.70158f);
        case Ease::InElastic:
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Math::Pi / 0.3f);
        default:
            return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::Shake) return std::sin(t * 2 * Math::Pi);
    if (ease == Ease::Punch) return std::sin(t * 6 * Math::Pi) * (1 - t) * (1 - t) * 1.19f;

    // The rest are listed in threes: in, out, in-out.
    const int form = (int(ease) - int(Ease::InQuad)) % 3;
    // `OutCubic` has form 1 and family `InCubic`, so 0.5 gives 1 - 0.125 = 0.875. This arithmetic
    // needs each family to stay in the order in, out, in-out, with no other entry among them.
    const auto family = Ease(int(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
