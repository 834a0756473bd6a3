/*
 * Builds a timed drag puzzle in which a lover's head, hands and feet are pulled by balls onto
 * rings in front of an open closet. Each level is a row of data that one builder turns into
 * scenery, a posable body, a husband and the animators that tell the story. Dragging moves
 * handles, and the body follows them through inverse kinematics and a leaning chest. Story beats
 * run from animator cues through a relay on the environment to the level manager, which is told
 * that way when play opens and when a win or a loss has played out. The body has to exist before
 * the handles, since these start at its joints.
 */
#include "content/minigames/fitinthecloset/FitInTheCloset.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "minigames/fitinthecloset/FitInTheClosetAnimatorEventTrigger.h"
#include "minigames/fitinthecloset/FitInTheClosetMinigameManager.h"
#include "minigames/fitinthecloset/InverseKinematicControl.h"

namespace content {
namespace {

namespace rules = MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;
using namespace kit;
using namespace kit::palette;
using rules::BodyPart;
using Relay = rules::FitInTheClosetAnimatorEventTrigger;

// The camera stands in front of the lover, who faces it, so the body's own x runs from right to left on screen and a
// part that moves against the finger's x follows it.
const Shot Camera{.from = {0, 1.25f, -5}, .at = {0, 1.15f, 0}, .fieldOfView = 40};
/// Metres per screen pixel where the lover stands, so that a handle keeps under the finger.
const float MetresPerPixel = 2 * 5 * std::tan(glm::radians(Camera.fieldOfView / 2)) / 1920;
// The handles' parent is scaled by this, so PixelsToUnits of its local units come to
// MetresPerPixel metres. A part that moves by that many units for each pixel of drag therefore
// moves one pixel on screen. A size in metres below that parent has to be divided by it, as
// AddPart does for the ball and the collider.
const float HandleScale = MetresPerPixel / rules::FitInTheClosetBodyPartBehaviour::PixelsToUnits;
// The two sizes are in metres. TimeLimit goes to the timer, while the label on the bar starts with
// a handwritten "15", so the two have to be changed together.
constexpr float HandleRadius = 0.1f, ZoneSize = 0.12f, TimeLimit = 15;
/// Handles and rings stand a little in front of the body, so that it never hides them.
constexpr float InFront = -0.25f;
// Lies between the door leaves at z 0.05 and the back board, whose front is at 0.75 - 0.03 = 0.72,
// so the lover ends up inside the closet and not in its wall.
const Vec3 InCloset{0, 0, 0.62f};

/// Where each part has to go, on the lover's own left and right, in metres on the screen plane: x to the screen's
/// right, y up from the floor.
struct Fit {
    BodyPart part;
    // Names the handle object and, with " spot" added, its ring. The player doesn't see it.
    const char* name;
    // Drawn on both the ball and its ring, which is how the player can tell which two belong
    // together.
    const char* icon;
    Vec2 to;
};

// One row of the game. `knock` is the line shown before play, `found` and `fooled` are the
// husband's captions for a loss and a win. Builders keep references to the rows, so these must
// live as long as the game does.
struct Level {
    const char* name;
    Look lover, husband;
    Mood mood;
    Color closet;
    const char* knock;
    const char* found;
    const char* fooled;
    std::vector<Fit> fits;
};

// clang-format off
const Level Levels[] = {
    {"Starfish", cast::Chad, cast::Mike, Mood::Peach, Blue, "Honey? I'm home early! 🔑", "WHO ARE YOU?! 😡",
     "Must be the cat... 🤷",
     {{BodyPart::Head, "Head", "😬", {-0.2f, 1.72f}},
      {BodyPart::LeftArm, "Left hand", "✋", {0.46f, 1.58f}},
      {BodyPart::RightArm, "Right hand", "✋", {-0.52f, 1.12f}},
      {BodyPart::LeftLeg, "Left foot", "🦶", {0.42f, 0.2f}},
      {BodyPart::RightLeg, "Right foot", "🦶", {-0.32f, 0.52f}}}},
    {"Pretzel", cast::Dex, cast::Bruno, Mood::Mint, Violet, "Babe? Why is the door locked? 🔨", "THE PLUMBER?! 😡",
     "Just my imagination... 🤷",
     {{BodyPart::Head, "Head", "😬", {0.22f, 1.7f}},
      {BodyPart::LeftArm, "Left hand", "✋", {0.08f, 1.74f}},
      {BodyPart::RightArm, "Right hand", "✋", {-0.12f, 1.72f}},
      {BodyPart::LeftLeg, "Left foot", "🦶", {0.26f, 0.5f}},
      {BodyPart::RightLeg, "Right foot", "🦶", {0.2f, 0.12f}}}},
};
// clang-format on

/// Turns a point on the screen plane into the handles' frame, which is the lover's, scaled.
Vec3 HandleSpace(Vec2 world) {
    // The lover's frame is turned half round against the screen, which flips both x and z. A point
    // {-0.2, 1.72} becomes {0.2, 1.72, 0.25} before the division, and in the room that z is 0.25 m
    // nearer to the camera than the body. The division then cancels the scale of the handles'
    // parent.
    return Vec3(-world.x, world.y, -InFront) / HandleScale;
}

MeshPtr ClosetMesh(Color color) {
    static Memo<Color, MeshPtr> meshes;
    return meshes.Get(color, [&] {
        MeshBuilder mesh;
        const Color inside = Shade(color, 0.45f);
        mesh.Box({{0, 1.15f, 0.75f}}, {1.5f, 2.3f, 0.06f}, inside, 0.02f);
        for (const float side : {-1.f, 1.f})
            mesh.Box({{side * 0.78f, 1.15f, 0.4f}}, {0.08f, 2.3f, 0.76f}, color, 0.03f);
        mesh.Box({{0, 2.33f, 0.4f}}, {1.66f, 0.1f, 0.8f}, White, 0.03f)
            .Box({{0, 0.03f, 0.4f}}, {1.56f, 0.06f, 0.76f}, Shade(color, 0.2f))
            .Capsule({{0, 2.05f, 0.55f}, {0, 0, 90}}, 0.02f, 1.45f, Gold);
        // Clothes on the rail, pushed to the sides to make room.
        const Color clothes[] = {Pink, Gold, Mint, Orange, Lilac, Red};
        for (int i = 0; i < 6; ++i) {
            // Three garments hang at x -0.66, -0.57 and -0.48 and three at 0.46, 0.55 and 0.64,
            // which leaves the middle clear. Odd ones tilt by 4 degrees and even ones by -3, so
            // that the row doesn't look ruled.
            const float x = (i < 3 ? -0.66f : 0.46f) + float(i % 3) * 0.09f;
            mesh.Box({{x, 1.68f, 0.58f}, {0, 0, float(i % 2 ? 4 : -3)}}, {0.07f, 0.62f, 0.36f}, clothes[i], 0.03f);
        }
        // A shoe rack at the bottom.
        mesh.Box({{-0.52f, 0.1f, 0.5f}}, {0.2f, 0.08f, 0.28f}, Red, 0.03f)
            .Box({{0.55f, 0.1f, 0.5f}}, {0.2f, 0.08f, 0.28f}, Ink, 0.03f);
        return mesh.Build();
    });
}

/// One door leaf with its hinge at the origin, swinging open towards the camera.
MeshPtr DoorMesh(Color color, float side) {
    // The key holds the side as well as the colour, because the leaves are mirror images and can't
    // share a mesh. With side -1 the panel's centre is at +0.37, so from its hinge at x -0.75 it
    // reaches to -0.01. The other leaf spans 0.01 to 0.75, which leaves a gap of 2 cm where they
    // meet.
    static Memo<std::pair<Color, float>, MeshPtr> meshes;
    return meshes.Get({color, side}, [&] {
        MeshBuilder mesh;
        mesh.Box({{-side * 0.37f, 1.15f, 0}}, {0.74f, 2.24f, 0.05f}, Lighten(color, 0.15f), 0.02f)
            .Box({{-side * 0.37f, 1.15f, -0.03f}}, {0.56f, 1.9f, 0.02f}, color, 0.02f)
            .Capsule({{-side * 0.66f, 1.15f, -0.05f}}, 0.022f, 0.26f, Gold);
        return mesh.Build();
    });
}

MeshPtr HandleMesh() {
    static const MeshPtr mesh = MeshBuilder().Detail(3).Sphere({}, HandleRadius, White).Build();
    return mesh;
}

MeshPtr RingMesh() {
    // A torus lies flat unless turned, so the quarter turn about x stands it up to face the
    // camera.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(3)
                                    .Torus({{0, 0, 0}, {90, 0, 0}}, 0.11f, 0.018f, Gold)
                                    .Sphere({}, 0.05f, Lighten(Gold, 0.5f))
                                    .Build();
    return mesh;
}

MeshPtr FurnitureMesh(Color main) {
    static Memo<Color, MeshPtr> meshes;
    return meshes.Get(main, [&] {
        // Merges the props into one mesh, so the set needs a single renderer. The table lamp
        // shares the cabinet's x and z and is raised by 0.6 to stand on it; move one and the other
        // has to follow.
        return MeshBuilder()
            .Append({{-1.12f, 0, 0.45f}, {0, 180, 0}}, *props::FloorLamp())
            .Append({{1.13f, 0, 0.45f}, {0, 180, 0}}, *props::Cabinet(0.5f, main))
            .Append({{1.13f, 0.6f, 0.45f}, {0, 180, 0}}, *props::TableLamp())
            .Append({{1.05f, 0, -0.9f}, {0, 160, 0}}, *props::Plant())
            .Build();
    });
}

Scenery RoomFor(Mood mood, Color closet) {
    static Memo<Mood, Scenery> rooms;
    return rooms.Get(mood, [&] {
        const Color wall = mood == Mood::Mint ? Lighten(Mint, 0.55f) : Peach;
        return Room({.wall = wall, .backWall = 0.9f})
            .Lay(props::RoundRug(1.1f, mood == Mood::Mint ? Violet : Pink), {0, 0, -0.6f})
            .Hang(props::Picture(props::Motif::Heart), {-1.2f, 1.9f}, 0.8f)
            .Hang(props::Clock(), {1.15f, 2.0f})
            .Put(props::Cabinet(0.5f, closet), {2.2f, 0, 0.4f})
            .Finish();
    });
}

// clang-format off
ClipPtr Squirm() {
    static const ClipPtr clip = Sway(0.5f,
        Pose{.chest = {0, 0, 3}, .head = {0, -6, 5}},
        Pose{.chest = {0, 0, -3}, .head = {0, 6, -5}}, Expression::Worried).Share();
    return clip;
}

ClipPtr Relief() {
    // Squashes to 94 percent at 0.3 and is back at 1. Starting and ending on the plain pose lets
    // it join Idle, which follows it, without a jerk.
    static const ClipPtr clip = Perform({{0, Pose{}}, {0.3f, Pose{.stretch = 0.94f}, Ease::OutBack}, {1, Pose{}}},
                                        Expression::Happy).Share();
    return clip;
}
// clang-format on

/// The lover's head leans towards the head's handle, the chest bending with it.
class LeanTowards : public Component {
public:
    Ref<GameObject> chest, handle;

protected:
    // Finds the turn that takes the parent's up direction onto the line from chest to handle and
    // applies it to the parent's rotation. The chest's own earlier rotation isn't read, so the
    // lean can't build up from frame to frame. With the handle straight above the chest the turn
    // is nil and the chest takes its parent's rotation. While either ref is empty nothing is
    // touched.
    void OnLateUpdate() override {
        if (!chest || !handle) return;
        const Vec3 from = chest->Position();
        const Vec3 towards = handle->Position() - from;
        const Quat body = chest->Parent()->Rotation();
        const Vec3 up = body * Math::Up;
        chest->SetRotation(Math::FromToRotation(up, towards) * body);
    }
};

struct Part {
    rules::FitInTheClosetBodyPartBehaviour& behaviour;
    GameObject& handle;
};

// Makes one draggable handle. `start` is in the handles' scaled frame, so the caller converts with
// HandleSpace first. This same object is what Bend or LeanTowards follows, so moving it moves the
// limb. The zone passed in must come from the same Fit, so that the BodyPart on both sides agrees.
Part AddPart(GameObject& handles, const Fit& fit, Vec3 start, rules::FitInTheCloset_SafetyChecker& zone) {
    GameObject& handle = handles.Child(fit.name, start);
    auto& part = handle.Add<rules::FitInTheClosetBodyPartBehaviour>();
    part._target = handle;
    part._correctColor = Green;
    part._warningColor = Red;
    part._safetyCheckers.push_back(zone);
    // The ball sits at the joint, at the screen's size of a finger whatever the frame's scale.
    GameObject& ball = handle.Child("Ball").SetLocalScale(1 / HandleScale).SetLocalEuler({0, 180, 0});
    ball.Add<MeshRenderer>(HandleMesh());
    // The ball's half turn cancels the lover's, so here -0.1 in z is towards the camera and the
    // icon lies on the near side.
    TextLabel::Create(ball, "Icon", fit.icon, 0.11f).At({0, 0, -0.1f});
    part._animator = Loops(ball, ui_clips::Pulse(), 1.5f);
    // The collider sits on the handle, inside the scaled frame, and not on the ball, whose scale
    // is already undone. Divided like this, its radius comes out at the same 0.1 m as the ball
    // that is seen.
    handle.Add<SphereCollider>(HandleRadius / HandleScale);
    auto& fittable = handle.Add<rules::FitInTheCloset_FittablePart>();
    fittable.BodyPart = fit.part;
    // Kinematic and without gravity, so that a handle stays where it is put instead of falling.
    handle.Add<Rigidbody>().IsKinematic = true;
    handle.Get<Rigidbody>()->UseGravity = false;
    return {part, handle};
}

// Wires one limb to its handle, walking down the joints from chest or hips. The slots are named
// for an arm but serve the leg too, with shin and foot in place of forearm and hand. Each Find is
// dereferenced at once, so the person must have the joints that `side` names, nested as the path
// says.
void Bend(GameObject& person, const joint::Side& side, bool arm, GameObject& target, Vec3 hint) {
    auto& ik = person.Add<rules::InverseKinematicControl>();
    ik.upperArm = *person.Find(std::string("Stature/Rig/Hips/") + (arm ? std::string("Chest/") + side.arm : side.leg));
    ik.forearm = *ik.upperArm->Find(arm ? side.forearm : side.shin);
    ik.hand = *ik.forearm->Find(arm ? side.hand : side.foot);
    ik.elbow = person.Child(arm ? "Elbow hint" : "Knee hint", hint);
    ik.target = target;
    ik.uppperArm_OffsetRotation = ik.forearm_OffsetRotation = {-90, 0, 0};
    // The handle is a ball whose own turn means nothing, so the limb takes just its position.
    ik.handMatchesTargetRotation = false;
}

// Builds in order of need: closet and relay, then the lover with a handle for each fit, then the
// husband, the environment's clips and the callbacks. The clips address "Closet/DoorL",
// "Closet/DoorR" and "Zones" as paths below the environment, so renaming one of those objects
// means changing the clips too.
rules::FitInTheClosetLevelManager& BuildLevel(GameObject& root, const Level& level) {
    auto& manager = root.Add<rules::FitInTheClosetLevelManager>();
    const Stage stage(root, Camera);
    manager.Camera = stage.camera;
    stage.camera.TakesTouches = true;
    RoomFor(level.mood, level.closet).AddTo(root);
    root.Child("Furniture").Add<MeshRenderer>(FurnitureMesh(level.closet == Blue ? Violet : Pink));

    // The closet, whose doors the environment swings.
    GameObject& environment = root.Child("Environment");
    auto& relay = environment.Add<Relay>();
    GameObject& closet = environment.Child("Closet");
    closet.Add<MeshRenderer>(ClosetMesh(level.closet));
    closet.Child("DoorL", {-0.75f, 0, 0.05f}).Add<MeshRenderer>(DoorMesh(level.closet, -1));
    closet.Child("DoorR", {0.75f, 0, 0.05f}).Add<MeshRenderer>(DoorMesh(level.closet, 1));
    // `open` is the rotation at which the leaves lie shut across the front; openL and openR are
    // the ones that stand wide.
    const Vec3 open{0, 0, 0}, openL{0, -115, 0}, openR{0, 115, 0};
    auto& knock = Stars(root, {-0.85f, 1.55f, -0.8f});
    manager.KnockParticle = knock;
    auto& knockText = TextLabel::Create(root, "Knock", "KNOCK KNOCK! 🚪", 0.13f, Ink).At({0, 0.42f, -1.3f});
    knockText.Object().SetActive(false);
    auto& line = TextLabel::Create(root, "Line", level.knock, 0.1f, Red).At({0, 0.62f, -1.3f});
    line.Object().SetActive(false);

    // The lover, who has to fold into it.
    GameObject& body = root.Child("Body");
    auto& playboy = body.Add<rules::FitInTheCloset_PlayboyBehaviour>();
    const Person lover = Person(body, level.lover, "Lover").Doing(Squirm());
    lover.Animator().On("Smile", Relief()).Then("Idle").On("Success", clips::Cheer()).On("Fail", clips::Gasp());
    playboy.Animator = lover.Animator();
    Automatic(Puff(body, {0, 1, -0.3f}));
    // The handles hang under the lover, whose frame HandleSpace assumes. The rings hang under the
    // environment instead, so that its clips can switch them off together.
    GameObject& handles = lover.Object().Child("Handles").SetLocalScale(HandleScale);
    GameObject& zones = environment.Child("Zones");

    GameObject& rig = lover.Object();
    for (const Fit& fit : level.fits) {
        // Goals are used as written, without HandleSpace, because the rings' parents are neither
        // turned nor scaled. Rings and handles both come to z -0.25, so that they can meet.
        const Vec3 goal{fit.to, InFront};
        GameObject& ring = zones.Child(std::string(fit.name) + " spot", goal);
        ring.Add<MeshRenderer>(RingMesh());
        Loops(ring, ui_clips::Pulse(), 0.8f);
        TextLabel::Create(ring, "Icon", fit.icon, 0.1f).At({0, 0, -0.05f});
        // The box is 12 cm wide and high, so a ball coming in level from the side begins to touch
        // it when the centres are 0.06 + 0.1 = 0.16 m apart. The depth of 0.6 m lets the two
        // differ a little in z.
        auto& trigger = ring.Add<BoxCollider>(Vec3(ZoneSize, ZoneSize, 0.6f));
        trigger.IsTrigger = true;
        auto& zone = ring.Add<rules::FitInTheCloset_SafetyChecker>();
        zone.BodyPart = fit.part;

        // A null side stands for the head, which has no chain of joints to bend and makes the
        // chest lean instead. The branches below test it before they use `arm` or the side's
        // names.
        const joint::Side* side = fit.part == BodyPart::LeftArm || fit.part == BodyPart::LeftLeg ? &joint::Left
                                  : fit.part == BodyPart::Head                                   ? nullptr
                                                                                                 : &joint::Right;
        const bool arm = fit.part == BodyPart::LeftArm || fit.part == BodyPart::RightArm;
        Vec3 start;
        if (!side) {
            start = rig.Find("Stature/Rig/Hips/Chest/Head")->Position() + Vec3(0, 0.22f, 0);
        } else {
            const std::string path = std::string("Stature/Rig/Hips/") + (arm ? "Chest/" : "");
            GameObject& limb = *rig.Find(path + (arm ? side->arm : side->leg));
            GameObject& end = *limb.Find(arm ? std::string(side->forearm) + "/" + side->hand
                                             : std::string(side->shin) + "/" + side->foot);
            start = end.Position();
        }
        // The joint's own depth is dropped and HandleSpace gives each handle the same one, in
        // front of the body. Play therefore starts with the balls about where the joints are seen.
        const Part part = AddPart(handles, fit, HandleSpace({start.x, start.y}), zone);
        if (!side) {
            auto& lean = rig.Add<LeanTowards>();
            lean.chest = *rig.Find("Stature/Rig/Hips/Chest");
            lean.handle = part.handle;
        } else {
            // Hints are in the lover's frame, where +z points to the camera: elbows are drawn out
            // to their own side and knees 1.2 m forwards. `sign` mirrors them for left and right.
            const Vec3 hint = arm ? Vec3(side->sign * 0.9f, 1.0f, 0.5f) : Vec3(side->sign * 0.25f, 0.5f, 1.2f);
            Bend(rig, *side, arm, part.handle, hint);
        }
    }
    // Hidden only now, after the joints have been looked up and measured above.
    body.SetActive(false);
    manager.PlayboyBehaviour = playboy;
    manager.EndTransform = root.Child("End", InCloset);

    // The husband, who waits behind the door off to the left.
    GameObject& husbandRoot = root.Child("Husband");
    const Person husband = Person(husbandRoot, level.husband, "Man").At({-2.2f, 0, -0.9f}).Turned(-90);
    husband.Animator()
        .LoopOn("Walk", clips::Walk())
        .On("Shrug", clips::Shrug())
        .Then("Shrugged")
        .Loop("Shrugged", clips::Think())
        .LoopOn("Fume", clips::Fume());
    // Two animators share the husband. This one, on his root, moves the "Man" child and shows the
    // captions, while the person's own plays the gestures. The cues from walkIn keep them in step.
    auto& husbandAnimator = husbandRoot.Add<Animator>();
    manager.HusbandAnimator = husbandAnimator;
    auto& found = TextLabel::Create(husbandRoot, "Found", level.found, 0.16f, Red).At({0, 1.92f, -1});
    found.Object().SetActive(false);
    auto& fooled = TextLabel::Create(husbandRoot, "Fooled", level.fooled, 0.13f, Ink).At({0, 1.92f, -1});
    fooled.Object().SetActive(false);
    const auto walkIn = [&](const char* then) {
        // The pointer and the trigger's name are copied into the actions, since these run after
        // this function's locals are gone. The closing gesture comes at 1.0, the moment the stride
        // stops moving him.
        Animator* man = &husband.Animator();
        return std::vector<Cue>{Cue(0, Action(man, [man] { man->SetTrigger("Walk"); })),
                                Cue(1.0f, Action(man, [man, then] { man->SetTrigger(then); }))};
    };
    const auto stride = [](float facing) {
        // He covers 1.52 m, from x -2.2 to -0.68, in the first second, turns to `facing` by 1.2
        // and stands there until 3.2. The repeated last keys hold him in place.
        return Clip(3.2f)
            .Position("Man",
                      {{0, {-2.2f, 0, -0.9f}}, {1.0f, {-0.68f, 0, -0.9f}, Ease::OutQuad}, {3.2f, {-0.68f, 0, -0.9f}}})
            .Rotation("Man", {{0, {0, 90, 0}}, {1.0f, {0, 90, 0}}, {1.2f, {0, facing, 0}}, {3.2f, {0, facing, 0}}});
    };
    // Waiting has no clip, so until a trigger comes he stays where he was placed. The captions
    // appear at 1.3 and 1.1, both after he has stopped walking.
    husbandAnimator.State("Waiting")
        .On("Success", stride(150).Active("Fooled", {{0, false}, {1.3f, true}}).Share(), walkIn("Shrug"))
        .On("Fail", stride(115).Active("Found", {{0, false}, {1.1f, true}}).Share(), walkIn("Fume"));

    // The environment: a knock, then play; the doors shut on a fit.
    auto& environmentAnimator = environment.Add<Animator>();
    manager.EnvironmentAnimator = environmentAnimator;
    const auto knockCue = [&](float at) { return Cue(at, relay, &Relay::InvokeKnockDoor); };
    // Start knocks at 0.1 and 0.6 and opens play at 1.3, just before the loop takes over at 1.4.
    // The spoken line appears at 0.1 and goes 0.3 into the first loop, so it is up for 1.3 + 0.3 =
    // 1.6 s. On a win the leaves are shut by 0.6, the same moment as the DoorClose cue, so the
    // lover vanishes behind them. The closing cues, at 3.3 and 2.6, lie inside their clips of 3.4
    // and 2.8.
    environmentAnimator.State("Waiting")
        .On("Start",
            Clip(1.4f)
                .Rotation("Closet/DoorL", {{0, openL}, {1.4f, openL}})
                .Rotation("Closet/DoorR", {{0, openR}, {1.4f, openR}})
                .Share(),
            {knockCue(0.1f), knockCue(0.6f), Cue(0.1f, Action(&line, [&line] { line.Object().SetActive(true); })),
             Cue(1.3f, relay, &Relay::InvokeReadyToPlay)})
        .Then("Knocking")
        .Loop("Knocking",
              Clip(2.4f)
                  .Rotation("Closet/DoorL", {{0, openL}, {2.4f, openL}})
                  .Rotation("Closet/DoorR", {{0, openR}, {2.4f, openR}})
                  .Share(),
              {knockCue(1.6f), knockCue(2.0f), Cue(0.3f, Action(&line, [&line] { line.Object().SetActive(false); }))})
        .On("Success",
            Clip(3.4f)
                .Rotation("Closet/DoorL", {{0, openL}, {0.25f, openL}, {0.6f, open, Ease::OutBack}, {3.4f, open}})
                .Rotation("Closet/DoorR", {{0, openR}, {0.25f, openR}, {0.6f, open, Ease::OutBack}, {3.4f, open}})
                .Active("Zones", {{0, false}})
                .Share(),
            {Cue(0.6f, relay, &Relay::InvokeDoorClose), Cue(3.3f, relay, &Relay::InvokeSuccess)})
        .On("Fail",
            Clip(2.8f)
                .Rotation("Closet/DoorL", {{0, openL}, {2.8f, openL}})
                .Rotation("Closet/DoorR", {{0, openR}, {2.8f, openR}})
                .Active("Zones", {{0, false}})
                .Share(),
            {Cue(2.6f, relay, &Relay::InvokeFail)});
    // Nothing holds the doors before Start runs, so they are set to its first key here and don't
    // jump when it begins.
    closet.Find("DoorL")->SetLocalEuler(openL);
    closet.Find("DoorR")->SetLocalEuler(openR);

    // The relay's wiring, as the level's authored callbacks.
    rules::FitInTheClosetLevelManager* level_ = &manager;
    // Knocks in the loop come 0.4 s apart, at 1.6 and 2.0, but each hides the text after 0.5.
    // Without the cancel, the first one's delay would run out at 2.1 and take away the second
    // knock's text after 0.1 s. The particle needs a game manager among the parents and is skipped
    // when there is none.
    relay.KnockDoor.Add(Action(level_, [level_, &knockText] {
        level_->KnockDoor();
        if (auto* game = level_->Object().GetInParents<rules::FitInTheClosetMinigameManager>())
            game->PlayKnockParticle();
        knockText.Object().SetActive(true).SetLocalScale(0.6f);
        Tween::CancelOn(knockText);
        Tween::Scale(knockText, Vec3(1), 0.2f).SetEase(Ease::OutBack);
        Tween::Delay(knockText, 0.5f, [&knockText] { knockText.Object().SetActive(false); });
    }));
    relay.ReadyToPlay.Add(Action(level_, [level_] { level_->StartGameplay(); }));
    relay.DoorClose.Add(Action(level_, [level_] { level_->DeactivatePlayboyBody(); }));
    relay.Success.Add(Action(level_, [level_] { level_->InvokeSuccess(); }));
    relay.Fail.Add(Action(level_, [level_] { level_->InvokeFailed(); }));
    auto& confetti = Confetti(root, {0, 1.6f, -0.6f});
    // Shares the event that hides the body, so the confetti bursts as the leaves meet.
    relay.DoorClose.Add(Action(&confetti, [&confetti] { confetti.Play(); }));

    manager.ScaredManIcon = sprites::Circle();
    return manager;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::FitInTheClosetMinigameManager>();
    game._gameType = MiniGameTypes::FitInTheCloset;
    game._endGameScore = 100;
    game._hasFailScreen = true;
    for (size_t i = 0; i < std::size(Levels); ++i) {
        const Level& level = Levels[i];
        // The lambda is stored and run later for a level's root. It may keep a reference to the
        // row, since that lies in the static table and not in this loop.
        game._levels.emplace_back(std::string("Closet ") + level.name,
                                  [&level](GameObject& levelRoot) -> rules::FitInTheClosetLevelManager& {
                                      return BuildLevel(levelRoot, level);
                                  });
    }

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Prompt(canvas, "Drag each red ball onto its gold ring!");

    // The countdown: the husband's face walks along the bar towards the lover's.
    const Bar bar = ProgressBar(canvas, "Countdown", {720, 60}, Red, 1);
    bar.frame.At(Anchors::Top, {0, -450});
    auto& timer = bar.frame.Object().Add<rules::FitInTheClosetTimer>();
    auto& shown = UnscaledAnimator(bar.frame.Object());
    // The bar rests at scale 0, so it is out of sight until Enter pops it in.
    shown.State("Hidden", Clip(0.1f).Scale("", {{0, 0.f}}).Share())
        .On("Enter", ui_clips::PopIn())
        .On("Exit", ui_clips::PopOut());
    timer.Animator = shown;
    timer._countdownBar = bar.fill;
    // The bar is 720 wide, so its ends are at -360 and 360. The lover's face sits just past the
    // left one, at -400, and the husband's starts just inside the right one, at 352.
    auto& scared = Disc(bar.frame, "Lover", 130, Gold).At({-400, 0});
    Emoji(scared, "Face", "😱", 90);
    timer._scaredManImage = scared;
    auto& angry = Disc(bar.frame, "Husband", 130, Red).At({352, 0});
    Emoji(angry, "Face", "😡", 90);
    timer._angryMan = angry.Object().Get<RectTransform>();
    auto& seconds = Label(bar.frame, "Seconds", "15", 52).At({0, 2});
    timer._timerText = seconds;
    timer.TimeLimit = TimeLimit;
    game._timer = timer;
    return game;
}

}  // namespace

// Hands over Assemble uncalled, so nothing is built here.
Template<MiniGameManager> FitInTheCloset() {
    return {"FitInTheCloset", Assemble};
}

}  // namespace content
