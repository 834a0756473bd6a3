/*
 * Builds the tree of objects that makes up a person or a baby, and acts on it through named
 * joints. The constructors hang meshes and a face on the joints and then start an idle loop; later
 * calls find the joints by name, as the clips do, so the names must stay those of kit::joint.
 * Doing, Feeling and Holding return the person, so they chain.
 */
#include "content/kit/people/Person.h"

#include "content/kit/Sculpt.h"
#include "content/kit/people/Body.h"
#include "content/kit/people/Clips.h"
#include "engine/Random.h"

namespace kit {
namespace {

using namespace palette;

GameObject& AddJoint(GameObject& parent, const char* name, Vec3 position, MeshPtr mesh) {
    GameObject& joint = parent.Child(name, position);
    joint.Add<MeshRenderer>(std::move(mesh));
    return joint;
}

// Each joint hangs on the one before it, offset by that bone's length, so turning an arm carries
// forearm and hand along. The sign mirrors x; only the hands need a mesh for each side.
void AddLimbs(GameObject& hips, GameObject& chest, const Body& body, const joint::Side& side) {
    GameObject& arm = AddJoint(chest, side.arm, {side.sign * body.shoulderSpread, bone::Shoulder, 0}, body.arm);
    GameObject& forearm = AddJoint(arm, side.forearm, {0, -bone::UpperArm, 0}, body.forearm);
    // The grip sits 0.04 towards the body: the left sign of -1 gives x = +0.04, the right one
    // -0.04.
    AddJoint(forearm, side.hand, {0, -bone::Forearm, 0}, side.sign < 0 ? body.leftHand : body.rightHand)
        .Child(side.grip, {-0.04f * side.sign, -0.08f, 0})
        .SetLocalEuler({90, 0, 0});

    GameObject& leg = AddJoint(hips, side.leg, {side.sign * body.legSpread, -bone::HipDrop, 0}, body.thigh);
    GameObject& shin = AddJoint(leg, side.shin, {0, -bone::Thigh, 0}, body.shin);
    AddJoint(shin, side.foot, {0, -bone::Shin, 0}, body.foot);
}

MeshPtr Swaddle(Color blanket) {
    static Memo<Color, MeshPtr> meshes;
    return meshes.Get(blanket, [&] {
        MeshBuilder mesh;
        mesh.Detail(4)
            .Limb({0, 0.12f, 0}, {0, 0.27f, 0}, 0.125f, 0.165f, blanket)
            .Torus({{0, 0.27f, 0}, {0, 0, 24}}, 0.15f, 0.024f, Lighten(blanket, 0.55f))
            .Torus({{0, 0.25f, 0}, {0, 0, -24}}, 0.148f, 0.024f, Lighten(blanket, 0.3f))
            .Extrude({{0, 0.255f, 0.175f}, {}, {0.09f, 0.09f, 1}}, HeartOutline(), 0.02f, Pink);
        return mesh.Build();
    });
}

// The head is a child of the rig and leans the opposite way, so it stays upright while the body
// rocks. The first and last leans are equal, which lets the clip loop without a jump. The bounce
// fills only the first half: in a clip of 0.4 seconds it peaks at 0.1 and is down at 0.2.
ClipPtr Wriggle(float seconds, float degrees, float bounce, Expression expression) {
    const Vec3 lean{0, 0, degrees};
    return Clip(seconds)
        .Rotation(joint::Rig, {{0, lean}, {seconds / 2, -lean}, {seconds, lean}})
        .Rotation(joint::Head, {{0, -lean}, {seconds / 2, lean}, {seconds, -lean}})
        .Position(joint::Rig, {{0, Vec3(0)}, {seconds / 4, {0, bounce, 0}}, {seconds / 2, Vec3(0)}})
        .Active(Face::SwitchFor(expression), {{0, true}})
        .Share();
}

}  // namespace

Person::Person(GameObject& parent, const Look& look, std::string name) : Placed(parent.Child(std::move(name))) {
    const Body body = Body::Of(look);
    // The scale has an object of its own above the rig, so clips can move the rig without touching
    // the person's size.
    GameObject& rig = Object().Child("Stature").SetLocalScale(body.scale).Child(joint::Rig);
    GameObject& hips = AddJoint(rig, joint::Hips, {0, bone::HipHeight, 0}, body.hips);
    GameObject& chest = AddJoint(hips, joint::Chest, {0, bone::Waist, 0}, body.chest);
    Face::Create(chest.Child(joint::Head, {0, bone::Neck, 0}), {0, bone::SkullCentre, 0.01f}, look);
    AddLimbs(hips, chest, body, joint::Left);
    AddLimbs(hips, chest, body, joint::Right);
    // Comes last, when all the joints that a clip may name exist.
    Doing(clips::Idle());
}

Animator& Person::Animator() const {
    return Object().GetOrAdd<::Animator>();
}

Face& Person::Face() const {
    return *Joint(joint::Face).Get<kit::Face>();
}

// The result of Find is dereferenced at once, so the name must belong to an object under this
// person.
GameObject& Person::Joint(const char* name) const {
    return *Ref(Object().Find(name));
}

Person Person::Doing(ClipPtr loop) const {
    // A pace of their own keeps a crowd from swaying in step.
    Animator().Loop("Idle", std::move(loop)).AtSpeed(Random::Range(0.9f, 1.1f));
    return *this;
}

Person Person::Feeling(Expression expression) const {
    Face().Resting = expression;
    return *this;
}

Person Person::Holding(GameObject& thing, const joint::Side& hand) const {
    // Puts the thing's own origin on the grip, so it should be modelled with its handle there.
    thing.SetParent(&Joint(hand.grip), false).SetLocalPosition({});
    return *this;
}

Baby::Baby(GameObject& parent, const Look& look) : Placed(parent.Child("Baby")) {
    // Static, so all babies share these three clips.
    static const ClipPtr content = Wriggle(2, 4, 0, Expression::Happy),
                         laughing = Wriggle(0.4f, 8, 0.06f, Expression::Joyful),
                         bawling = Wriggle(0.24f, 7, 0.015f, Expression::Crying);
    GameObject& rig = AddJoint(Object(), joint::Rig, {}, Swaddle(look.top));
    // Uses the same joint name as a person's head, which is where Wriggle's counter-lean looks for
    // it.
    Face::Create(rig.Child(joint::Head, {0, 0.38f, 0}).SetLocalScale(0.85f), {0, 0.18f, 0.01f}, look);
    Animator().Loop("Idle", content).LoopOn("Laugh", laughing).LoopOn("Cry", bawling);
}

Animator& Baby::Animator() const {
    return Object().GetOrAdd<::Animator>();
}

}  // namespace kit
