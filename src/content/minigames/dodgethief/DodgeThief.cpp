/*
 * Builds a game in which a thief sneaks down a corridor or drops down a shaft through grids of
 * laser beams, while the player drags hands and feet to the gaps. Assemble sets up the shared
 * canvas, light and tap area and records one builder per layout; BuildLevel then adds the thief,
 * the camera rig, the grids and the scenery. Positions across the way are spots (u, v), and At and
 * SizeOf turn them into world axes, so both directions share the same grids. Game progress runs on
 * triggers along the way and on cues inside the animation clips.
 */
#include "content/minigames/dodgethief/DodgeThief.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "minigames/fitinthecloset/DodgeThiefLevelManager.h"
#include "minigames/fitinthecloset/InverseKinematicControl.h"

namespace content {
namespace {

namespace rules = MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;
using namespace kit;
using namespace kit::palette;
using rules::LevelType;

/// The camera sits this far from the thief, square to the plane in which the limbs move.
constexpr float CameraDistance = 3.4f, FieldOfView = 50;
// At 3.4 m and 50 degrees the picture is 2 * 3.4 * tan(25°), about 3.17 m, high; over 1920 pixels
// that is about 1.65 mm per pixel. It holds while the limbs stay at CameraDistance from the
// camera.
const float MetresPerPixel = 2 * CameraDistance * std::tan(glm::radians(FieldOfView / 2)) / 1920;
// The scale of the frame that holds the handles: a local step of PixelsToUnits comes out as
// MetresPerPixel in the world. Lengths given in metres must therefore be divided by it before they
// go into that frame.
const float HandleScale = MetresPerPixel / rules::DodgeThiefBodyPartBehaviour::PixelsToUnits;
// BeamRadius is half a beam's thickness. DangerMargin is added on both sides of a beam, so the
// danger volume is 0.2 m wider and higher than the beam itself.
constexpr float LimbRadius = 0.08f, BeamRadius = 0.025f, DangerMargin = 0.1f;
/// How far before its beams a grid makes the thief jump, and how far behind them it lands.
constexpr float Approach = 2.3f, LandAfter = 0.7f;
const Color VaultBlue = Color::Hex(0x27307a), Steel = Color::Hex(0x9aa6d6), Glow = Color::Hex(0xff2d55);

/// Spots across the way, in metres: u to the screen's right, v to the screen's top, from the thief's origin.
struct Spot {
    float u, v;
};
// The two ends of a beam's centre line. A beam has to run level or upright, because AddGrid turns
// it into an axis-aligned box; a slanting one would fill its whole bounding rectangle.
struct Beam {
    Spot from, to;
};
// Beams to avoid and the spots where limbs fit. Grids are referred to by address, in the layouts
// and as the key in GridFrame, so they must be long-lived objects and not temporaries.
struct Grid {
    std::vector<Beam> beams;
    std::vector<Spot> gaps;
};

/// Where the limbs spread to at each jump: left hand, right hand, left foot, right foot.
const Spot Spread[] = {{-0.5f, 1.5f}, {0.5f, 1.5f}, {-0.3f, 0.3f}, {0.3f, 0.3f}};

// clang-format off
const Grid ArmsGrid{{{{-1.3f, 1.42f}, {-0.28f, 1.42f}}, {{0.28f, 1.42f}, {1.3f, 1.42f}}},
                    {{-0.4f, 1.66f}, {0.4f, 1.66f}, {-0.6f, 1.1f}, {0.6f, 1.1f}}};
// The beams leave an opening from u = -0.24 to 0.24 at foot height. Feet spread to u = -0.3 and
// 0.3 at v = 0.3, so both start on a beam and one has to move to the gap at (0, 0.32).
const Grid LegsGrid{{{{-1.3f, 0.3f}, {-0.24f, 0.3f}}, {{0.24f, 0.3f}, {1.3f, 0.3f}}},
                    {{0, 0.32f}, {-0.32f, 0.8f}, {0.32f, 0.8f}}};
// The upright beam at u = -0.5 runs through the left hand's spread spot (-0.5, 1.5), and the level
// one through the right foot's (0.3, 0.3), so one arm and one leg have to move.
const Grid MixedGrid{{{{-0.5f, 0.95f}, {-0.5f, 2.3f}}, {{0.24f, 0.3f}, {1.3f, 0.3f}}},
                     {{-0.2f, 1.68f}, {0, 0.32f}, {0.32f, 0.8f}}};
// clang-format on

struct Layout {
    const char* name;
    LevelType type;
    // Handed to the thief's controller as its MoveSpeed.
    float speed;
    // In the order in which the thief meets them. At least one is needed, since BuildLevel
    // measures the finish from the last one.
    std::vector<const Grid*> grids;
};
// The level builders in Assemble keep references to these entries, so the array must stay in
// static storage.
const Layout Layouts[] = {
    {"Corridor", LevelType::Horizontal, 1.6f, {&ArmsGrid, &LegsGrid, &MixedGrid}},
    {"Shaft", LevelType::Vertical, 1.2f, {&LegsGrid, &ArmsGrid, &MixedGrid}},
};
// The spacing has to exceed Approach + LandAfter, 3 m, or the thief would reach the next jump
// before landing from the last. With 4.2 it lands 0.7 m past one grid and meets the next jump
// trigger 1.9 m past it.
constexpr float GridSpacing = 4.2f, FirstGrid = 4.5f;

/// Where a spot across the way, at a distance along it, is in the world.
Vec3 At(LevelType type, Spot spot, float along) {
    // In the corridor v is height and the way runs along +z; in the shaft v is z and the way runs
    // down, hence the minus. Spot (0.3, 0.3) at 4.5 becomes (0.3, 0.3, 4.5) or (0.3, -4.5, 0.3).
    return type == LevelType::Horizontal ? Vec3(spot.u, spot.v, along) : Vec3(spot.u, -along, spot.v);
}
/// A box's size from its size across (u, v) and along.
Vec3 SizeOf(LevelType type, Vec2 across, float along) {
    // The same swap of axes as in At, but without the minus, since a size has no direction.
    return type == LevelType::Horizontal ? Vec3(across.x, across.y, along) : Vec3(across.x, along, across.y);
}

/// A volume that fingers pass through, so that the limbs inside it stay touchable.
Collider& Trigger(GameObject& object, Vec3 size) {
    object.SetLayer(Layers::IgnoreRaycast);
    auto& box = object.Add<BoxCollider>(size);
    box.IsTrigger = true;
    return box;
}

// Kept by radius and colour, so the four limbs of a thief, and those of later levels, share one
// mesh.
MeshPtr Ball(float radius, Color color) {
    static Memo<std::pair<float, Color>, MeshPtr> meshes;
    return meshes.Get({radius, color}, [&] { return MeshBuilder().Detail(3).Sphere({}, radius, color).Build(); });
}

// The torus is tipped by 90 degrees to face along z, as the corridor needs; AddGrid tips the ring
// once more for the shaft.
MeshPtr GapRing() {
    static const MeshPtr mesh =
        MeshBuilder().Detail(3).Torus({{}, {90, 0, 0}}, 0.13f, 0.018f, Gold).Sphere({}, 0.035f, Gold).Build();
    return mesh;
}

/// Keeps a marker level with the thief along the way while it is between two points, so that on the screen it sits
/// where the limb has to go.
class AlongThief : public Component {
public:
    Ref<GameObject> thief;
    LevelType type = LevelType::Horizontal;
    // Distances along the way, growing downwards in the shaft. from must not exceed to, as
    // std::clamp requires.
    float from = 0, to = 0;

protected:
    void OnLateUpdate() override {
        if (!thief) return;
        Vec3 p = Object().Position();
        // Undoes At: world position back to distance along the way. These are world coordinates
        // while from and to are measured from the level's root, so the root has to sit unturned at
        // the origin.
        const float along = type == LevelType::Horizontal ? thief->Position().z : -thief->Position().y;
        // For the grid at 4.5 the range is 2.2 to 4.5: with the thief at 1 the ring waits at 2.2,
        // with the thief at 3 it is at 3, and once the thief has passed the beams it stays at 4.5.
        const float clamped = std::clamp(along, from, to);
        if (type == LevelType::Horizontal) {
            p.z = clamped;
        } else {
            p.y = -clamped;
        }
        Object().SetPosition(p);
    }
};

/// Bends a limb to its handle only while the handle shows, and brings the handle back to the spread spot each time
/// it appears.
class LimbRig : public Component {
public:
    Ref<rules::InverseKinematicControl> ik;
    Ref<GameObject> handle, ball;
    // Where the handle returns to, in the local units of the scaled handle frame and not in
    // metres.
    Vec3 spread{0};

protected:
    void OnUpdate() override {
        // The ball's scale doubles as the sign that the limb is in play. AddThief starts it at 0,
        // and the small threshold counts a ball shrunk almost to nothing as hidden.
        const bool shown = ball->LocalScale().x > 0.001f;
        // Done just on the change from hidden to shown. Repeating it while the ball shows would
        // pull the handle out from under the player's finger in each update.
        if (shown && !_shown) handle->SetLocalPosition(spread);
        _shown = shown;
        // With the bending off, the limb is left to the animation clips, so running and landing
        // look natural between grids.
        ik->SetEnabled(shown);
    }

private:
    bool _shown = false;
};

// clang-format off
ClipPtr JumpPose() {
    // Reaches its spread pose at 0.15 s. AddThief puts a cue at 0.14 s in it, so shortening the
    // clip means moving that cue too.
    static const ClipPtr clip = Perform({{0, Pose{}}, {0.15f, Pose{.shift = {0, 0.1f, 0}, .chest = {-6, 0, 0},
        .left = {0, 80, 20}, .right = {0, 80, 20}, .leftLeg = {0, 10, 25}, .rightLeg = {0, 10, 25}}, Ease::OutBack}},
        Expression::Shocked).Share();
    return clip;
}
ClipPtr Landing() {
    // Starts crouched and straightens up within 0.25 s; the cue that sets the thief running again
    // sits at 0.24 s.
    static const ClipPtr clip = Perform({{0, Pose{.shift = {0, -0.15f, 0}, .leftLeg = {30, 60}, .rightLeg = {30, 60}}},
                                         {0.25f, Pose{}}}, Expression::Smug).Share();
    return clip;
}
ClipPtr Dangle() {
    // Sways between two nearly equal poses, so it can loop under the rope. In the shaft it stands
    // in for idling, starting and running alike.
    static const ClipPtr clip = Sway(1.4f, Pose{.left = {0, 70, 30}, .right = {0, 70, 30}, .leftLeg = {0, 8, 20},
        .rightLeg = {0, 8, 20}}, Pose{.left = {0, 76, 40}, .right = {0, 76, 40}, .leftLeg = {0, 12, 24},
        .rightLeg = {0, 12, 24}}, Expression::Smug).Share();
    return clip;
}
// clang-format on

struct Thief {
    // Both refer to parts of the level's scene, which owns them; the struct just carries them from
    // AddThief to BuildLevel.
    rules::ThiefBodyController& controller;
    GameObject& object;
};

// Builds the thief with its animations, four draggable handles and the tap hint. For each limb a
// handle is the target, an InverseKinematicControl bends the limb to it, and a LimbRig switches
// that bending on and off.
Thief AddThief(GameObject& root, const Layout& layout, Canvas& canvas) {
    const bool run = layout.type == LevelType::Horizontal;
    const Person person = Person(root, cast::Burglar, "Thief").Turned(180);
    GameObject& object = person.Object();
    // Laid flat in the shaft, so that the head points to +z, the screen's top, and the limbs
    // spread in a plane square to the camera overhead.
    if (!run) object.SetLocalEuler({90, 0, 0});
    auto& thief = object.Add<rules::ThiefBodyController>();
    thief.MoveSpeed = layout.speed;
    object.Add<CapsuleCollider>(0.25f, 1.7f).Center = {0, 0.9f, 0};
    auto& body = object.Add<Rigidbody>();
    // Kinematic and without gravity: the controller moves the thief, and physics neither drops it
    // nor pushes it aside.
    body.IsKinematic = true;
    body.UseGravity = false;

    using Thief = rules::ThiefBodyController;
    Animator& animator = person.Animator();
    if (run) {
        animator.Loop("Idle", clips::Sneak());
        animator.While("Run", clips::Run(), {Cue(0, thief, &Thief::Running)});
    } else {
        animator.Loop("Idle", Dangle());
        animator.On("JumpCont", Dangle()).Then("Idle");
        animator.On("Start", Dangle()).Then("Idle");
        animator.While("Run", Dangle(), {Cue(0, thief, &Thief::Running)});
    }
    // The cues carry the game forward: the jump hands the limbs over to the handles, the landing
    // starts the run again, and the shock and the victory report back to the controller. A cue's
    // time has to stay within its clip, as 0.14 does in the 0.15 s jump.
    animator.On("Jump", JumpPose(), {Cue(0.14f, thief, &Thief::ActivateIKFromAnim)})
        .On("Land", Landing(), {Cue(0.24f, thief, &Thief::Run)})
        .Then("Idle")
        .On("Shocked", clips::Panic(), {Cue(1.3f, thief, &Thief::ShowRewarded)})
        .On("Victory", clips::Cheer(), {Cue(0.9f, thief, &Thief::OnVictory)})
        .Then("Cheering")
        .Loop("Cheering", clips::Dance());

    // The handles live in a frame square to the camera, scaled so that each keeps under the finger.
    GameObject& handles = object.Child("Handles").SetLocalScale(HandleScale);
    // This sets the world rotation, which cancels the shaft thief's 90 degree tilt. Screen up is
    // then y in the corridor and z in the shaft, the axes that the spread spots below are written
    // in.
    handles.SetRotation(Quat());
    // The order must match Spread: left hand, right hand, left foot, right foot. The first two are
    // taken as arms.
    const joint::Side* sides[] = {&joint::Left, &joint::Right, &joint::Left, &joint::Right};
    for (int i = 0; i < 4; ++i) {
        const bool arm = i < 2;
        const joint::Side& side = *sides[i];
        // Dividing by HandleScale cancels the frame's scale, so the left hand's handle really lies
        // 0.5 m to the left and 1.5 m towards the head.
        const Vec3 spread = Vec3(Spread[i].u, run ? Spread[i].v : 0, run ? 0 : Spread[i].v) / HandleScale;
        GameObject& handle = handles.Child(std::string(arm ? "Hand " : "Foot ") + (side.sign < 0 ? "L" : "R"), spread);
        auto& limb = handle.Add<rules::DodgeThiefBodyPartBehaviour>();
        limb._target = handle;
        limb.IsHorizontal = run;
        limb._correctColor = Green;
        limb._warningColor = Red;
        // The reach in handle units: 1.3 m to either side, and from 0.1 m below the thief's origin
        // to 2.3 m above it. That takes in the gaps of the three grids, which lie within 0.6 m
        // sideways and between 0.32 and 1.68 m up.
        limb._minX = -1.3f / HandleScale;
        limb._maxX = 1.3f / HandleScale;
        limb._minY = -0.1f / HandleScale;
        limb._maxY = 2.3f / HandleScale;
        // Scale 0 hides the ball, and LimbRig reads that as a limb not in play, so the thief
        // starts under the control of its clips.
        GameObject& ball = handle.Child("Ball").SetLocalScale(0);
        // The ball sits a little towards the camera, so that the glove or shoe never hides it.
        const Vec3 towardsCamera = run ? Vec3(0, 0, -0.16f) : Vec3(0, 0.16f, 0);
        // The mesh undoes the frame's scale, so at ball scale 1 it is drawn at its true radius of
        // 0.08 * 1.25 = 0.1 m.
        ball.Child("Mesh", towardsCamera / HandleScale)
            .SetLocalScale(1 / HandleScale)
            .Add<MeshRenderer>(Ball(LimbRadius * 1.25f, White));
        ball.Add<Animator>().State("Rest").While("WillFail", ui_clips::Pulse());
        limb.ConrolPoint = ball;
        // In the world this is 0.08 m, a little less than the ball that is drawn, so a limb must
        // visibly overlap a volume before it touches it.
        handle.Add<SphereCollider>(LimbRadius / HandleScale);
        auto& limbBody = handle.Add<Rigidbody>();
        // The handle stays where it is dragged or placed; gravity and collisions do not move it.
        limbBody.IsKinematic = true;
        limbBody.UseGravity = false;
        auto& checker = handle.Add<rules::DodgeThiefBodyLaserChecker>();
        checker.BodyPartBehaviour = limb;
        // The limb and its checker know each other: the checker reports to the limb, and the limb
        // keeps its checkers in a list.
        limb._laserCheckers.push_back(checker);
        thief._bodyPartBehaviours.push_back(limb);

        auto& ik = object.Add<rules::InverseKinematicControl>();
        // The chain is looked up by joint name, from upper limb to lower limb to hand or foot. The
        // names must exist in the person's skeleton, since each result is dereferenced straight
        // away.
        GameObject& upper = *object.Find(arm ? side.arm : side.leg);
        ik.upperArm = upper;
        ik.forearm = *upper.Find(arm ? side.forearm : side.shin);
        ik.hand = *ik.forearm->Find(arm ? side.hand : side.foot);
        // Hints lie in the thief's own frame. Elbows are drawn 0.9 m outwards and towards -z,
        // knees 0.4 m outwards and towards +z, so arms and legs fold in opposite directions;
        // side.sign mirrors left and right.
        ik.elbow = object.Child(arm ? "Elbow hint" : "Knee hint",
                                arm ? Vec3(side.sign * 0.9f, 1.2f, -0.4f) : Vec3(side.sign * 0.4f, 0.6f, 0.8f));
        ik.target = handle;
        ik.uppperArm_OffsetRotation = ik.forearm_OffsetRotation = {-90, 0, 0};
        ik.handMatchesTargetRotation = false;
        // Off until the ball shows; from then on LimbRig sets this in each of its updates.
        ik.SetEnabled(false);
        auto& rig = object.Add<LimbRig>();
        rig.ik = ik;
        rig.handle = handle;
        rig.ball = ball;
        rig.spread = spread;
    }
    thief.RopeAnchor = object.Child("Rope anchor", {0, 0.95f, 0});
    // Last, since children take their parent's layer: fingers pass through the body to the handles.
    object.SetLayer(Layers::IgnoreRaycast);

    auto& tap = Label(canvas, "Tap", run ? "Tap to sneak in! 👆" : "Tap to drop in! 👆", 80, Gold);
    tap.At(Anchors::Bottom, {0, 420});
    auto& tapAnimator = UnscaledAnimator(tap.Object());
    tapAnimator.Loop("Bob", ui_clips::Bob()).On("Tap", ui_clips::PopOut());
    // Hidden at first; the controller gets its animator through TapText.
    tap.Object().SetActive(false);
    thief.TapText = tapAnimator;
    return {thief, object};
}

/// Light sources, which ignore the light around them: a beam's core, a skylight.
MaterialPtr Glowing() {
    // One material shared by the beams' cores and the corridor's skylights.
    static const MaterialPtr material = Material{.Unlit = true}.Share();
    return material;
}
/// The haze around a beam.
MaterialPtr BeamGlow() {
    static const MaterialPtr material = Material{.Tint = Colors::White.WithAlpha(0.4f), .Unlit = true}.Share();
    return material;
}

/// The steel gate that carries a grid's emitters, drawn with the grid in a level that runs along z: a lamp box at
/// each end of a beam that meets the gate.
MeshPtr GridFrame(const Grid& grid) {
    // The address serves as the key, so the corridor and the shaft share one frame mesh for the
    // same grid.
    static Memo<const Grid*, MeshPtr> meshes;
    return meshes.Get(&grid, [&] {
        const Color steel = Color::Hex(0xa9b4e8), band = Color::Hex(0x5a67b4);
        MeshBuilder mesh;
        mesh.Detail(1);
        for (const float side : {-1.f, 1.f}) {
            mesh.Box({{side * 1.45f, 1.25f, 0}}, {0.14f, 2.5f, 0.16f}, steel, 0.03f)
                .Box({{side * 1.45f, 0.06f, 0}}, {0.26f, 0.12f, 0.3f}, band, 0.03f);
            for (float y = 0.5f; y < 2.4f; y += 0.6f) {
                mesh.Box({{side * 1.45f, y, 0}}, {0.16f, 0.05f, 0.18f}, band);
            }
        }
        mesh.Box({{0, 2.5f, 0}}, {3.04f, 0.14f, 0.16f}, steel, 0.03f)
            .Box({{0, 2.5f, -0.085f}}, {2.6f, 0.05f, 0.01f}, band);
        for (const Beam& beam : grid.beams) {
            for (const Spot end : {beam.from, beam.to}) {
                // Lamps go just where a beam reaches the gate: an end at u = 1.3 gets one on the
                // post at 1.36, and an end at v = 2.3 one under the lintel at 2.41. Inner ends,
                // such as u = 0.28, stop in mid-air and are skipped.
                const bool side = std::abs(end.u) > 1.2f, top = end.v > 2.2f;
                if (!side && !top) continue;
                const Vec3 at = side ? Vec3(std::copysign(1.36f, end.u), end.v, 0) : Vec3(end.u, 2.41f, 0);
                mesh.Box({at}, {0.16f, 0.16f, 0.2f}, Ink, 0.03f).Box({at, {}, Vec3(0.6f)}, {0.16f, 0.16f, 0.21f}, Red);
            }
        }
        return mesh.Build();
    });
}

/// Lays a grid of beams at `along`, with its jump trigger before it, its danger and safe volumes reaching back to
/// that trigger, and its landing behind it.
rules::LaserObstacleBehaviour& AddGrid(GameObject& root, const Layout& layout, const Grid& grid, float along,
                                       GameObject& thief, int index) {
    const LevelType type = layout.type;
    GameObject& object = root.Child("Grid " + std::to_string(index + 1));
    auto& obstacle = object.Add<rules::LaserObstacleBehaviour>();
    // The grid's own trigger is its jump volume.
    Trigger(object, SizeOf(type, {3, 3}, 0.2f)).Center = At(type, {0, 1}, along - Approach);

    GameObject& look = object.Child("Frame", At(type, {0, 0}, along));
    look.Add<MeshRenderer>(GridFrame(grid)).CastsShadow = false;
    // The frame is modelled upright for the corridor, so in the shaft it is laid flat, its front
    // turned up to the camera.
    if (type == LevelType::Vertical) look.SetLocalEuler({90, 0, 0});
    if (type == LevelType::Horizontal) {
        // The beams' red light pooled on the floor under the gate.
        static const MeshPtr pool = MeshBuilder().Detail(1).Box({}, {2.9f, 0.01f, 0.7f}, Glow, 0.005f).Build();
        auto& glow = object.Child("Glow", At(type, {0, 0.02f}, along)).Add<MeshRenderer>(pool, BeamGlow());
        glow.CastsShadow = false;
    }

    // The extra 0.3 m makes the volumes overlap both ends of the approach, so that a limb is
    // already inside one when the jump begins.
    const float depth = Approach + 0.3f;
    // For the grid at 4.5 the middle is 3.25 and the volumes reach from 1.95 to 4.55: from 0.25 m
    // before the jump trigger's centre at 2.2 to just past the beams.
    const float middle = along - Approach / 2 - 0.1f;
    for (size_t b = 0; b < grid.beams.size(); ++b) {
        const Beam& beam = grid.beams[b];
        const Vec2 from{beam.from.u, beam.from.v}, to{beam.to.u, beam.to.v};
        const Spot centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // The left beam of ArmsGrid runs from u = -1.3 to -0.28 at v = 1.42, which gives a centre
        // at u = -0.79 and a size of 1.07 by 0.05 m. The radius is added on both sides, so even a
        // level beam has some height.
        const Vec2 across{std::abs(to.x - from.x) + 2 * BeamRadius, std::abs(to.y - from.y) + 2 * BeamRadius};
        GameObject& laser = object.Child("Beam " + std::to_string(b + 1), At(type, centre, along));
        Trigger(laser, SizeOf(type, across, 0.08f));
        obstacle._lasers.push_back(laser.Add<rules::DodgeThiefLaserBehaviour>());
        // A white-hot core in a red glow, both lit by nothing, so that a beam reads as light in the dark.
        MeshBuilder mesh;
        mesh.Detail(2)
            .Box({}, SizeOf(type, across, 0.03f), Color::Hex(0xffe1e8), BeamRadius * 0.7f)
            .Slot(1)
            .Box({}, SizeOf(type, across + Vec2(0.06f), 0.09f), Glow, BeamRadius + 0.03f)
            .Box({}, SizeOf(type, across + Vec2(0.16f), 0.2f), Glow, BeamRadius + 0.08f);
        auto& beamRenderer = laser.Add<MeshRenderer>(mesh.Build());
        // The order follows the mesh's slots: slot 0 is the opaque core, slot 1 the two nested
        // boxes of haze, which overlap and so look denser near the core.
        beamRenderer.Materials = {Glowing(), BeamGlow()};
        beamRenderer.CastsShadow = false;
        GameObject& danger = object.Child("Danger " + std::to_string(b + 1), At(type, centre, middle));
        // A long tunnel in front of the beam, which tells of a badly placed limb during the
        // approach and not just at the beam. In ArmsGrid it spans v from 1.295 to 1.545, so a hand
        // at its spread height of 1.5 starts inside.
        Trigger(danger, SizeOf(type, across + Vec2(2 * DangerMargin), depth));
        danger.Add<rules::DodgeThiefLaserContactChecker>();
    }
    for (size_t g = 0; g < grid.gaps.size(); ++g) {
        const Spot gap = grid.gaps[g];
        GameObject& spot = object.Child("Gap " + std::to_string(g + 1), At(type, gap, middle));
        // The tag marks the volume as a gap; it has to be kept when the object is renamed or
        // rebuilt.
        spot.Tag = "Target";
        // As deep as the danger volumes, so a limb can settle in the gap at any time between the
        // jump and the beams.
        Trigger(spot, SizeOf(type, {0.16f, 0.16f}, depth));
        GameObject& ring = object.Child("Gap ring " + std::to_string(g + 1), At(type, gap, along - Approach));
        ring.Add<MeshRenderer>(GapRing());
        if (type == LevelType::Vertical) ring.SetLocalEuler({90, 0, 0});
        Loops(ring, ui_clips::Pulse(), 0.8f);
        auto& follow = ring.Add<AlongThief>();
        follow.thief = thief;
        follow.type = type;
        // The ring waits at the jump point, then travels level with the thief and stops in the
        // plane of the beams.
        follow.from = along - Approach;
        follow.to = along;
    }
    // Behind the beams, so that the landing starts after the body has passed them.
    GameObject& land = object.Child("Land", At(type, {0, 1}, along + LandAfter));
    Trigger(land, SizeOf(type, {3, 3}, 0.2f));
    land.Add<rules::DodgeThiefLandTrigger>()._laserObstacleParent = object;
    return obstacle;
}

// The vault at night: deep blues that stay light enough to read, gold for what is worth taking.
const Color WallBlue = Color::Hex(0x2e3c98), PanelBlue = Color::Hex(0x3a4cb4), Trim = Color::Hex(0x6b7cd8),
            FloorBlue = Color::Hex(0x232d80), TileBlue = Color::Hex(0x303e9c), CeilingBlue = Color::Hex(0x1f2870),
            Moonlight = Color::Hex(0xcdeeff);
constexpr float HalfWidth = 1.8f, Ceiling = 3.3f;

/// Gallery walls along z, hung with pictures between pilasters, from `from` to `to`.
void AddGalleryWalls(MeshBuilder& mesh, float from, float to) {
    const float length = to - from, middle = (from + to) / 2;
    using props::Motif;
    static const MeshPtr pictures[] = {props::Picture(Motif::Hills, Gold), props::Picture(Motif::Star, Gold),
                                       props::Picture(Motif::Heart, Gold)};
    for (const float side : {-1.f, 1.f}) {
        // Subtracting side * something moves a piece from the wall into the corridor, on either
        // side; adding it moves the piece outwards. The wall itself goes outwards, which leaves
        // the full width free.
        const float wall = side * HalfWidth;
        mesh.Box({{wall + side * 0.05f, Ceiling / 2, middle}}, {0.1f, Ceiling, length}, WallBlue)
            .Box({{wall - side * 0.03f, 0.45f, middle}}, {0.06f, 0.9f, length}, Shade(WallBlue, 0.25f))
            .Box({{wall - side * 0.07f, 0.92f, middle}}, {0.08f, 0.07f, length}, Trim)
            .Box({{wall - side * 0.07f, Ceiling - 0.2f, middle}}, {0.1f, 0.14f, length}, Trim)
            .Box({{wall - side * 0.03f, 0.05f, middle}}, {0.08f, 0.1f, length}, Ink);
        // The right wall starts one picture later, so that two pictures facing each other differ.
        int n = side < 0 ? 0 : 1;
        for (float z = from + 0.75f; z < to; z += 1.5f) {
            mesh.Box({{wall - side * 0.065f, 0.45f, z}}, {0.02f, 0.6f, 1.1f}, PanelBlue);
        }
        for (float z = from + 1.5f; z < to - 0.5f; z += 3) {
            mesh.Box({{wall - side * 0.1f, Ceiling / 2, z}}, {0.14f, Ceiling, 0.24f}, Trim)
                .Box({{wall - side * 0.12f, 0.12f, z}}, {0.2f, 0.24f, 0.32f}, Lighten(Trim, 0.2f));
            // Pictures hang midway between two pilasters. Near the end of the wall there is no
            // room for the 1.5 m panel, so that bay stays empty.
            const float between = z + 1.5f;
            if (between > to - 0.8f) continue;
            mesh.Box({{wall - side * 0.07f, 1.95f, between}}, {0.04f, 1.3f, 1.5f}, PanelBlue)
                .Append({{wall - side * 0.13f, 1.95f, between}, {0, -side * 90, 0}, Vec3(1.6f)}, *pictures[n++ % 3])
                // A little lamp over each picture, its light on the canvas.
                .Box({{wall - side * 0.2f, 2.75f, between}}, {0.12f, 0.05f, 0.5f}, Gold, 0.02f);
        }
    }
}

// Builds the corridor as one mesh, kept by the finish distance. The skylight panes are in slot 1,
// which BuildLevel gives a glowing material; the rest is in slot 0.
MeshPtr CorridorMesh(float finish) {
    static Memo<float, MeshPtr> meshes;
    return meshes.Get(finish, [&] {
        // The corridor begins 3 m behind the thief's start and ends at the wall behind the vault
        // door, 1.45 m past the finish.
        const float from = -3, to = finish + 1.45f, length = to - from, middle = (from + to) / 2;
        MeshBuilder mesh;
        mesh.Detail(1).Box({{0, -0.05f, middle}}, {2 * HalfWidth, 0.1f, length}, FloorBlue);
        // A checked marble floor with a runner down the middle.
        for (float z = from; z < to; z += 0.7f) {
            // Adding 0.7 repeatedly leaves small rounding errors, and a quotient of 2.9999 would
            // be cut down to 2. The added half rounds to the nearest row and keeps the checks
            // regular.
            const int row = int((z - from) / 0.7f + 0.5f);
            for (int column = 0; column < 5; ++column) {
                // Half of the squares are left out, and the floor slab shows through as the other
                // colour.
                if ((row + column) % 2) continue;
                mesh.Box({{-1.4f + 0.7f * float(column), 0.002f, z + 0.35f}}, {0.68f, 0.004f, 0.68f}, TileBlue);
            }
        }
        // The layers rise in small steps, with tiles up to 0.004 m, the border up to 0.014 and the
        // runner up to 0.018, so that their faces do not flicker through each other.
        mesh.Box({{0, 0.008f, middle}}, {1.3f, 0.012f, length}, Trim)
            .Box({{0, 0.012f, middle}}, {1.18f, 0.012f, length}, Color::Hex(0x5a3fb8));
        AddGalleryWalls(mesh, from, to);
        // A coffered ceiling with skylights, through which the moon lights the floor.
        mesh.Box({{0, Ceiling + 0.05f, middle}}, {2 * HalfWidth, 0.1f, length}, CeilingBlue);
        // A cross beam stands every 3 m, with a skylight centred between it and the next. The slot
        // goes back to 0 after the pane, or the bars would glow as well.
        for (float z = from + 1.5f; z < to; z += 3) {
            mesh.Box({{0, Ceiling - 0.03f, z}}, {2.8f, 0.06f, 0.16f}, Trim)
                .Slot(1)
                .Box({{0, Ceiling - 0.01f, z + 1.5f}}, {1.4f, 0.02f, 1.8f}, Moonlight)
                .Slot(0)
                .Box({{0, Ceiling - 0.03f, z + 1.5f}}, {1.5f, 0.04f, 0.08f}, Ink)
                .Box({{0, Ceiling - 0.03f, z + 1.5f}}, {0.08f, 0.04f, 1.9f}, Ink);
        }
        // Treasures on pedestals between the grids, out of the thief's way.
        static const MeshPtr cases[] = {props::DisplayCase(Pink), props::DisplayCase(Sky), props::DisplayCase(Green),
                                        props::DisplayCase(Violet)};
        int g = 0;
        // Starts 1.9 m before the first grid and keeps the grids' spacing, so a case does not end
        // up inside a gate. For a finish at 15.9 the pairs stand at about 2.6, 6.8, 11 and 15.2.
        for (float z = 2.6f; z < finish - 0.5f; z += GridSpacing) {
            for (const float side : {-1.f, 1.f}) {
                mesh.Append({{side * 1.3f, 0, z}, {0, side * 20, 0}}, *cases[g++ % 4]);
            }
        }
        // The end wall, with the round door of the strongroom in it, and what lies behind the door.
        const float wall = to, opening = 1.9f, top = 1.5f + opening / 2, bottom = 1.5f - opening / 2;
        const Color steel = Color::Hex(0x6a78c0);
        // Four slabs leave a square hole 1.9 m wide, from 0.55 to 2.45 m up. Its corners are about
        // 1.34 m from the centre, so the round door of radius 1.4 covers it.
        mesh.Box({{-(HalfWidth + opening / 2) / 2, Ceiling / 2, wall}}, {HalfWidth - opening / 2, Ceiling, 0.1f}, steel)
            .Box({{(HalfWidth + opening / 2) / 2, Ceiling / 2, wall}}, {HalfWidth - opening / 2, Ceiling, 0.1f}, steel)
            .Box({{0, (top + Ceiling) / 2, wall}}, {opening, Ceiling - top, 0.1f}, steel)
            .Box({{0, bottom / 2, wall}}, {opening, bottom, 0.1f}, steel)
            .Detail(3)
            .Torus({{0, 1.5f, wall - 0.06f}, {90, 0, 0}}, 1.5f, 0.09f, Gold)
            .Detail(1);
        for (int i = 0; i < 12; ++i) {
            const float a = glm::radians(30.f * float(i));
            mesh.Box({{1.75f * std::cos(a), 1.5f + 1.75f * std::sin(a), wall - 0.07f}, {0, 0, 30.f * float(i)}},
                     {0.12f, 0.12f, 0.05f}, Lighten(steel, 0.25f), 0.02f);
        }
        // The middle of the strongroom, whose floor reaches 3.2 m back from the end wall.
        const float room = wall + 1.6f;
        mesh.Box({{0, -0.04f, room}}, {3, 0.1f, 3.2f}, Shade(steel, 0.3f))
            .Box({{0, 1.6f, room + 1.5f}}, {3, 3.2f, 0.1f}, Shade(steel, 0.15f))
            .Append({{-0.55f, 0, room}}, *props::GoldBars())
            .Append({{0.55f, 0, room - 0.2f}, {0, 15, 0}}, *props::GoldBars());
        // Shelves of loot on the far wall, at the height of the doorway, so that the open door shows them.
        const MeshPtr bars = props::GoldBars();
        for (const float y : {0.7f, 1.4f}) {
            mesh.Box({{0, y - 0.03f, room + 1.25f}}, {2.6f, 0.06f, 0.4f}, Trim);
            for (const float x : {-0.8f, 0.f, 0.8f}) mesh.Append({{x, y, room + 1.25f}, {}, Vec3(0.9f)}, *bars);
        }
        mesh.Box({{0, 2.07f, room + 1.25f}}, {2.6f, 0.06f, 0.4f}, Trim)
            .Append({{-0.5f, 2.1f, room + 1.25f}, {}, Vec3(1.4f)}, *props::Diamond(Pink))
            .Append({{0.5f, 2.1f, room + 1.25f}, {}, Vec3(1.4f)}, *props::Diamond(Sky));
        return mesh.Build();
    });
}

// Builds the shaft as one mesh, kept by its depth, which is the distance to the finish.
MeshPtr ShaftMesh(float depth) {
    static Memo<float, MeshPtr> meshes;
    return meshes.Get(depth, [&] {
        // Across the shaft, x runs to the screen's right and z to its top; the shaft goes down from the roof.
        constexpr float Roof = 0.6f, MiddleZ = 0.9f;
        // For a depth of 15.9 the floor lies at -16.5, which is 0.6 m below the finish. BuildLevel
        // repeats this sum and the roof height for the deposit boxes, so the two must change
        // together.
        const float floor = -depth - 0.6f, height = Roof - floor, middleY = (Roof + floor) / 2;
        MeshBuilder mesh;
        mesh.Detail(1);
        // Panelled walls above and below; the walls left and right carry safe-deposit boxes.
        for (const float side : {-1.f, 1.f}) {
            mesh.Box({{side * (HalfWidth + 0.05f), middleY, MiddleZ}}, {0.1f, height, 2 * HalfWidth + 0.2f}, WallBlue)
                .Box({{0, middleY, MiddleZ + side * (HalfWidth + 0.05f)}}, {2 * HalfWidth, height, 0.1f},
                     Shade(WallBlue, 0.08f));
            for (float y = Roof - 1.2f; y > floor + 0.6f; y -= 1.4f) {
                mesh.Box({{0, y, MiddleZ + side * (HalfWidth - 0.02f)}}, {2.8f, 1.1f, 0.04f}, PanelBlue)
                    .Box({{0, y - 0.62f, MiddleZ + side * (HalfWidth - 0.04f)}}, {3.4f, 0.06f, 0.08f}, Trim);
            }
        }
        // A steel rail round the shaft at each grid, where its emitters sit.
        for (float along = FirstGrid; along < depth - 1; along += GridSpacing) {
            for (const float side : {-1.f, 1.f}) {
                // The rails stand at the same distances as the grids in BuildLevel: 4.5, 8.7 and
                // 12.9 for a depth of 15.9. The loop's limit stops it before a rail would come
                // below the last grid.
                mesh.Box({{side * (HalfWidth - 0.1f), -along, MiddleZ}}, {0.2f, 0.3f, 2 * HalfWidth}, Trim)
                    .Box({{0, -along, MiddleZ + side * (HalfWidth - 0.1f)}}, {2 * HalfWidth, 0.3f, 0.2f}, Trim);
            }
        }
        // The roof the thief comes in by, around its skylight.
        const Color roof = Color::Hex(0x4a4aa6);
        // Four slabs around a hole 1.8 m square, with x from -0.9 to 0.9 and z from 0 to 1.8. The
        // glass pane in BuildLevel is made to this size.
        mesh.Box({{-1.45f, Roof - 0.05f, MiddleZ}}, {1.1f, 0.1f, 4.4f}, roof)
            .Box({{1.45f, Roof - 0.05f, MiddleZ}}, {1.1f, 0.1f, 4.4f}, roof)
            .Box({{0, Roof - 0.05f, -0.6f}}, {1.8f, 0.1f, 1.2f}, roof)
            .Box({{0, Roof - 0.05f, 2.4f}}, {1.8f, 0.1f, 1.2f}, roof);
        for (const float side : {-1.f, 1.f}) {
            mesh.Box({{side * 0.98f, Roof + 0.06f, MiddleZ}}, {0.16f, 0.12f, 2.12f}, Trim)
                .Box({{0, Roof + 0.06f, MiddleZ + side * 0.98f}}, {2.12f, 0.12f, 0.16f}, Trim);
        }
        // The strongroom's floor: tiles, a gold star, the loot and the prize on its plinth.
        mesh.Box({{0, floor - 0.05f, MiddleZ}}, {2 * HalfWidth, 0.1f, 2 * HalfWidth}, FloorBlue);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                if ((row + column) % 2) continue;
                mesh.Box({{-1.4f + 0.7f * float(column), floor + 0.002f, MiddleZ - 1.4f + 0.7f * float(row)}},
                         {0.68f, 0.004f, 0.68f}, TileBlue);
            }
        }
        // The discs and the star are stacked about 1 cm apart, for the same reason as the
        // corridor's runner.
        mesh.Detail(4)
            .Cylinder({{0, floor + 0.01f, MiddleZ}}, 1.2f, 0.01f, Trim)
            .Cylinder({{0, floor + 0.02f, MiddleZ}}, 1.1f, 0.01f, Color::Hex(0x5a3fb8))
            .Detail(1)
            .Extrude({{0, floor + 0.03f, MiddleZ}, {90, 0, 0}, Vec3(0.9f)}, StarOutline(), 0.01f, Gold)
            .Append({{-0.95f, floor, -0.35f}, {0, 25, 0}}, *props::GoldBars())
            .Append({{0.95f, floor, -0.3f}, {0, -20, 0}}, *props::GoldBars())
            .Append({{-0.8f, floor, 2.15f}, {0, 10, 0}}, *props::GoldBars())
            .Append({{-1.3f, floor, 0.9f}, {0, 90, 0}}, *props::Safe(Color::Hex(0x7a86c8)))
            .Box({{0.72f, floor + 0.05f, 1.95f}}, {0.6f, 0.1f, 0.6f}, Gold, 0.03f)
            .Box({{0.72f, floor + 0.11f, 1.95f}}, {0.5f, 0.03f, 0.5f}, Red, 0.01f)
            .Append({{0.72f, floor + 0.12f, 1.95f}, {}, Vec3(1.6f)}, *props::Diamond(Sky));
        return mesh.Build();
    });
}

// Builds one whole level under root: the thief first, since the camera rig and the grids refer to
// it, then the rig, the grids, the finish and the scenery for its direction.
rules::DodgeThiefLevelManager& BuildLevel(GameObject& root, const Layout& layout, Canvas& canvas) {
    const bool run = layout.type == LevelType::Horizontal;
    auto& level = root.Add<rules::DodgeThiefLevelManager>();
    level.LevelType = layout.type;
    // The finish lies 3 m past the last grid: 4.5 + 4.2 * 2 + 3 = 15.9 for three grids. An empty
    // list would make the unsigned size() - 1 wrap round to a huge number.
    const float finish = FirstGrid + GridSpacing * float(layout.grids.size() - 1) + 3;

    const Thief thief = AddThief(root, layout, canvas);
    level._thiefBodyControllers.push_back(thief.controller);

    // The camera rig: it follows the thief, shows the vault first, and counts the grids as the thief moves on.
    GameObject& rigObject = run ? thief.object.Child("Rig") : root.Child("Rig");
    if (run) rigObject.SetLocalEuler({0, 0, 0});
    auto& rig = rigObject.Add<rules::DodgeThiefCameraBehaviour>();
    GameObject& cameraObject = rigObject.Child("Camera");
    auto& camera = cameraObject.Add<Camera>();
    // Must stay the value that MetresPerPixel is worked out from, or a dragged limb would drift
    // away from the finger.
    camera.FieldOfView = FieldOfView;
    camera.TakesTouches = true;
    camera.Depth = 1;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = Night;
    rig.Camera = camera;
    // The distance to the limbs has to be CameraDistance. In the corridor that is plain; in the
    // shaft 3.1 m above the rig is 3.4 m above the second hop, which lies at -0.3.
    const Vec3 rest = run ? Vec3(0, 1.3f, -CameraDistance) : Vec3(0, CameraDistance - 0.3f, 0.95f);
    const Vec3 looking = run ? Vec3(0, 0, 0) : Vec3(90, 0, 0);
    cameraObject.SetLocalPosition(rest).SetLocalEuler(looking);
    // The opening view, given in the rig's own space: for a finish at 15.9 the camera is at z =
    // 12.4 in the corridor, or at y = -12.7 in the shaft.
    const Vec3 vault = run ? Vec3(0, 2.2f, finish - 3.5f) : Vec3(0, -finish + 3.2f, 0.95f);
    auto& rigAnimator = rigObject.Add<Animator>();
    using Rig = rules::DodgeThiefCameraBehaviour;
    // The opening shot rests on the vault for 1.1 s, glides back by 2.4 s and starts the game at
    // 2.55 s, once the camera has settled. Move is a clip without motion that serves to call
    // ObstaclePassed at once, and each shot returns to Follow.
    rigAnimator.State("Follow")
        .On("ShowVault",
            Clip(2.6f)
                .Position("Camera", {{0, vault}, {1.1f, vault}, {2.4f, rest, Ease::InOutCubic}, {2.6f, rest}})
                .Share(),
            {Cue(2.55f, rig, &Rig::StartGame)})
        .Then("Follow")
        .On("Move", Clip(0.1f).Share(), {Cue(0, rig, &Rig::ObstaclePassed)})
        .Then("Follow")
        .On("CameraCont", Clip(0.1f).Share())
        .Then("Follow");
    thief.controller.CameraBehaviour = rig;
    thief.controller._cameraAnimator = rigAnimator;

    for (size_t i = 0; i < layout.grids.size(); ++i) {
        const float along = FirstGrid + GridSpacing * float(i);
        // Added in the order in which the thief meets them, which is the order the rig gets them
        // in.
        rig._laserObstacleBehaviours.push_back(AddGrid(root, layout, *layout.grids[i], along, thief.object, int(i)));
    }
    GameObject& line = root.Child("Finish", At(layout.type, {0, 1}, finish));
    line.Tag = "Finish";
    // Spans the whole way across, so the thief cannot slip past it wherever the limbs are.
    Trigger(line, SizeOf(layout.type, {3, 3}, 0.3f));

    if (run) {
        auto& corridor = root.Child("Corridor").Add<MeshRenderer>(CorridorMesh(finish));
        corridor.CastsShadow = false;
        // Slot 1 holds the skylight panes of CorridorMesh, which should shine at full brightness.
        corridor.SetMaterial(Glowing(), 1);
        GameObject& door = root.Child("Vault door", {0, 1.5f, finish + 1.2f});
        static const MeshPtr doorMesh = [] {
            MeshBuilder mesh;
            mesh.Detail(3)
                .Cylinder({{}, {90, 0, 0}}, 1.4f, 0.3f, Steel)
                .Cylinder({{0, 0, -0.16f}, {90, 0, 0}}, 1.1f, 0.05f, Lighten(Steel))
                .Torus({{0, 0, -0.16f}, {90, 0, 0}}, 1.25f, 0.04f, Gold)
                .Cylinder({{0, 0, -0.2f}, {90, 0, 0}}, 0.62f, 0.04f, Shade(Steel, 0.15f))
                .Detail(1);
            // The bolts round its rim.
            for (int i = 0; i < 16; ++i) {
                const float a = glm::radians(22.5f * float(i));
                mesh.Cylinder({{0.95f * std::cos(a), 0.95f * std::sin(a), -0.2f}, {90, 0, 0}}, 0.07f, 0.04f,
                              Shade(Steel, 0.25f));
            }
            return mesh.Build();
        }();
        static const MeshPtr wheelMesh = MeshBuilder()
                                             .Detail(3)
                                             .Torus({{}, {90, 0, 0}}, 0.45f, 0.05f, Gold)
                                             .Box({}, {0.95f, 0.07f, 0.07f}, Gold)
                                             .Box({}, {0.07f, 0.95f, 0.07f}, Gold)
                                             .Build();
        // The hinge sits at the door's left rim and the door is moved back by the same 1.4 m. It
        // looks centred when shut, yet turning the hinge swings it about its edge.
        GameObject& hinge = door.Child("Hinge", {-1.4f, 0, 0});
        hinge.Child("Door", {1.4f, 0, 0}).Add<MeshRenderer>(doorMesh);
        GameObject& wheel = hinge.Child("Wheel", {1.4f, 0, -0.25f});
        wheel.Add<MeshRenderer>(wheelMesh);
        // What these two hold depends on the level type: here they are the wheel and the hinge,
        // while in the shaft _transform1 is the ledge. The wheel is a child of the hinge, so it
        // can spin and still swing with the door.
        level._transform1 = wheel;
        level._transform2 = hinge;
        Sparkles(door, {0, 0, 0.3f});
    } else {
        root.Child("Shaft").Add<MeshRenderer>(ShaftMesh(finish)).CastsShadow = false;
        // Walls of safe-deposit boxes left and right, one mesh for both.
        static Memo<float, MeshPtr> boxes;
        // The same floor and roof as in ShaftMesh; the boxes are made 0.2 m shorter than the
        // shaft, here 16.9 m for a finish at 15.9.
        const float floor = -finish - 0.6f, roof = 0.6f;
        const MeshPtr wall = boxes.Get(finish, [&] {
            return props::DepositBoxes({3.5f, roof - floor - 0.2f}, Color::Hex(0x5363c0));
        });
        for (const float side : {-1.f, 1.f}) {
            root.Child(side < 0 ? "Boxes L" : "Boxes R", {side * (HalfWidth - 0.04f), (roof + floor) / 2, 0.9f})
                .SetLocalEuler({0, -side * 90, 0})
                .Add<MeshRenderer>(wall)
                .CastsShadow = false;
        }
        // The skylight the thief comes in by, and the ledge it steps onto.
        GameObject& window = root.Child("Window hinge", {-0.9f, 0.6f, 0.9f});
        // Modelled from x = 0 to 1.8, so its origin is its left edge. With the hinge at x = -0.9
        // the pane covers the hole in the roof and swings about that edge.
        static const MeshPtr glass = MeshBuilder()
                                         .Detail(1)
                                         .Box({{0.9f, 0.02f, -0.86f}}, {1.8f, 0.06f, 0.08f}, Gold, 0.02f)
                                         .Box({{0.9f, 0.02f, 0.86f}}, {1.8f, 0.06f, 0.08f}, Gold, 0.02f)
                                         .Box({{0.04f, 0.02f, 0}}, {0.08f, 0.06f, 1.8f}, Gold, 0.02f)
                                         .Box({{1.76f, 0.02f, 0}}, {0.08f, 0.06f, 1.8f}, Gold, 0.02f)
                                         .Slot(1)
                                         .Box({{0.9f, 0, 0}}, {1.74f, 0.02f, 1.74f}, Moonlight)
                                         .Build();
        static const MaterialPtr pane = Material{.Tint = Colors::White.WithAlpha(0.35f), .Gloss = 0.9f}.Share();
        auto& glassRenderer = window.Child("Glass").Add<MeshRenderer>(glass);
        glassRenderer.SetMaterial(pane, 1);
        level._glassWindow = window;
        level._transform1 = root.Child("Ledge", {0, 0.2f, 0});
        // Two points on the way in: from its start at 1.2 the thief passes 0.5, just under the
        // roof at 0.6, and then -0.3, where the camera has the right distance.
        thief.controller._jumpTarget1 = root.Child("Hop 1", {0, 0.5f, 0});
        thief.controller._jumpTarget2 = root.Child("Hop 2", {0, -0.3f, 0});
        // The rope runs up and away from the camera, out of the picture, and comes down with the thief.
        auto& rope = root.Child("Rope").Add<Rope>();
        rope.Length = 2.9f;
        rope.Thickness = 0.035f;
        rope.Tint = Color::Hex(0xffc93c);
        auto& top = rope.Object().Child("Top").Add<RopeAttachment>();
        // Fixed to the camera rig and not to the roof, so the rope's top keeps its place relative
        // to the camera.
        top.Target = rigObject.Child("Rope top", {0, 1.7f, 3.2f});
        auto& end = rope.Object().Child("End").Add<RopeAttachment>();
        // The far end of the rope, handed to the level manager, while the top has its target from
        // the start.
        end.At = 1;
        level._ropeAttachment = end;
        thief.object.SetLocalPosition({0, 1.2f, 0});
    }
    return level;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::DodgeThiefMinigameManager>();
    game._gameType = MiniGameTypes::SugarMama;
    game._endGameScore = 100;
    game._hasFailScreen = true;
    // The template's camera only stands in for the rig's, which draws the level.
    auto& standIn = root.Child("Camera").Add<Camera>();
    // With an empty mask it draws no objects, and its low depth puts it behind the rig's camera,
    // which has depth 1.
    standIn.CullingMask = 0;
    standIn.Depth = -10;
    game._camera = standIn;
    auto& sun = root.Child("Sun").SetLocalEuler({62, -28, 0}).Add<Light>();
    sun.Tint = Lighten(Sky, 0.6f);
    game._customSun = sun;

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched();
    game._inputListener = touch.Object().Add<rules::DodgeThiefTapInputListener>();
    // Off at first, so that it does not take the touches meant for the handles; the game holds the
    // listener on it.
    touch.Object().SetActive(false);
    Prompt(canvas, "Drag the red limbs onto the gold rings!");

    for (const Layout& layout : Layouts) {
        // Just the recipe is stored here; the level is built when the game calls it. The layout is
        // captured by reference, which works because Layouts is static, and the canvas through a
        // Ref.
        game._levels.emplace_back(
            std::string("Laser ") + layout.name,
            [&layout, canvas = Ref<Canvas>(canvas)](GameObject& levelRoot) -> rules::DodgeThiefLevelManager& {
                return BuildLevel(levelRoot, layout, *canvas);
            });
    }
    return game;
}

}  // namespace

// Hands out the name and the assembling function; nothing is built until the template is used.
Template<MiniGameManager> DodgeThief() {
    return {"DodgeThief", Assemble};
}

}  // namespace content
