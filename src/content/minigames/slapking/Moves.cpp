/*
 * Builds the fighters' moves as clips out of keyed poses, each key giving a time, a pose and the
 * easing into it. Each public function makes its clip on the first call, keeps it in a static and
 * hands the same shared clip to later callers, so both fighters play the same data. The blows take
 * their landing time from the header's impact constants, which SlapKing.cpp also uses for its
 * cues, so picture and effect stay together. Key times must keep rising when an impact or a length
 * is changed.
 */
#include "content/minigames/slapking/Moves.h"

#include "content/kit/people/Pose.h"

namespace content::slapking::moves {
namespace {

using namespace kit;
using enum Expression;

// Limbs shared by many of the poses below. A change here moves the resting arm or the footing in
// the guard and in most blows at once.
constexpr Arm FistUp{62, 22, 125, -35}, FistHigh{70, 18, 135, -30};
constexpr Leg Stance{10, 18, 9}, Back{-12, 14, 8};

// The pose that the blows start from and settle back into. Guard() sways from this same object, so
// a blow that ends on it hands over to the guard loop without a jump.
const Pose guard{.shift = {0, -0.04f, 0},
                 .chest = {8, -10, 0},
                 .head = {-4, 8, 0},
                 .left = FistUp,
                 .right = FistHigh,
                 .leftLeg = Stance,
                 .rightLeg = Back};

}  // namespace

// clang-format off
ClipPtr Guard() {
    // The second pose swaps FistUp and FistHigh between the arms, so the fists trade heights as
    // the body dips from -0.04 to -0.08.
    static const ClipPtr clip = Sway(0.5f, guard,
        {.shift = {0, -0.08f, 0}, .chest = {11, -6, 0}, .head = {-2, 5, 0}, .left = FistHigh, .right = FistUp,
         .leftLeg = {14, 26, 9}, .rightLeg = {-8, 22, 8}, .stretch = 0.97f}, Angry).Share();
    return clip;
}

ClipPtr GlareBack() {
    static const Pose fuming{.chest = {6, 0, 0}, .head = {-4, 0, 0}, .left = FistUp, .right = FistUp,
                             .leftLeg = Stance, .rightLeg = Back};
    static const Pose glaring{.chest = {0, -22, 0}, .head = {-6, -62, 4}, .left = {-12, 42, 88, -72},
                              .right = FistUp, .leftLeg = Stance, .rightLeg = Back};
    // A pose keyed twice is a hold: fuming from 0 to 0.8, glaring from 1.05 to 2.2. The last key
    // repeats the first, so the clip can run again without a jump.
    static const ClipPtr clip = Perform({{0, fuming}, {0.8f, fuming}, {1.05f, glaring, Ease::OutBack}, {2.2f, glaring},
                                         {2.5f, fuming}}, Angry).Share();
    return clip;
}

ClipPtr Pound() {
    // InQuint holds the fist back and then throws it: halfway between 0.22 and 0.34 only about 3%
    // of the way is covered (0.5 to the fifth power). The body stretches to 1.05 in the wind-up
    // and squashes to 0.93 on the hit. SlapKing.cpp sends "CanAttack" at 0.7, the end of this
    // clip, so the two numbers must change together.
    static const ClipPtr clip = Perform({
        {0, guard},
        {0.22f, {.shift = {0, 0.03f, -0.05f}, .chest = {-14, 10, 0}, .head = {-10, 0, 0}, .left = FistUp,
                 .right = {20, 160, 40, 60}, .leftLeg = Stance, .rightLeg = Back, .stretch = 1.05f}, Ease::OutCubic},
        {PoundImpact, {.shift = {0, -0.06f, 0.12f}, .chest = {22, -8, 0}, .head = {6, 0, 0}, .left = FistUp,
                       .right = {95, 10, 15, 0}, .leftLeg = {24, 30, 9}, .rightLeg = Back, .stretch = 0.93f},
         Ease::InQuint},
        {0.46f, {.shift = {0, -0.05f, 0.1f}, .chest = {20, -8, 0}, .head = {4, 0, 0}, .left = FistUp,
                 .right = {88, 12, 25, 0}, .leftLeg = {24, 30, 9}, .rightLeg = Back}},
        {0.7f, guard, Ease::OutBack}}, Angry).Share();
    return clip;
}

ClipPtr DoorKick() {
    // The 0.6 key keeps the kicking leg out for a moment after the impact at 0.46, before OutBack
    // brings him to the guard with a slight overshoot.
    static const ClipPtr clip = Perform({
        {0, guard},
        {0.3f, {.shift = {0, 0.02f, -0.08f}, .chest = {-18, 0, 0}, .head = {10, 0, 0}, .left = {40, 40, 100},
                .right = {30, 40, 100}, .leftLeg = {0, 8, 4}, .rightLeg = {85, 110, 4, 20}}, Ease::OutCubic},
        {KickImpact, {.shift = {0, 0.02f, 0.14f}, .chest = {-24, 0, 0}, .head = {16, 0, 0}, .left = {20, 60, 60},
                      .right = {10, 60, 60}, .leftLeg = {-6, 8, 4}, .rightLeg = {92, 0, 4, 30}, .stretch = 1.04f},
         Ease::InQuint},
        {0.6f, {.shift = {0, 0.02f, 0.1f}, .chest = {-20, 0, 0}, .head = {12, 0, 0}, .left = {20, 60, 60},
                .right = {10, 60, 60}, .leftLeg = {-6, 8, 4}, .rightLeg = {80, 30, 4, 30}}},
        {0.95f, guard, Ease::OutBack}}, Angry).Share();
    return clip;
}

Clip ForehandClip() {
    // The chest winds up to 45, has passed to -25 at the impact and follows through to -45, so the
    // hand is still sweeping when it lands. The head turns against the chest, -40 to its 45, to
    // keep the face near the opponent.
    return Perform({
        {0, guard},
        {0.2f, {.shift = {0, -0.02f, -0.06f}, .hips = {0, 18, 0}, .chest = {-8, 45, 0}, .head = {0, -40, 0},
                .left = FistUp, .right = {-20, 105, 55, 45}, .leftLeg = Stance, .rightLeg = Back, .stretch = 1.03f},
         Ease::OutCubic},
        {SlapImpact, {.shift = {0, -0.04f, 0.14f}, .hips = {0, -10, 0}, .chest = {10, -25, 0}, .head = {0, 12, 0},
                      .left = FistUp, .right = {100, 5, 8}, .leftLeg = {22, 26, 9}, .rightLeg = Back,
                      .stretch = 0.96f}, Ease::InQuint},
        {0.42f, {.shift = {0, -0.04f, 0.16f}, .hips = {0, -18, 0}, .chest = {14, -45, 0}, .head = {0, 30, 0},
                 .left = FistUp, .right = {88, -38, 35, -70}, .leftLeg = {22, 26, 9}, .rightLeg = Back},
         Ease::OutCubic},
        {0.75f, guard, Ease::OutBack}}, Angry);
}

ClipPtr Forehand() {
    static const ClipPtr clip = ForehandClip().Share();
    return clip;
}

ClipPtr Backhand() {
    static const ClipPtr clip = [] {
        // These keys repeat the forehand's poses for the right hand and mirror each one, so a
        // change to the forehand has to be made here too. The last key is the plain guard, not the
        // mirrored one, because the guard loop follows.
        std::vector<PoseKey> keys{
            {0, guard.Mirrored()},
            {0.2f, Pose{.shift = {0, -0.02f, -0.06f}, .hips = {0, 18, 0}, .chest = {-8, 45, 0}, .head = {0, -40, 0},
                        .left = FistUp, .right = {-20, 105, 55, 45}, .leftLeg = Stance, .rightLeg = Back}.Mirrored(),
             Ease::OutCubic},
            {SlapImpact, Pose{.shift = {0, -0.04f, 0.14f}, .hips = {0, -10, 0}, .chest = {10, -25, 0},
                              .head = {0, 12, 0}, .left = FistUp, .right = {100, 5, 8}, .leftLeg = {22, 26, 9},
                              .rightLeg = Back, .stretch = 0.96f}.Mirrored(), Ease::InQuint},
            {0.42f, Pose{.shift = {0, -0.04f, 0.16f}, .hips = {0, -18, 0}, .chest = {14, -45, 0}, .head = {0, 30, 0},
                         .left = FistUp, .right = {88, -38, 35, -70}}.Mirrored(), Ease::OutCubic},
            {0.75f, guard, Ease::OutBack}};
        return Perform(keys, Angry).Share();
    }();
    return clip;
}

ClipPtr SpinSlap() {
    // The body turns from -30 through 250 to 360 and stays there to the end. Closing on the plain
    // guard, whose body turn is 0, would spin him all the way back, so the last key copies the
    // guard field by field and keeps the 360. A state that follows must cut to its pose, not
    // blend.
    static const ClipPtr clip = Perform({
        {0, guard},
        {0.16f, {.shift = {0, -0.1f, 0}, .body = {0, -30, 0}, .chest = {12, -20, 0}, .left = {40, 60, 90},
                 .right = {40, 60, 90}, .leftLeg = {30, 50, 9}, .rightLeg = {30, 50, 9}, .stretch = 0.93f}},
        {0.4f, {.shift = {0, 0.06f, 0.05f}, .body = {0, 250, 0}, .chest = {-4, 20, 0}, .left = {10, 90, 20},
                .right = {10, 100, 10}, .leftLeg = {0, 10, 9}, .rightLeg = {20, 40, 9}, .stretch = 1.05f}},
        {SpinImpact, {.shift = {0, 0, 0.15f}, .body = {0, 360, 0}, .chest = {10, -25, 0}, .head = {0, 10, 0},
                      .left = FistUp, .right = {95, 0, 8}, .leftLeg = {22, 26, 9}, .rightLeg = Back,
                      .stretch = 0.95f}, Ease::InQuad},
        {0.62f, {.shift = {0, -0.03f, 0.15f}, .body = {0, 360, 0}, .chest = {14, -40, 0}, .head = {0, 25, 0},
                 .left = FistUp, .right = {85, -35, 35, -70}, .leftLeg = Stance, .rightLeg = Back}},
        {0.95f, {.shift = guard.shift, .body = {0, 360, 0}, .chest = guard.chest, .head = guard.head,
                 .left = guard.left, .right = guard.right, .leftLeg = guard.leftLeg, .rightLeg = guard.rightLeg},
         Ease::OutBack}}, Angry).Share();
    return clip;
}

ClipPtr FlyingKick() {
    // The height comes from shift alone: a crouch at -0.14, a peak of 0.35 at 0.45 seconds, still
    // 0.3 at the impact, and the ground again at 0.8. The forward shift also returns to the
    // guard's 0, so he ends where he started.
    static const ClipPtr clip = Perform({
        {0, guard},
        {0.3f, {.shift = {0, -0.14f, -0.1f}, .chest = {20, 0, 0}, .left = {-30, 30, 40}, .right = {-30, 30, 40},
                .leftLeg = {40, 80, 9}, .rightLeg = {40, 80, 9}, .stretch = 0.9f}, Ease::OutCubic},
        {0.45f, {.shift = {0, 0.35f, 0.1f}, .chest = {-14, 0, 0}, .head = {6, 0, 0}, .left = {60, 70, 40},
                 .right = {40, 70, 40}, .leftLeg = {60, 110, 6}, .rightLeg = {80, 100, 4}, .stretch = 1.06f}},
        {FlyingKickImpact, {.shift = {0, 0.3f, 0.25f}, .chest = {-26, 0, 0}, .head = {14, 0, 0},
                            .left = {20, 80, 30}, .right = {10, 80, 30}, .leftLeg = {20, 90, 6},
                            .rightLeg = {95, 0, 4, 30}, .stretch = 1.04f}, Ease::InQuint},
        {0.8f, {.shift = {0, 0, 0.2f}, .chest = {6, 0, 0}, .left = FistUp, .right = FistUp, .leftLeg = {30, 50, 9},
                .rightLeg = {20, 40, 9}, .stretch = 0.94f}, Ease::InQuad},
        {1.1f, guard, Ease::OutBack}}, Angry).Share();
    return clip;
}

ClipPtr Taunt() {
    // The head tilts one way at 0.25 and the other at 0.6. SlapKing.cpp sends the cheater's
    // "CanAttack" at 0.85, the length of this clip.
    static const ClipPtr clip = Perform({
        {0, guard},
        {0.25f, {.chest = {-8, 0, 0}, .head = {-12, -10, 6}, .left = {0, 88, 105, 90}, .right = {0, 88, 105, 90},
                 .leftLeg = {0, 0, 9}, .rightLeg = {0, 0, 9}}, Ease::OutBack},
        {0.6f, {.chest = {-6, 0, 0}, .head = {-10, 10, -6}, .left = {0, 92, 110, 90}, .right = {0, 92, 110, 90},
                .leftLeg = {0, 0, 9}, .rightLeg = {0, 0, 9}}},
        {0.85f, guard}}, Smug).Share();
    return clip;
}
// clang-format on

}  // namespace content::slapking::moves
