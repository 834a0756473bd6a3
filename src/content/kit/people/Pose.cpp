/*
 * Turns poses given in body terms, such as how far an arm is raised, into the joint tracks of a
 * Clip. Perform makes one track for each joint by reading the same field from every key, and
 * leaves the limbs to KeyLimbs. Sway is a shorthand for Perform with three keys, while Mirrored
 * and Seated derive new poses to feed to either.
 */
#include "content/kit/people/Pose.h"

#include "content/kit/people/Face.h"
#include "content/kit/people/Joints.h"

namespace kit {
namespace {

// Makes one track: `read` picks a value out of each pose, and the key's time and ease go along
// unchanged, so all tracks stay in step.
template <class Read>
Keys<Vec3> KeysOf(const std::vector<PoseKey>& poses, Read read) {
    Keys<Vec3> keys;
    for (const PoseKey& key : poses) keys.push_back({key.time, read(key.pose), key.ease});
    return keys;
}

// Keys one arm and one leg, chosen by member pointers so that both sides share this code. Only
// sideways angles are multiplied by the side's sign, which lets equal numbers give mirrored limbs.
// Positive x bows forwards, so a hanging limb needs a negative x to swing forwards; the knee keeps
// its plus because it folds backwards.
void KeyLimbs(Clip& clip, const std::vector<PoseKey>& keys, const joint::Side& side, Arm Pose::*arm, Leg Pose::*leg) {
    const float sign = side.sign;
    const auto turn = [&](const char* joint, auto read) { clip.Rotation(joint, KeysOf(keys, read)); };
    turn(side.arm, [=](const Pose& p) { return Vec3(-(p.*arm).forward, 0, (p.*arm).out * sign); });
    turn(side.forearm, [=](const Pose& p) { return Vec3(-(p.*arm).elbow, (p.*arm).twist * sign, 0); });
    turn(side.leg, [=](const Pose& p) { return Vec3(-(p.*leg).forward, 0, (p.*leg).out * sign); });
    turn(side.shin, [=](const Pose& p) { return Vec3((p.*leg).knee, 0, 0); });
    turn(side.foot, [=](const Pose& p) { return Vec3((p.*leg).toe, 8 * sign, 0); });
}

}  // namespace

// A reflection keeps a bow but reverses turns and leans: a head at {10, 20, 5} becomes {10, -20,
// -5}. The limbs are just swapped, as KeyLimbs applies the sign of the side.
Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    mirrored.shift.x = -shift.x;
    for (Vec3* turn : {&mirrored.body, &mirrored.hips, &mirrored.chest, &mirrored.head}) *turn *= Vec3(1, -1, -1);
    std::swap(mirrored.left, mirrored.right);
    std::swap(mirrored.leftLeg, mirrored.rightLeg);
    return mirrored;
}

// Replaces the shift, hips and legs outright, so any values set there are lost; the body turn,
// chest, head, arms and stretch survive. The thighs go 80 forward and the knees fold 76 back,
// leaving the shins 4 degrees from upright.
Pose Pose::Seated() const {
    Pose seated = *this;
    seated.shift = {0, -0.28f, 0};
    seated.hips = Vec3(0);
    seated.leftLeg = seated.rightLeg = {80, 76, 5};
    return seated;
}

// Needs at least one key, and keys in order of time, since the last one sets the clip's length.
Clip Perform(const std::vector<PoseKey>& keys, std::optional<Expression> expression) {
    Clip clip(keys.back().time);
    clip.Position(joint::Rig, KeysOf(keys, [](const Pose& p) { return p.shift; }));
    clip.Stretch(joint::Rig, KeysOf(keys, [](const Pose& p) {
                     // Width and depth shrink by the root of the stretch to keep the volume: a
                     // stretch of 0.81 gives a girth of 1.11, and 1.11 * 1.11 * 0.81 is about 1.
                     // The stretch must be above zero.
                     const float girth = 1 / std::sqrt(p.stretch);
                     return Vec3(girth, p.stretch, girth);
                 }));
    clip.Rotation(joint::Rig, KeysOf(keys, [](const Pose& p) { return p.body; }));
    clip.Rotation(joint::Hips, KeysOf(keys, [](const Pose& p) { return p.hips; }));
    clip.Rotation(joint::Chest, KeysOf(keys, [](const Pose& p) { return p.chest; }));
    clip.Rotation(joint::Head, KeysOf(keys, [](const Pose& p) { return p.head; }));
    KeyLimbs(clip, keys, joint::Left, &Pose::left, &Pose::leftLeg);
    KeyLimbs(clip, keys, joint::Right, &Pose::right, &Pose::rightLeg);
    if (expression) clip.Active(Face::SwitchFor(*expression), {{0, true}});
    return clip;
}

// The last key repeats the first, so the loop closes without a jump. With 2 seconds, `to` is
// reached at 1.
Clip Sway(float seconds, const Pose& from, const Pose& to, std::optional<Expression> expression) {
    return Perform({{0, from}, {seconds / 2, to}, {seconds, from}}, expression);
}

}  // namespace kit
