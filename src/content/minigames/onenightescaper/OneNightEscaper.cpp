/*
 * Builds the sneaking-out game. Assemble makes the camera, the noise meter and the banner once,
 * gathers references to them in Shared, and adds a level template for each night. Building a level
 * lays out the flat, then adds the man, the sleeping woman and the door, and ties them to the
 * shared parts. Animation sets the pace: cues near the end of his clips tell the controller that
 * he is ready for another step. One end trigger serves both his exit and the opening door.
 */
#include "content/minigames/onenightescaper/OneNightEscaper.h"

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/onenightescaper/Nights.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/onenightescaper/OneNightEscaperMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace escaper;
namespace rules = MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts;

/// Where the camera hangs from him, in the world, and how far ahead of him it looks.
constexpr Vec3 CameraOffset{0, 6.2f, -4.6f};
// Measured in his own space, as a child object, so this point turns with him while the camera's
// offset does not.
constexpr Vec3 LookAhead{0, 0.4f, 1.3f};
// StepSeconds is both the length of a tiptoe clip and the base for the cue near its end, so
// changing it moves the two together. It must stay above 0.42, the time of the clip's last fixed
// key.
constexpr float StepSeconds = 0.5f, ManRadius = 0.25f, CheckpointRadius = 0.3f;
/// Mattress height, where she lies.
constexpr float BedTop = 0.5f;

/// What every night shares of the template.
struct Shared {
    // These belong to the game and not to one night, so a level must set them up for itself
    // instead of counting on how they were left.
    Ref<Camera> camera;
    Ref<GameObject> failView;
    Ref<rules::NoiseMeterBehaviour> meter;
    Ref<GameObject> awake;
};

/// Puts the shared camera behind him as the night begins, and the viewpoint of her waking above her bed.
struct Staging : Component {
    // The references are used unchecked, so all of them must be set before the level is enabled.
    Ref<Camera> camera;
    Ref<GameObject> man, lookAt, failView;
    Vec3 failEye, failAt;

    // In the studio he starts at (0.2, 0, -2.9), so the camera begins at (0.2, 6.2, -7.5) and
    // looks at the point ahead of him. Placing it directly spares a long glide from wherever it
    // was before.
    void OnEnable() override {
        const Vec3 eye = man->Position() + CameraOffset;
        camera->Object().SetPosition(eye).SetRotation(Math::LookRotation(lookAt->Position() - eye));
        // Both points come from the night's bed, so the one shared viewpoint has to be moved again
        // for every level.
        failView->SetPosition(failEye).SetRotation(Math::LookRotation(failAt - failEye));
    }
};

/// She tosses in her sleep once the needle is past the green.
struct Stirring : Component {
    Ref<rules::NoiseMeterBehaviour> meter;
    Ref<Animator> sleeper;

    // Sets the flag every frame, both ways, so she settles again once the noise falls to 0.6 or
    // below, or the meter is switched off. AddWoman ties the toss to the same name, "Stir".
    void OnUpdate() override {
        if (meter && sleeper) sleeper->SetBool("Stir", meter->IsEnabled() && meter->CurrentPercentage() > 0.6f);
    }
};

/// Draws the warning glow only while it shows at all: it covers the whole screen.
struct ShownWhenSeen : Component {
    Ref<Image> glow;

    // Runs after the frame's normal updates, so it sees the colour they have just set. Below
    // 0.004, about one step in 255, the glow could not be seen anyway. Only the image is switched
    // off; its colour can still change and bring it back.
    void OnLateUpdate() override { glow->SetEnabled(glow->GetColor().a > 0.004f); }
};

// Acting

const Pose Crouch{.shift = {0, -0.1f, 0},
                  .chest = {20, 0, 0},
                  .head = {-16, 0, 0},
                  .left = {35, 22, 120, -30},
                  .right = {35, 22, 120, -30},
                  .leftLeg = {28, 48, 5},
                  .rightLeg = {28, 48, 5}};

// Sways between the crouch and a slightly deeper one, 0.13 down instead of 0.1, so that waiting
// looks alive. Like the other clips here, it is made on first use and then shared.
ClipPtr TiptoeReadyClip() {
    static const ClipPtr clip = Sway(1.6f, Crouch,
                                     {.shift = {0, -0.13f, 0},
                                      .chest = {24, 4, 0},
                                      .head = {-20, 10, 0},
                                      .left = {38, 22, 124, -34},
                                      .right = {38, 22, 124, -34},
                                      .leftLeg = {32, 56, 5},
                                      .rightLeg = {32, 56, 5}},
                                     Expression::Worried)
                                    .Share();
    return clip;
}

/// One long tiptoe, the left foot first or the right.
ClipPtr TiptoeClip(bool left) {
    // The foot is highest at 0.22 and down again at 0.42; the crouch is then held until
    // StepSeconds. Starting and ending in the same crouch lets steps follow each other, or the
    // hold, without a jump.
    const auto make = [](bool leftFirst) {
        Pose lifted{.shift = {0, -0.03f, 0.1f},
                    .chest = {16, -8, 0},
                    .head = {-14, 10, 0},
                    .left = {-15, 18, 100},
                    .right = {55, 18, 115, -20},
                    .leftLeg = {70, 105, 5, 35},
                    .rightLeg = {6, 14, 3, 25}};
        // The right step is the left one mirrored, so edits to the pose reach both.
        if (!leftFirst) lifted = lifted.Mirrored();
        return Perform({{0, Crouch},
                        {0.22f, lifted, Ease::OutCubic},
                        {0.42f, Crouch, Ease::InOutSine},
                        {StepSeconds, Crouch}},
                       Expression::Worried)
            .Share();
    };
    static const ClipPtr leftClip = make(true), rightClip = make(false);
    return left ? leftClip : rightClip;
}

/// A look back at her, a hush, and down into the crouch.
ClipPtr GetReadyClip() {
    // The look back is keyed twice, at 0.35 and 0.9, to hold it still in between. It ends in the
    // crouch from which the hold and the steps begin.
    static const ClipPtr clip =
        Perform({{0, {}},
                 {0.35f, {.chest = {0, -25, 0}, .head = {0, -50, 0}, .right = {40, 10, 150, -60}}, Ease::OutBack},
                 {0.9f, {.chest = {0, -25, 0}, .head = {0, -50, 0}, .right = {40, 10, 150, -60}}},
                 {1.2f, Crouch, Ease::InOutSine}},
                Expression::Worried)
            .Share();
    return clip;
}

/// Out through the door, and a silent fist pump on the landing.
ClipPtr SlipOutClip() {
    // The pose's shift carries him forward, 1.3 in the first 0.8 seconds, rather than a move of
    // his object. The fist pump is reached at 1.1 and held to the end.
    static const ClipPtr clip = [] {
        Pose far = Crouch;
        far.shift = {0, -0.08f, 1.3f};
        Pose pump{.shift = {0, 0.05f, 1.4f},
                  .chest = {-6, 0, 0},
                  .head = {-10, 0, 0},
                  .left = {10, 12, 20},
                  .right = {10, 150, 18, 60},
                  .stretch = 1.04f};
        return Perform({{0, Crouch}, {0.8f, far}, {1.1f, pump, Ease::OutBack}, {1.5f, pump}}, Expression::Joyful)
            .Share();
    }();
    return clip;
}

// Lying down is the whole body tipped back by 90 degrees; the shift then sets her place on the
// bed. TossClip repeats the same shift so that she turns over on the spot.
const Pose Asleep{.shift = {0, 0.16f, 0.9f}, .body = {-90, 0, 0}, .head = {10, 14, 0}};
// The end of waking and one end of the glare, which lets the first run into the second without a
// jump.
const Pose SatUp{.shift = {0, -0.6f, 0.15f},
                 .chest = {-4, 0, 0},
                 .head = {-6, 0, 0},
                 .left = {60, 30, 110, -60},
                 .right = {60, 30, 110, -60},
                 .leftLeg = {88, 0, 6},
                 .rightLeg = {88, 0, 6}};

// Rolls the body between 8 and -8 degrees while the head turns from side to side. The shift is
// equal in both poses, so she does not slide along the mattress.
ClipPtr TossClip() {
    static const ClipPtr clip = Sway(0.9f,
                                     {.shift = {0, 0.16f, 0.9f},
                                      .body = {-90, 0, 8},
                                      .head = {10, 40, 0},
                                      .left = {90, 40, 60},
                                      .leftLeg = {10, 20, 6}},
                                     {.shift = {0, 0.16f, 0.9f},
                                      .body = {-90, 0, -8},
                                      .head = {10, -30, 0},
                                      .right = {90, 40, 60},
                                      .rightLeg = {10, 20, 6}},
                                     Expression::Worried)
                                    .Share();
    return clip;
}

ClipPtr WakeUpClip() {
    // She is up after 0.3 seconds with an overshoot, then holds still until 0.6 before the glare
    // takes over.
    static const ClipPtr clip =
        Perform({{0, Asleep}, {0.3f, SatUp, Ease::OutBack}, {0.6f, SatUp}}, Expression::Shocked).Share();
    return clip;
}

ClipPtr GlareClip() {
    // The leg angles match SatUp exactly, so her legs rest while the upper body, head and one arm
    // move.
    static const ClipPtr clip = Sway(0.7f, SatUp,
                                     {.shift = {0, -0.58f, 0.15f},
                                      .chest = {4, 0, 3},
                                      .head = {2, 0, -6},
                                      .left = {60, 30, 110, -60},
                                      .right = {100, 40, 90, 10},
                                      .leftLeg = {88, 0, 6},
                                      .rightLeg = {88, 0, 6}},
                                     Expression::Angry)
                                    .Share();
    return clip;
}

// The pieces of a night

rules::OneNightEscaperPlayboyController& AddMan(GameObject& level, const Night& night) {
    // The path must have at least one point, as `front` on an empty vector is undefined.
    const Vec2 first = night.path.front();
    GameObject& object = level.Child("Man", {night.start.x, 0, night.start.y});
    // Turns him towards the first point before he sets off. The x difference goes first because
    // the angle is measured from +z: in the studio the way is (0.1, 1.7), which gives about 3.4
    // degrees.
    object.SetLocalEuler({0, std::atan2(first.x - night.start.x, first.y - night.start.y) * Math::RadToDeg, 0});
    auto& body = object.Add<Rigidbody>();
    body.UseGravity = false;
    // A kinematic body is moved by code and not by forces or collisions. With gravity off and its
    // height frozen, he stays on the floor.
    body.IsKinematic = true;
    body.FreezeRotation = glm::bvec3(true);
    body.FreezePosition = {false, true, false};
    body.Friction = 0;
    // The centre is half the 1.7 height, so the capsule's lower end rests at floor level.
    object.Add<CapsuleCollider>(ManRadius, 1.7f).Center = {0, 0.85f, 0};

    auto& man = object.Add<rules::OneNightEscaperPlayboyController>();
    const Person person = Person(object, night.man, "Him").Turned(180);
    // Fires at 0.44, just after the foot lands at 0.42 and shortly before the clip ends, so the
    // next step can follow without a pause.
    const Cue ready(StepSeconds - 0.06f, man, &rules::OneNightEscaperPlayboyController::ReadyToTakeStep);
    // Every clip except the exit falls back to "Hold", the waiting crouch. The controller first
    // hears that he is ready 1.15 seconds into the opening, as he finishes crouching, and after
    // that once near the end of each tiptoe.
    man.Animator =
        person.Animator()
            .State("Idle", GetReadyClip(), {Cue(1.15f, man, &rules::OneNightEscaperPlayboyController::ReadyToTakeStep)})
            .Then("Hold")
            .Loop("Hold", TiptoeReadyClip())
            .On(rules::OneNightEscaperPlayboyController::FirstStepTrigger, TiptoeClip(true), {ready})
            .Then("Hold")
            .On(rules::OneNightEscaperPlayboyController::SecondStepTrigger, TiptoeClip(false), {ready})
            .Then("Hold")
            .On(rules::OneNightEscaperLevelManager::EndTrigger, SlipOutClip());
    man.Rigidbody = body;
    man._speed = night.speed;
    man._firstStep = true;
    // Also what Staging aims the camera at when the night begins.
    man.BackFollowerOffset = object.Child("Look ahead", LookAhead);

    // Each route point becomes an object on the floor with a trigger sphere above it. The sphere
    // hangs at the height of his capsule's middle, and their radii add up to 0.55, so they meet
    // when he is that close. The controller is given the floor points, in walking order.
    for (int i = 0; i < std::ssize(night.path); ++i) {
        const Vec2 at = night.path[i];
        GameObject& point = level.Child("Path " + std::to_string(i), {at.x, 0, at.y});
        GameObject& touch = point.Child("Checkpoint", {0, 0.85f, 0});
        auto& collider = touch.Add<SphereCollider>(CheckpointRadius);
        collider.IsTrigger = true;
        touch.Add<rules::OneNightEscaperPathCheckpoint>()._collider = collider;
        man._path.emplace_back(point);
    }
    return man;
}

/// Footprints along the path, to show where he will tread.
void AddFootprints(GameObject& level, const Night& night) {
    // One white print, drawn once and tinted where it is used.
    static const SpritePtr print = [] {
        Painter paint(64, 128);
        paint.Ellipse({32, 44}, {22, 34}, White).Ellipse({32, 102}, {16, 20}, White);
        return paint.ToSprite();
    }();
    Vec2 from = night.start;
    // Counts across all legs of the route, not per leg, so the prints keep switching sides round
    // the corners.
    int count = 0;
    for (const Vec2 to : night.path) {
        const Vec2 leg = to - from;
        const float length = glm::length(leg);
        const float yaw = std::atan2(leg.x, leg.y) * Math::RadToDeg;
        // A vector at right angles to the leg, 0.12 long. Two equal points in a row would give a
        // length of 0, hence the check before dividing.
        const Vec2 side = length > 0 ? Vec2(leg.y, -leg.x) / length * 0.12f : Vec2(0);
        // Starts 0.45 into the leg, then goes on every 0.55 and stops 0.2 before its end. The
        // studio's first leg is about 1.7 long and gets prints at 0.45 and 1.0; the next, at 1.55,
        // would be too near the corner. Legs of 0.65 or less get none.
        for (float along = 0.45f; along < length - 0.2f; along += 0.55f, ++count) {
            const Vec2 at = from + leg * (along / length) + (count % 2 ? side : -side);
            // Tipped by 90 degrees to lie flat, and lifted by 0.015 so that it does not flicker
            // against the floor.
            level.Child("Footprint", {at.x, 0.015f, at.y})
                .SetLocalEuler({90, yaw, 0})
                .Add<SpriteRenderer>(print, Vec2(0.12f, 0.24f))
                .SetColor(White.WithAlpha(0.35f));
        }
        from = to;
    }
}

// Puts her on the mattress, asleep and snoring, and returns the animator that the level and
// Stirring both drive.
Animator& AddWoman(GameObject& level, const Night& night, const Shared& shared) {
    const Person woman =
        Person(level, night.woman, "Her").At({night.bed.x, BedTop, night.bed.y}).Turned(night.bedTurned);
    auto& snores = Continuous(Snores(woman.Object(), {0.2f, 0.6f, -0.75f}, Lighten(Sky, 0.3f)), 0.9f);
    // Runs the moment she is caught: the banner comes on and the snoring stops. The banner is part
    // of the shared canvas, while the snores belong to this level.
    const Cue awake(0, [banner = shared.awake, snoring = Ref<GameObject>(snores.Object())] {
        banner->SetActive(true);
        snoring->SetActive(false);
    });
    // Sleep is the base state and tossing lasts while "Stir" is set. "Caught" leads through waking
    // into the glare, which loops.
    return woman.Doing(clips::Sleep())
        .Animator()
        .While("Stir", TossClip())
        .On("Caught", WakeUpClip(), {awake})
        .Then("Glare")
        .Loop("Glare", GlareClip());
}

Animator& AddDoor(GameObject& level, const Night& night) {
    // The plan's y is its depth: a studio 8 deep gives 4 + 0.15 = 4.15, just beyond the edge of
    // the floor.
    const float wall = night.plan->Size().y / 2 + 0.15f;
    GameObject& doorway = level.Child("Doorway", {night.doorX, 0, wall});
    // The hinge sits 0.62 to one side and the leaf is moved back by as much. The leaf thus fills
    // the middle of the doorway but swings about its edge.
    GameObject& hinge = doorway.Child("Hinge", {-0.62f, 0, 0});
    Prop(hinge, "Leaf", props::Door(Pink)).At({0.62f, 0, 0});
    doorway.Child("Moonlight", {0, 0.02f, 0.9f})
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(sprites::Glow(), Vec2(2.2f, 1.6f))
        .SetColor(Gold.WithAlpha(0.5f));
    auto& confetti = Confetti(doorway, {0, 1.4f, -0.6f});
    // The clip finds what it turns by the name "Hinge", so the child above must keep that name.
    static const ClipPtr open =
        Clip(0.6f).Rotation("Hinge", {{0, {0, 0, 0}}, {0.6f, {0, 105, 0}, Ease::OutBack}}).Share();
    // Listens for the same end trigger as the man. Confetti starts at 0.3 seconds, halfway through
    // the swing.
    return doorway.Add<Animator>().State("Shut").On(rules::OneNightEscaperLevelManager::EndTrigger, open,
                                                    {Cue(0.3f, confetti, &ParticleSystem::Play)});
}

// Runs the script straight away, since the template needs the night's name, and copies the Night
// and the shared references into the builder. A level built later therefore does not depend on
// this call.
Template<rules::OneNightEscaperLevelManager> Level(Night (*script)(), const Shared& shared) {
    const Night night = script();
    return {night.name, [night, shared](GameObject& root) -> rules::OneNightEscaperLevelManager& {
                // Keeps the finished scenery for each plan, so building a night again does not
                // redo that work. The key is the plan's address, which relies on plans that stay
                // put, as the static ones in Studio and Townhouse do.
                static Memo<const Plan*, Scenery> sceneries;
                const Scenery scenery = sceneries.Get(night.plan, [&] { return night.plan->Finish(); });
                AddPlan(root, *night.plan, scenery);
                AddFootprints(root, night);

                auto& level = root.Add<rules::OneNightEscaperLevelManager>();
                // The man has to come before Staging below, which takes its references from his
                // controller.
                level.PlayboyController = AddMan(root, night);
                level.WomanAnimator = AddWoman(root, night, shared);
                level.DoorAnimator = AddDoor(root, night);
                level._eachStepNoiseFactor = night.stepNoise;
                level._noiseDecreaseFactor = night.fade;

                auto& staging = root.Add<Staging>();
                staging.camera = shared.camera;
                staging.man = level.PlayboyController->Object();
                staging.lookAt = level.PlayboyController->BackFollowerOffset;
                staging.failView = shared.failView;
                const Vec3 bed{night.bed.x, 0, night.bed.y};
                // The eye is 3.4 back from the bed's middle and 2.4 up, looking at a point 0.9
                // above it. For the studio that is (-0.9, 2.4, -4.8).
                staging.failEye = bed + Vec3(0.4f, 2.4f, -3.4f);
                staging.failAt = bed + Vec3(0, 0.9f, 0);
                auto& stirring = root.Add<Stirring>();
                stirring.meter = shared.meter;
                stirring.sleeper = level.WomanAnimator;
                return level;
            }};
}

// The interface

rules::NoiseMeterBehaviour& AddMeter(Canvas& canvas) {
    auto& warning = Vignette(canvas, "Warning", Red);
    // Starts fully transparent, so the glow is not drawn until something raises its alpha.
    warning.SetColor(Red.WithAlpha(0));
    // Sits on the canvas object, apart from the image that it switches on and off.
    canvas.Object().Add<ShownWhenSeen>().glow = warning;

    auto& panel = Card(canvas, "Meter", {660, 350}).At(Anchors::Bottom, {0, BannerHeight + 200});
    const Gauge gauge = NeedleGauge(panel, "Dial", 480);
    gauge.dial.At({0, 30});
    Emoji(panel, "Quiet", "😴", 84).At({-268, -50});
    Emoji(panel, "Loud", "😡", 84).At({268, -50});
    Label(panel, "Caption", "NOISE", 48).At({0, -130});

    auto& meter = panel.Object().Add<rules::NoiseMeterBehaviour>();
    meter.BarRectTransform = gauge.needle;
    meter.WarningImage = warning;
    meter._rotationOffset = 75;
    // Puts the needle at the meter's own offset, so it starts where that rotation begins.
    gauge.needle.Object().SetLocalEuler({0, 0, meter._rotationOffset});
    // A warning shakes the panel and goes back to "Idle", ready for the next one; "Finish" has no
    // state to follow it.
    meter.Animator = panel.Object()
                         .Add<Animator>()
                         .State("Idle")
                         .On(rules::NoiseMeterBehaviour::WarnTrigger, ui_clips::Shake())
                         .Then("Idle")
                         .On("Finish", ui_clips::PopOut());
    return meter;
}

GameObject& AddAwakeBanner(Canvas& canvas) {
    auto& banner = RectTransform::Create(canvas, "Awake").At(Anchors::Bottom, {0, BannerHeight + 260});
    Ribbon(banner, "Ribbon", "SHE'S AWAKE! 😡", Red, 760);
    PopsIn(banner.Object());
    // Off until the cue in AddWoman switches it on.
    banner.Object().SetActive(false);
    return banner.Object();
}

// Builds the shared parts first and the levels last, because each level template copies the
// references held in Shared.
MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::OneNightEscaperMinigameManager>();
    game._gameType = MiniGameTypes::OneNightEscaper;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = {0, 6, -7}, .at = {0, 0, -2}, .fieldOfView = 50});
    game._camera = stage.camera;
    game._customSun = stage.sun;
    stage.sun.Tint = Color::Hex(0xd8dcff);
    stage.sun.Object().SetLocalEuler({58, -30, 0});
    game._useSkyBoxAsEnvironmentLightingSource = false;
    game._ambientColor = Color::Hex(0x9a94e0);
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 18;
    auto& follower = stage.camera.Object().Add<rules::OneNightEscaperCameraFollower>();
    follower.FollowOffset = CameraOffset;
    follower.FollowSpeed = 5;
    follower.FollowMethod = rules::OneNightEscaperCameraFollower::FollowType::Lerp;
    game._cameraFollower = follower;
    // Left without a position, as Staging sets it for the bed of each night.
    game._cameraFailTransform = root.Child("Fail view");

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // The touch area leaves out the strips given by PanelHeight and BannerHeight, so taps there do
    // not count as steps.
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched({0, PanelHeight, 0, BannerHeight});
    game._inputManager = touch.Object().Add<rules::OneNightEscaperInputManager>();
    game._noiseMeterBehaviour = AddMeter(canvas);
    Prompt(canvas, "Tap to tiptoe to the door 🤫");
    Label(canvas, "Tip", "Pause when the needle nears red!", 44).At(Anchors::Top, {0, -PanelHeight - 170});
    // Filled by position in the order Shared declares its fields: camera, fail view, meter,
    // banner. The meter and the fail view must already be set on the game.
    const Shared shared{stage.camera, game._cameraFailTransform, game._noiseMeterBehaviour, AddAwakeBanner(canvas)};

    // The list sets the order of the nights. Level calls each script here, so both plans are made
    // while the game is being assembled.
    for (Night (*script)() : {Studio, Townhouse}) game._levels.push_back(Level(script, shared));
    return game;
}

}  // namespace

// Gives the game's name and its builder; the scene is made when the template is used.
Template<MiniGameManager> OneNightEscaper() {
    return {"OneNightEscaper", Assemble};
}

}  // namespace content
