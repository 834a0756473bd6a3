/*
 * Builds the movements of a person from a few key poses each. The public functions hand their
 * poses to `Perform` or `Sway`, or to the helpers here: `Gait` for steps, `Rock` for mirrored
 * loops and `SnapTo` for poses that are struck and held. Each function keeps its finished clip in
 * a local static, so the first call builds it and later calls return the same shared clip. A pose
 * names only the joints it moves; the rest stay as in the default pose. Where an expression is
 * passed, the clip also sets the face.
 */
#include "content/kit/people/Clips.h"

#include "content/kit/people/Joints.h"
#include "content/kit/people/Pose.h"

namespace kit::clips {
namespace {

using enum Expression;

// Limb positions that several clips share, so a change here shows in each clip that uses the name.
// Angles are in degrees.
constexpr Arm OnHip{-12, 42, 88, -72}, Raised{10, 150, 18, 60}, OnCheek{52, 8, 132, -8}, OverEyes{72, -4, 118, -18};
constexpr Arm PalmUp{8, 22, 95, 55}, Cradle{22, 8, 82, -52}, Bicep{0, 88, 105, 90};
constexpr Leg Bent{28, 54, 6, -26}, Tucked{22, 70, 10, 25}, Apart{0, 0, 9};
// Goes with `Bent` on both legs. With a thigh of 0.36 and a shin of 0.34, 28 degrees at the hip
// and 54 at the knee shorten the leg from 0.70 to about 0.62, so lowering the body by 0.085 keeps
// the feet near the floor. Change the two together.
const Vec3 Crouch{0, -0.085f, 0};

/// A cycle of two steps, given the right foot's landing and the moment the left leg swings past it.
Clip Gait(float seconds, const Pose& landing, const Pose& passing, std::optional<Expression> expression = {}) {
    // The second step is the first one mirrored, so only two poses are needed. `Walk` at 0.75
    // seconds has its keys at 0, 0.1875, 0.375, 0.5625 and 0.75.
    const float quarter = seconds / 4;
    // An ease shapes the stretch that leads up to its key. InSine gathers speed towards the
    // passing pose and OutSine loses it towards the landing, so the legs swing fastest in
    // mid-step. The last key repeats the first, which closes the loop.
    return Perform({{0, landing},
                    {quarter, passing, Ease::InSine},
                    {2 * quarter, landing.Mirrored(), Ease::OutSine},
                    {3 * quarter, passing.Mirrored(), Ease::InSine},
                    {seconds, landing, Ease::OutSine}},
                   expression);
}

/// A loop from a pose to its mirror image and back.
Clip Rock(float seconds, const Pose& pose, std::optional<Expression> expression = {}) {
    // Whatever is the same on both sides stays still: in `Carry` both arms are `Cradle`, so only
    // the chest and head move.
    return Sway(seconds, pose, pose.Mirrored(), expression);
}

/// Dips, springs past the pose and settles in it.
Clip SnapTo(const Pose& pose, Expression expression) {
    // The wind-up before the pose: a short crouch, slightly squashed, that makes the spring
    // upwards readable.
    const Pose dip{.shift = Crouch, .chest = {10, 0, 0}, .leftLeg = Bent, .rightLeg = Bent, .stretch = 0.96f};
    // OutBack overshoots the pose before 0.45 and comes back to it. The same pose again at 0.9
    // holds it still, and as the clip does not return to the default pose, it ends in the pose
    // that was struck.
    return Perform({{0, {}}, {0.14f, dip}, {0.45f, pose, Ease::OutBack}, {0.9f, pose}}, expression);
}

// Adds a jaw track to a finished clip by scaling the mouth's height. It works on the object that
// `Face::Create` names `joint::Mouth`, so that name ties the two together.
Clip Chattering(Clip clip) {
    constexpr float Syllable = 0.125f;
    Keys<Vec3> jaw;
    // Even keys open the mouth to 1.1 and odd ones close it to 0.4. For the 2 seconds of `Talk`, i
    // runs from 0 to 16, and key 16 is open like key 0, so the loop has no jump; a length with an
    // odd number of syllables would end closed. As 0.125 is exact in binary, the last key falls
    // right on the end.
    for (int i = 0; i * Syllable <= clip.Length(); ++i) jaw.push_back({i * Syllable, {1, i % 2 ? 0.4f : 1.1f, 1}});
    return clip.Stretch(joint::Mouth, jaw);
}

}  // namespace

// One pose to a line or two reads better than one joint to a line.
// clang-format off
ClipPtr Idle() {
    // The legs swap roles between the two poses, which shifts the weight, but the chest, arms and
    // stretch differ as well, so this is written as a `Sway` and not as a `Rock`. The stretch of
    // 1.012 is a slight breath.
    static const ClipPtr clip = Sway(2.6f,
        {.hips = {0, 0, 2}, .chest = {1, 3, -3}, .head = {1, -5, 3}, .leftLeg = {0, 0, 6}, .rightLeg = {3, 5, 1}},
        {.hips = {0, 0, -2}, .chest = {-2, -3, 3}, .head = {-2, 5, -3}, .left = {3, 13, 22}, .right = {3, 13, 22},
         .leftLeg = {3, 5, 1}, .rightLeg = {0, 0, 6}, .stretch = 1.012f}).Share();
    return clip;
}

ClipPtr Walk() {
    // The left arm swings forward with the right leg, 30 degrees against 28. The body is lowest,
    // at -0.04, when the legs are apart and highest, at 0.02, when one passes the other.
    static const ClipPtr clip = Gait(0.75f,
        {.shift = {0, -0.04f, 0}, .hips = {0, -7, 0}, .chest = {3, 14, 0}, .head = {0, -6, 0}, .left = {30, 10, 42},
         .right = {-28, 12, 16}, .leftLeg = {-20, 16, 2, 12}, .rightLeg = {28, 6, 2, -8}},
        {.shift = {0, 0.02f, 0}, .chest = {3, 0, -2}, .head = {-2, 0, 2}, .left = {0, 11, 26}, .right = {0, 11, 26},
         .leftLeg = {22, 58}}).Share();
    return clip;
}

ClipPtr Run() {
    // Here the height goes the other way from `Walk`: the pose with the legs apart is in the air
    // at 0.07, and the passing one is the low, squashed moment on the supporting leg.
    static const ClipPtr clip = Gait(0.5f,
        {.shift = {0, 0.07f, 0}, .hips = {8, -9, 0}, .chest = {8, 20, 0}, .head = {-12, -9, 0}, .left = {55, 12, 95},
         .right = {-55, 16, 75}, .leftLeg = {-32, 62, 2, 25}, .rightLeg = {60, 32}, .stretch = 1.03f},
        {.shift = {0, -0.03f, 0}, .hips = {8, 0, 0}, .chest = {10, 0, 0}, .head = {-10, 0, 0}, .left = {0, 14, 85},
         .right = {0, 14, 85}, .leftLeg = {32, 112}, .rightLeg = {20, 30}, .stretch = 0.97f}).Share();
    return clip;
}

ClipPtr Talk() {
    static const Pose opening{.chest = {0, 6, 2}, .head = {-4, -4, -5}, .left = OnHip, .right = {15, 16, 80, 20}};
    // `opening` stands at both ends so that the loop joins. The left hand keeps to the hip
    // throughout, and only the right one gestures.
    static const ClipPtr clip = Chattering(Perform({
        {0, opening},
        {0.5f, {.chest = {4, -6, 0}, .head = {5, 4, 4}, .left = OnHip, .right = PalmUp}, Ease::OutBack},
        {1.0f, {.chest = {-2, 0, 0}, .head = {-5, 0, 0}, .left = OnHip, .right = {30, 14, 110, 10}}},
        {1.4f, {.chest = {5, -4, 0}, .head = {6, 0, 3}, .left = OnHip, .right = {25, 18, 60, 35}}, Ease::OutBack},
        {2.0f, opening}}, Happy)).Share();
    return clip;
}

ClipPtr Sit() {
    // Both poses must go through `Seated`, or the legs would move between sitting and standing.
    // `Pose` is spelled out because a member cannot be called on a bare braced list.
    static const ClipPtr clip = Sway(3,
        Pose{.chest = {2, 0, 0}, .head = {0, -7, 2}, .left = {18, 8, 42, -20}, .right = {18, 8, 42, -20}}.Seated(),
        Pose{.chest = {-2, 0, 0}, .head = {-2, 7, -2}, .left = {20, 9, 42, -20}, .right = {20, 9, 42, -20}}.Seated())
        .Share();
    return clip;
}

ClipPtr Carry() {
    static const ClipPtr clip =
        Rock(2, {.chest = {-3, 8, 3}, .head = {6, -4, 4}, .left = Cradle, .right = Cradle}).Share();
    return clip;
}

ClipPtr Browse() {
    static const ClipPtr clip = Sway(1.6f,
        {.head = {18, 4, 0}, .left = OnHip, .right = {25, 6, 95, -28}},
        {.chest = {2, 0, 0}, .head = {21, 7, -3}, .left = OnHip, .right = {27, 6, 99, -28}}).Share();
    return clip;
}

ClipPtr Sneak() {
    // The head's turn of -25 is mirrored on the next step, so the sneak looks to both sides in one
    // cycle. It sinks to -0.12 on landing and rises almost to full height as the knee lifts high.
    static const ClipPtr clip = Gait(1.2f,
        {.shift = {0, -0.12f, 0}, .chest = {26, 8, 0}, .head = {-22, -25, 0}, .left = {25, 14, 115},
         .right = {10, 14, 120}, .leftLeg = {-4, 52, 2, -10}, .rightLeg = {50, 42, 2, 22}},
        {.shift = {0, -0.01f, 0}, .chest = {8, 0, 0}, .head = {-6, 0, 0}, .left = {20, 18, 125},
         .right = {20, 18, 125}, .leftLeg = {72, 112, 2, 30}, .rightLeg = {14, 28}}, Worried).Share();
    return clip;
}

ClipPtr Cheer() {
    static const Pose wound{.shift = Crouch, .chest = {8, 0, 0}, .left = {20, 60, 110, 70}, .right = {20, 60, 110, 70},
                            .leftLeg = Bent, .rightLeg = Bent, .stretch = 0.94f};
    static const Pose aloft{.shift = {0, 0.2f, 0}, .chest = {-8, 0, 0}, .head = {-12, 0, 0}, .left = Raised,
                            .right = Raised, .leftLeg = Tucked, .rightLeg = Tucked, .stretch = 1.06f};
    // OutCubic slows the rise towards the top and InQuad speeds up the drop, so the jump looks
    // like one under gravity. It starts and ends in the crouch, ready for the next.
    static const ClipPtr clip =
        Perform({{0, wound}, {0.28f, aloft, Ease::OutCubic}, {0.6f, wound, Ease::InQuad}}, Joyful).Share();
    return clip;
}

ClipPtr Clap() {
    static const ClipPtr clip = Sway(0.36f,
        {.head = {-4, 0, 0}, .left = {28, 14, 90, 0}, .right = {28, 14, 90, 0}},
        {.chest = {3, 0, 0}, .left = {32, 6, 90, -50}, .right = {32, 6, 90, -50}, .stretch = 0.99f}, Joyful).Share();
    return clip;
}

ClipPtr Dance() {
    // The passing pose is the same on both sides, so its mirror image is the same crouch: the
    // dancer dips at 0.25 and 0.75, and throws the hips to alternate sides on the beats between.
    static const ClipPtr clip = Gait(1,
        {.shift = {0.07f, 0, 0}, .hips = {0, 12, 10}, .chest = {0, -8, -18}, .head = {-8, 10, 10}, .left = OnHip,
         .right = Raised, .leftLeg = {8, 14, 24}, .rightLeg = {0, 0, -9}, .stretch = 1.03f},
        {.shift = Crouch, .chest = {8, 0, 0}, .head = {6, 0, 0}, .left = {25, 25, 100, -20},
         .right = {25, 25, 100, -20}, .leftLeg = Bent, .rightLeg = Bent, .stretch = 0.96f}, Joyful).Share();
    return clip;
}

ClipPtr Laugh() {
    static const ClipPtr clip = Sway(0.3f,
        {.chest = {-12, 0, 0}, .head = {-14, 0, 0}, .left = {8, 18, 75, -55}, .right = {8, 18, 75, -55}},
        {.chest = {-6, 0, 0}, .head = {-7, 0, 0}, .left = {8, 22, 80, -55}, .right = {8, 22, 80, -55},
         .stretch = 0.975f}, Joyful).Share();
    return clip;
}

ClipPtr Wave() {
    static const ClipPtr clip = Sway(0.55f,
        {.chest = {0, 0, 5}, .head = {0, 0, -6}, .right = {10, 105, 20, 90}},
        {.chest = {0, 0, 7}, .head = {0, 0, -3}, .right = {10, 110, 70, 90}}, Happy).Share();
    return clip;
}

ClipPtr Swoon() {
    static const ClipPtr clip = Rock(1.4f,
        {.chest = {0, 10, 7}, .head = {-5, 0, 12}, .left = {30, 4, 120, -42}, .right = {30, 4, 120, -42}}, InLove)
        .Share();
    return clip;
}

ClipPtr Cry() {
    static const ClipPtr clip = Sway(0.42f,
        {.chest = {-5, 0, 2}, .head = {-12, 5, 0}, .left = {40, 34, 135, 5}, .right = {40, 34, 135, 5}},
        {.chest = {5, 0, -2}, .head = {-2, -5, 0}, .left = {36, 26, 130}, .right = {36, 26, 130}, .stretch = 0.965f},
        Crying).Share();
    return clip;
}

ClipPtr Nervous() {
    static const ClipPtr clip = Rock(1.3f,
        {.hips = {0, 0, 2}, .chest = {4, 5, -3}, .head = {3, 13, 3}, .left = {14, 10, 78, -58},
         .right = {18, 10, 90, -52}, .leftLeg = {0, 0, 3}, .rightLeg = {9, 18, -2}}, Worried).Share();
    return clip;
}

ClipPtr Panic() {
    // Only the left leg is raised here; the mirror image raises the right one, which makes the
    // feet trample in turn.
    static const ClipPtr clip = Rock(0.34f,
        {.chest = {-4, 0, 6}, .head = {-6, 16, 0}, .left = {15, 115, 70, 80}, .right = Raised,
         .leftLeg = {45, 80, 6}}, Shocked).Share();
    return clip;
}

ClipPtr Fume() {
    static const Pose planted{.chest = {9, 0, 0}, .head = {-4, -7, 0}, .left = OnHip, .right = {45, 35, 85, 20},
                              .leftLeg = Apart, .rightLeg = Apart, .stretch = 0.96f};
    static const Pose lifted{.chest = {-3, 0, 4}, .head = {0, 7, 0}, .left = OnHip, .right = {70, 45, 105, 30},
                             .leftLeg = Apart, .rightLeg = {48, 78, 12}, .stretch = 1.03f};
    // The foot takes 0.26 seconds to rise and only 0.09 to come down, which gives the stamp its
    // force. The last two keys are equal, so it stays planted for 0.13 seconds before the next.
    static const ClipPtr clip =
        Perform({{0, planted}, {0.26f, lifted}, {0.35f, planted, Ease::InQuad}, {0.48f, planted}}, Angry).Share();
    return clip;
}

ClipPtr Think() {
    static const ClipPtr clip = Sway(2.4f,
        {.head = {-4, 8, -8}, .left = {16, 8, 80, -72}, .right = {36, 2, 128, -30}},
        {.chest = {0, -6, 0}, .head = {2, -6, -3}, .left = {16, 8, 80, -72}, .right = {36, 2, 124, -30}}, Smug).Share();
    return clip;
}

ClipPtr Sleep() {
    // The body is turned onto its back and moved 0.9 along z. `Fall` ends with the same turn but
    // without that move, so going from one to the other shifts the person by 0.9. The height
    // between 0.16 and 0.18 is the breathing.
    static const ClipPtr clip = Sway(3,
        {.shift = {0, 0.16f, 0.9f}, .body = {-90, 0, 0}, .head = {10, 14, 0}},
        {.shift = {0, 0.18f, 0.9f}, .body = {-90, 0, 0}, .chest = {3, 0, 0}, .head = {4, 14, 0}}, Asleep).Share();
    return clip;
}

ClipPtr Shrug() {
    static const Pose search{.head = {-3, 0, 13}, .left = PalmUp, .right = PalmUp, .stretch = 1.04f};
    // `search` appears twice to hold the shrug from 0.4 to 1, and the empty poses at both ends let
    // it start and finish at ease.
    static const ClipPtr clip = Perform(
        {{0, {}}, {0.12f, {.stretch = 0.96f}}, {0.4f, search, Ease::OutBack}, {1, search}, {1.3f, {}}}, Worried)
        .Share();
    return clip;
}

ClipPtr Slap() {
    // The chest winds up to 40, is at -20 on contact and follows through to -42, while the head
    // turns the other way to stay on the target. InCubic makes the hand fastest at `SlapImpact`,
    // which has to stay between the keys at 0.36 and 0.66.
    static const ClipPtr clip = Perform({
        {0, {}},
        {0.36f, {.hips = {0, 15, 0}, .chest = {-8, 40, 0}, .head = {0, -45, 0}, .right = {-15, 100, 50, 40}},
         Ease::OutCubic},
        {SlapImpact, {.shift = {0, 0, 0.12f}, .chest = {10, -20, 0}, .head = {0, 15, 0}, .right = {105, 5, 10}},
         Ease::InCubic},
        {0.66f, {.shift = {0, 0, 0.15f}, .hips = {0, -15, 0}, .chest = {14, -42, 0}, .head = {0, 35, 0},
                 .right = {90, -35, 35, -70}}, Ease::OutCubic},
        {1.1f, {}}}, Angry).Share();
    return clip;
}

ClipPtr Hit() {
    // The head is thrown round by 55 degrees within 0.08 seconds, with no wind-up, so this clip
    // should start at the moment of the blow and not with the start of `Slap`.
    static const ClipPtr clip = Perform({
        {0, {}},
        {0.08f, {.body = {-9, 0, -5}, .chest = {-14, 28, -8}, .head = {-14, 55, -18}, .left = {40, 55, 30},
                 .right = {-10, 65, 30}, .leftLeg = {28, 30}, .stretch = 1.05f}, Ease::OutCubic},
        {0.45f, {.chest = {9, -8, 4}, .head = {8, -16, 9}, .left = OnCheek, .stretch = 0.96f}},
        {0.9f, {}, Ease::OutBack}}, Dizzy).Share();
    return clip;
}

ClipPtr Point() {
    static const ClipPtr clip = SnapTo(
        {.chest = {7, -18, 0}, .head = {-5, 16, 0}, .left = OnHip, .right = {98, 20, 2}, .leftLeg = Apart}, Angry)
        .Share();
    return clip;
}

ClipPtr Gasp() {
    static const ClipPtr clip = SnapTo(
        {.chest = {-8, 0, 0}, .head = {-3, 0, 0}, .left = OnCheek, .right = OnCheek, .stretch = 1.04f}, Shocked).Share();
    return clip;
}

ClipPtr Facepalm() {
    static const ClipPtr clip =
        SnapTo({.chest = {8, 0, 0}, .head = {16, 8, 0}, .left = OnHip, .right = OverEyes}, Sad).Share();
    return clip;
}

ClipPtr Flex() {
    static const ClipPtr clip = SnapTo(
        {.chest = {-6, 0, 0}, .head = {-4, 18, 0}, .left = Bicep, .right = Bicep, .leftLeg = Apart, .rightLeg = Apart},
        Smug).Share();
    return clip;
}

ClipPtr StrikePose() {
    static const ClipPtr clip = SnapTo(
        {.hips = {0, 12, 8}, .chest = {-3, -8, -14}, .head = {-4, -6, 13}, .left = OnHip, .right = {10, 128, 105, 90},
         .leftLeg = {12, 24, 14}, .rightLeg = {0, 0, -7}}, Smug).Share();
    return clip;
}

ClipPtr Fall() {
    // InCubic speeds up the fall until the back lands at 0.65. The next key lifts the body from
    // 0.15 to 0.24 for a small rebound, and OutBounce settles it. The last pose is the lying one,
    // so the person stays down.
    static const ClipPtr clip = Perform({
        {0, {}},
        {0.25f, {.body = {6, 0, 0}, .head = {-15, 0, 0}, .left = Raised, .right = Raised, .stretch = 1.05f}},
        {0.65f, {.shift = {0, 0.15f, 0}, .body = {-90, 0, 0}, .left = {70, 50}, .right = {70, 50}, .leftLeg = {25, 10},
                 .rightLeg = {40, 10}}, Ease::InCubic},
        {0.8f, {.shift = {0, 0.24f, 0}, .body = {-86, 0, 0}, .left = {30, 70}, .right = {30, 70}, .leftLeg = {65, 20},
                .rightLeg = {50, 20}}, Ease::OutQuad},
        {1.2f, {.shift = {0, 0.15f, 0}, .body = {-90, 0, 0}, .head = {10, 20, 0}, .left = {0, 75}, .right = {0, 75},
                .leftLeg = {0, 0, 14}, .rightLeg = {0, 0, 14}}, Ease::OutBounce}}, Dizzy).Share();
    return clip;
}
// clang-format on

}  // namespace kit::clips
