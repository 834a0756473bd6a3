#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,   ///< Stays at 0 until the end.
    Shake,  ///< 0, 1, -1, 0: ends where it began.
    Punch,  ///< A dying wobble that ends where it began.
};

/// The curve at t in 0..1. Exactly 0 at the start and, but for `Shake` and `Punch`, exactly 1 at the end.
float Evaluate(Ease ease, float t);
