#pragma once

#include <optional>

#include "content/kit/people/Look.h"
#include "engine/motion/Clip.h"

namespace kit {

/// Degrees from hanging straight down. The same numbers give mirrored left and right arms.
struct Arm {
    float forward = 0;
    float out = 9;
    float elbow = 12;
    float twist = 0;  ///< Swings the bent forearm: outward when positive, across the body when negative.
};

/// Degrees from standing straight.
struct Leg {
    float forward = 0;
    float knee = 0;
    float out = 2;
    float toe = 0;  ///< Positive points the toes down.
};

/// The whole puppet at one moment; the default stands at ease. Turns are Euler angles: positive x bows, positive y
/// turns to the person's right, positive z leans to their left.
struct Pose {
    Vec3 shift{0};  ///< Of the whole body, in metres.
    Vec3 body{0};   ///< Turns about the feet.
    Vec3 hips{0}, chest{0}, head{0};
    Arm left, right;
    Leg leftLeg, rightLeg;
    float stretch = 1;  ///< Below 1 squashes; the volume stays.

    Pose Mirrored() const;
    /// The same from the waist up, on a seat 0.45 high.
    Pose Seated() const;
};

struct PoseKey {
    float time;
    Pose pose;
    Ease ease = Ease::InOutSine;
};

/// A clip through the poses, as long as the last key's time. Without an expression the person keeps their own.
Clip Perform(const std::vector<PoseKey>& keys, std::optional<Expression> expression = {});
/// A loop from one pose to another and back.
Clip Sway(float seconds, const Pose& from, const Pose& to, std::optional<Expression> expression = {});

}  // namespace kit
