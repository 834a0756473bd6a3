/*
 * Builds a flat where the player sprays banknotes at shabby furniture until each piece turns into
 * its luxury version. Assemble lists the things for sale, sets up camera, gun, couple and shop,
 * and connects them to the game's rule components. The same two note sprays are shared by the gun,
 * the rewarded-note controller and Spree, which polls the shop and the game each frame to change
 * the prompt, the date's lines and her cheers. Each price tag is filled by TagFill, which reads
 * the position of a mask object that the buying component is given.
 */
#include "content/minigames/sugardaddy/SugarDaddy.h"

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "minigames/sugardaddy/MoneyGunMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts;

/// What the notes can hit.
constexpr int TargetLayer = Layers::FirstFree;
// The sofa at z 3.1 and the couple at 3.75 have to fit in front of this wall, so bringing it
// nearer means moving them too.
constexpr float BackWall = 4.2f;
/// The gun rests here; drags move it within the box around it.
const Vec3 GunRest{0, 1.2f, 0};
// The box has to contain GunRest, since the gun starts there. Now the gun can go 1.05 to either
// side, 0.45 down and 0.65 up.
const Vec2 AimMin{-1.05f, 0.75f}, AimMax{1.05f, 1.85f};
/// Where the camera rides, from the gun, and where it ends up to frame the whole room.
const Vec3 CameraOffset{-0.25f, 0.86f, -1.75f}, WideView{0, 2.4f, -1.2f};
/// World units per pixel of drag: a thumb's sweep across the screen crosses the room.
constexpr float AimStep = 0.0032f;

/// The tag over a buyable thing: its price, and a bar that fills as it is paid.
struct TagLook {
    // The ink slot, the green fill and the fill's left edge are all worked out from BarWidth, so
    // the bar stays aligned when it changes.
    static constexpr float Width = 0.62f, BarWidth = 0.52f;
};

/// A shabby thing and its luxury version, with where it stands and what it costs.
struct Buyable {
    const char* name;
    MeshPtr shabby, luxury;
    // The place is in the room. The tag and box positions further down are measured from the thing
    // itself and turn with it.
    Vec3 at;
    float turned;
    int price;
    Vec3 tagAt;
    /// The box that notes hit, from the thing's origin.
    Vec3 boxCentre, boxSize;
};

// The things' fronts are towards +z, as the kit's furniture.

MeshPtr ShabbySofa() {
    MeshBuilder sofa;
    // The kit's sofa is copied in whole and the damage is laid over it, so a change to the kit's
    // shape can leave the patches floating or buried.
    sofa.Append({}, *props::Sofa(Color::Hex(0x9c8f7a), 1.8f));
    // Patches, a hole, and a spring through the seat.
    sofa.Box({{-0.42f, 0.74f, -0.15f}, {-8, 0, 12}}, {0.28f, 0.2f, 0.02f}, Color::Hex(0x6fa3c0), 0.01f)
        .Box({{0.5f, 0.36f, 0.44f}, {0, 0, -8}}, {0.24f, 0.12f, 0.02f}, Color::Hex(0xc9a05a), 0.01f)
        .Ellipsoid({{0.3f, 0.8f, -0.16f}, {-8, 0, 0}}, {0.16f, 0.1f, 0.02f}, Color::Hex(0x4a4038))
        .Torus({{-0.1f, 0.5f, 0.2f}}, 0.045f, 0.008f, Slate)
        .Torus({{-0.1f, 0.56f, 0.2f}}, 0.04f, 0.008f, Slate);
    return sofa.Build();
}

MeshPtr LuxurySofa() {
    MeshBuilder sofa;
    sofa.Append({}, *props::Sofa(Violet, 1.9f));
    // The comparison with 0 is exact because x comes straight from the list, so the middle cushion
    // is gold and the outer two are pink.
    for (const float x : {-0.5f, 0.0f, 0.5f})
        sofa.Box({{x, 0.7f, -0.06f}, {-14, 0, 0}}, {0.36f, 0.34f, 0.12f}, x == 0 ? Gold : Pink, 0.06f);
    sofa.Box({{0, 1.0f, -0.38f}, {-8, 0, 0}}, {1.7f, 0.05f, 0.08f}, Gold, 0.02f);
    for (const float x : {-0.8f, 0.8f}) sofa.Sphere({{x, 0.05f, 0.3f}}, 0.06f, Gold);
    return sofa.Build();
}

MeshPtr ShabbyLamp() {
    return MeshBuilder()
        .Detail(2)
        .Cylinder({{0, 0.03f, 0}}, 0.18f, 0.06f, Slate)
        .Cylinder({{0.04f, 0.75f, 0}, {0, 0, -5}}, 0.02f, 1.45f, Color::Hex(0x7a7590))
        .Cone({{0.2f, 1.45f, 0}, {0, 0, -28}}, 0.22f, 0.1f, 0.28f, Color::Hex(0xbdb29a))
        .Sphere({{0.13f, 1.37f, 0}}, 0.06f, Color::Hex(0xfff3b0))
        .Box({{0.26f, 1.52f, -0.16f}, {0, 0, 30}}, {0.07f, 0.12f, 0.02f}, Color::Hex(0x8a8270))
        .Build();
}

MeshPtr LuxuryLamp() {
    MeshBuilder lamp;
    lamp.Append({}, *props::FloorLamp(Gold));
    lamp.Torus({{0, 0.04f, 0}}, 0.2f, 0.025f, Gold).Sphere({{0, 1.75f, 0}}, 0.05f, Color::Hex(0xfff3b0));
    return lamp.Build();
}

MeshPtr ShabbyTelevision() {
    const Color casing = Color::Hex(0xcbbd9a), crate = Color::Hex(0xa8744f);
    MeshBuilder tv;
    // Thin parts are pushed forward by a hair to stay visible. The screen's front is at z 0.25,
    // and the streak on it reaches 0.2535.
    tv.Detail(2)
        .Box({{0, 0.22f, 0}}, {0.6f, 0.44f, 0.5f}, crate, 0.01f)
        .Box({{0, 0.22f, 0.252f}}, {0.5f, 0.03f, 0.01f}, Shade(crate), 0)
        .Box({{0, 0.72f, -0.02f}}, {0.62f, 0.52f, 0.5f}, casing, 0.06f)
        .Box({{-0.06f, 0.72f, 0.24f}}, {0.42f, 0.38f, 0.02f}, Color::Hex(0x4b5a55), 0.05f)
        .Box({{0.23f, 0.8f, 0.24f}}, {0.06f, 0.06f, 0.02f}, Slate, 0.02f)
        .Box({{0.23f, 0.66f, 0.24f}}, {0.06f, 0.06f, 0.02f}, Slate, 0.02f)
        .Limb({0, 0.98f, -0.05f}, {-0.22f, 1.38f, -0.05f}, 0.008f, 0.006f, Slate)
        .Limb({0, 0.98f, -0.05f}, {0.25f, 1.33f, -0.05f}, 0.008f, 0.006f, Slate)
        .Box({{-0.06f, 0.82f, 0.251f}, {0, 0, 25}}, {0.3f, 0.015f, 0.005f}, White.WithAlpha(0.6f), 0);
    return tv.Build();
}

MeshPtr LuxuryTelevision() {
    MeshBuilder tv;
    tv.Detail(2)
        .Box({{0, 0.24f, 0}}, {1.1f, 0.48f, 0.45f}, Ink, 0.03f)
        .Box({{0, 0.3f, 0.23f}}, {1.0f, 0.03f, 0.01f}, Gold, 0)
        .Box({{0, 0.96f, -0.05f}}, {1.12f, 0.66f, 0.05f}, Color::Hex(0x1f1a2e), 0.02f)
        .Box({{0, 0.96f, -0.02f}}, {1.04f, 0.58f, 0.01f}, Blue, 0)
        .Box({{-0.2f, 1.04f, -0.013f}, {0, 0, 30}}, {0.5f, 0.03f, 0.005f}, Lighten(Blue, 0.6f), 0)
        .Extrude({{0.3f, 0.9f, -0.01f}, {}, {0.18f, 0.18f, 1}}, StarOutline(), 0.01f, Gold);
    return tv.Build();
}

// The muzzle ring ends at z 0.325, just short of the 0.34 where Assemble lets the notes out. The
// notes on top are 0.016 thick and 0.018 apart, which leaves a sliver between them, and their
// turns of 6 and -5 degrees alternate so that the pile looks loose.
MeshPtr GunMesh() {
    // Along +z, the muzzle at the front, about 0.45 long.
    const Vec3 along{90, 0, 0};
    MeshBuilder gun;
    gun.Detail(2)
        .Box({{0, 0, 0.02f}}, {0.14f, 0.16f, 0.34f}, Gold, 0.05f)
        .Cylinder({{0, 0.0f, 0.24f}, along}, 0.055f, 0.12f, Shade(Gold, 0.3f))
        .Cylinder({{0, 0.0f, 0.31f}, along}, 0.07f, 0.03f, Pink)
        .Box({{0, -0.15f, -0.08f}, {18, 0, 0}}, {0.1f, 0.2f, 0.1f}, Pink, 0.04f)
        .Box({{0, -0.08f, 0.02f}}, {0.03f, 0.06f, 0.05f}, Ink, 0.01f);
    // The stack of notes it spends, on top.
    for (int note = 0; note < 5; ++note)
        gun.Box({{0, 0.1f + 0.018f * float(note), -0.02f}, {0, float(note % 2 ? 6 : -5), 0}}, {0.12f, 0.016f, 0.24f},
                note % 2 ? Lighten(Green, 0.25f) : Green, 0.004f);
    return gun.Build();
}

// The readable side faces -z, towards the camera. The plate's front is at z -0.015 and the dark
// slot reaches -0.021, and the slot is 0.02 wider than the bar to leave a thin border around the
// fill.
MeshPtr TagMesh(Color plate) {
    return MeshBuilder()
        .Detail(2)
        .Box({{0, 0, 0}}, {TagLook::Width, 0.26f, 0.03f}, plate, 0.06f)
        .Box({{0, -0.06f, -0.016f}}, {TagLook::BarWidth + 0.02f, 0.07f, 0.01f}, Ink, 0.03f)
        .Build();
}

/// The rewarded note: pink, with a heart in place of the figure.
SpritePtr LoveNote() {
    static const SpritePtr sprite = Painter(128, 72)
                                        .RoundedRect({1, 1, 126, 70}, 12, Shade(Pink, 0.2f))
                                        .RoundedRect({9, 9, 110, 54}, 7, Lighten(Pink, 0.35f))
                                        .Fill(Path::Heart({46, 18, 36, 36}), Red)
                                        .Circle({26, 36}, 6, Cream)
                                        .Circle({102, 36}, 6, Cream)
                                        .ToSprite();
    return sprite;
}

/// Fills the tag's bar as far as the reveal mask has slid.
struct TagFill : Component {
    // The mask is never drawn. It is just a position that tells how much has been paid, and the
    // fill is the visible bar.
    Ref<GameObject> mask, fill;
    float end = rules::UpgradableObject::PaidMaskX;

protected:
    // Runs in the late pass, so it sees where the mask ended up after this frame's ordinary
    // updates.
    void OnLateUpdate() override {
        if (!mask || !fill) return;
        // Dividing by the end position makes this a share of the price whichever way the mask
        // slides. Halfway to the end gives 0.5, and anything beyond either end is held at 0 or 1.
        const float paid = Math::Clamp01(mask->LocalPosition().x / end);
        // The fill's mesh begins at its own origin, so stretching x makes it grow from the left
        // edge: 0.5 gives a bar 0.26 long. The floor of 0.001 avoids a scale of zero.
        fill->SetLocalScale({std::max(paid, 0.001f), 1, 1});
    }
};

// The flag chooses between two sets of numbers: the fast stream that pays for things, and slow
// loose notes that are only for show.
ParticleSystem& NoteSpray(GameObject& parent, const char* name, Vec3 at, float rate, float spread, bool collides) {
    auto& notes = parent.Child(name, at).Add<ParticleSystem>();
    notes.Rate = rate;
    // Both sprays start closed. The controller is given the main one, and Spree copies its state
    // to the other.
    notes.EmissionEnabled = false;
    notes.Shape = ParticleSystem::Shapes::Cone;
    notes.ConeAngle = spread;
    notes.Radius = 0.03f;
    // Even the slowest, shortest-lived paying note covers 7.5 * 0.9 = 6.75 units along its path,
    // enough to reach the back of the room.
    notes.StartSpeed = collides ? MinMax(7.5f, 9) : MinMax(1, 2);
    notes.StartLifetime = collides ? MinMax(0.9f, 1.1f) : MinMax(0.6f, 0.9f);
    notes.StartSize = collides ? MinMax(0.16f, 0.2f) : MinMax(0.1f, 0.14f);
    notes.StartRotation = {0, 360};
    notes.Spin = {-200, 200};
    notes.Flutter = {2, 5};
    notes.Gravity = collides ? 1.2f : 3;
    notes.Sprites = {sprites::Banknote()};
    // Notes stay solid for 85 percent of their life and fade out over the rest, so they don't
    // blink away.
    notes.AlphaOverLife = {{0.85f, 1.f}, {1, 0.f}};
    // Limited to the target layer, which holds the things for sale and the boyfriend. Without the
    // mask the notes could also strike the touch pad's box in front of the camera.
    if (collides) notes.CollidesWith = Layers::Mask(TargetLayer);
    return notes;
}

/// The date cheers each purchase; the prompt and the lines follow the spree.
struct Spree : Component {
    Ref<rules::MoneyGunMinigameManager> game;
    Ref<rules::UpgradableObjectManager> shop;
    Ref<Animator> date;
    Ref<Text> prompt, speech;
    Ref<GameObject> bubble;
    /// The notes that flutter from the gun's stack come out while it sprays.
    Ref<ParticleSystem> spray, flutter;
    // The number of purchases already cheered. The gap between it and the shop's total is what
    // sets off a new line.
    int seen = 0;
    bool done = false;

    void Say(std::string line, float delay) {
        // The line is captured by value because the tween may run long after the caller's string
        // is gone.
        Tween::Delay(this, delay, [this, line] {
            speech->SetText(line);
            // Turning the bubble off and on again enables it afresh, even if the previous line is
            // still showing.
            bubble->SetActive(false).SetActive(true);
        });
    }

protected:
    void OnStart() override {
        Say("My flat is a DUMP... 😩", 0.3f);
        // The gun is handed over once she has said it.
        Tween::Delay(this, 0.6f, [this] {
            // The game and its controller are looked up when the delay ends, not when it is set,
            // and a missing one just skips the step.
            if (game && game->controller()) game->controller()->Initialize();
        });
    }
    void OnUpdate() override {
        if (!shop) return;
        // Copied each frame, so the loose notes start and stop with the stream without the
        // controller knowing about them.
        if (spray && flutter) flutter->EmissionEnabled = spray->EmissionEnabled;
        static const std::vector<std::string> lines{"Oooh, GOLD! ✨", "You spoil me! 💅", "Is that a real TV?! 📺"};
        if (shop->TotalUpgraded() > seen) {
            // The line is picked with the old count: the first purchase uses index 0, the second
            // 1, the third 2, and the remainder keeps a longer list of things from running past
            // the end.
            Say(lines[size_t(seen) % lines.size()], 0);
            // Has to catch up here, or the same purchase would be cheered again every frame. Two
            // purchases within one frame get a single cheer.
            seen = shop->TotalUpgraded();
            date->SetTrigger("Cheer");
        }
        // The latch makes the farewell happen once, although the game stays finished. The delay of
        // 2.6 seconds gives the last purchase's line time to be read.
        if (!done && game && game->IsFinished()) {
            done = true;
            prompt->SetText("Big spender! 💸");
            Say("Bye, broke boy! 👋", 2.6f);
        }
    }
};

MiniGameManager& Assemble(GameObject& root) {
    // These are built on the first run and shared afterwards. The fill is shifted by half its
    // width so that its left edge lies at x 0, which TagFill's stretching depends on.
    static const MeshPtr gunMesh = GunMesh(), tagMesh = TagMesh(White), fillMesh = [] {
        return MeshBuilder()
            .Box({{TagLook::BarWidth / 2, 0, 0}}, {TagLook::BarWidth, 0.05f, 0.01f}, Green, 0.02f)
            .Build();
    }();
    static const std::vector<Buyable> things{
        {"Lamp",
         ShabbyLamp(),
         LuxuryLamp(),
         {-0.9f, 0, 2.35f},
         10,
         200,
         {0.2f, 1.05f, -0.15f},
         {0, 0.9f, 0},
         {0.6f, 1.8f, 0.5f}},
        {"Sofa",
         ShabbySofa(),
         LuxurySofa(),
         {0, 0, 3.1f},
         0,
         400,
         {0, 0.62f, -0.6f},
         {0, 0.45f, 0},
         {1.9f, 0.95f, 0.9f}},
        {"Television",
         ShabbyTelevision(),
         LuxuryTelevision(),
         {0.9f, 0, 2.3f},
         -25,
         300,
         {-0.25f, 0.8f, -0.45f},
         {0, 0.7f, 0},
         {1.1f, 1.4f, 0.6f}},
    };
    static const Scenery flat = [] {
        using namespace props;
        return Room({.wall = Color::Hex(0xd9e6c8),
                     .panelling = Color::Hex(0xc2b59b),
                     .floor = Color::Hex(0xd8b98a),
                     .flooring = Flooring::Planks,
                     .width = 6.5f,
                     .backWall = BackWall})
            .Lay(Rug({2.6f, 1.6f}, Color::Hex(0xb7a6c9)), {0, 0, 2.3f})
            .Hang(Window(Color::Hex(0xc9b08a)), {-0.1f, 2.3f})
            .Hang(Picture(Motif::Hills, Slate), {1.25f, 2.45f}, 0.7f)
            .Hang(Clock(), {-1.35f, 2.6f}, 0.7f)
            .Put(Plant(Slate), {2.2f, 0, 3.4f}, 0, 0.9f)
            .Put(Mug(White), {0.7f, 0, 1.2f})
            .Put(PendantLamp(0.7f, Cream), {0, 3.2f, 2.2f})
            .Finish();
    }();

    auto& game = root.Add<rules::MoneyGunMinigameManager>();
    game._gameType = MiniGameTypes::SugarDaddy;
    game._endGameScore = 100;
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {LoveNote()};

    // The camera rig stands where the last shot frames the room; while playing, the camera rides behind the gun.
    GameObject& rig = root.Child("Camera rig", WideView);
    // The camera's resting place is the rig's origin, and it looks about 10 degrees downwards.
    const Stage stage(rig, {.from = {0, 0, 0}, .at = {0, -0.17f, 1}, .fieldOfView = 54});
    // Only the camera is moved, to (-0.25, 2.06, -1.75), while the rig stays at the wide view. The
    // follow component uses the same offset, so the camera doesn't lurch when play begins.
    stage.camera.Object().SetPosition(GunRest + CameraOffset);
    stage.camera.TakesTouches = true;
    game.Camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 10;
    flat.AddTo(root);

    // The gun and its aim.
    GameObject& gunRig = root.Child("Gun");
    // Three nested objects keep the movements apart: the controller moves the model, the closing
    // clip turns the twirl, and the mesh below holds the fixed tilt. Merging them would let one
    // overwrite another.
    GameObject& model = gunRig.Child("Model", GunRest);
    GameObject& twirl = model.Child("Twirl");
    // Turned a little, so that the gun shows its side; the notes still leave straight ahead.
    twirl.Child("Mesh").SetLocalEuler({-6, -24, -8}).SetLocalScale(0.85f).Add<MeshRenderer>(gunMesh);
    // Hung on the twirl and not on the tilted mesh, so the notes fly straight along +z.
    ParticleSystem& spray = NoteSpray(twirl, "Notes", {0, 0, 0.34f}, 30, 6, true);
    spray.Object().Add<rules::MoneyParticleSystem>();
    ParticleSystem& flutter = NoteSpray(twirl, "Side notes", {0.08f, 0.12f, 0}, 10, 40, false);
    flutter.Object().SetLocalEuler({-60, 70, 0});

    auto& controller = gunRig.Add<rules::MoneyGunController>();
    controller.CharacterModel = model;
    // A separate target for the aim, starting exactly where the model does so that the gun doesn't
    // jump at the start.
    controller._targetPosWithoutLerp = gunRig.Child("Aim", GunRest);
    // At this step the full width of 2.1 units takes about 656 pixels of drag, and the full height
    // of 1.1 about 344.
    controller._stepSize = AimStep;
    controller._xMin = AimMin.x;
    controller._xMax = AimMax.x;
    controller._yMin = AimMin.y;
    controller._yMax = AimMax.y;
    controller.ParticleSystem = spray;
    auto& follow = stage.camera.Object().Add<rules::MoneyGunCameraFollow>();
    follow.TargetToFollow = model;
    follow.FollowOffset = CameraOffset;
    follow.FollowSpeed = 8;
    controller._cameraFollow = follow;
    game._controller = controller;

    // Touches anywhere in front of the camera aim and spray.
    GameObject& pad = stage.camera.Object().Child("Touch pad", {0, 0, 0.6f});
    pad.Add<BoxCollider>(Vec3(4, 4, 0.01f));
    controller._inputManager = pad.Add<rules::MoneyGunInputManager>();

    // At the end the gun twirls and drops out of sight.
    game._animator = twirl.Add<Animator>();
    // The empty path means the twirl itself. Two full turns are done by 0.6 seconds, and the small
    // hop upwards before the fall makes the drop read as a toss.
    game._animator->State("Twirl", Clip(0.9f)
                                       .Rotation("", {{0, {0, 0, 0}}, {0.6f, {-20, 0, 720}, Ease::OutQuad}})
                                       .Offset("", {{0, {}}, {0.3f, {0, 0.1f, 0}}, {0.9f, {0, -0.9f, 0}, Ease::InQuad}})
                                       .Share());
    // Kept off so that the clip doesn't play while the gun is in use.
    game._animator->SetEnabled(false);

    // The people: her, on the look-out for an upgrade, and him, who cannot afford one.
    // Both stand behind the sofa, so that nobody hides the things for sale.
    const Person date = Person(root, cast::Lola, "Date").At({0.45f, 0, 3.75f}).Turned(-8);
    date.Doing(clips::Clap());
    // A cheer falls back to the idle clapping by itself, but the closing dance loops and has no
    // way back.
    date.Animator().On("Cheer", clips::Cheer()).Then("Idle").LoopOn("Exit", clips::Dance());
    const Person partner = Person(root, cast::Eugene.Wearing(Outfit::TShirt, Color::Hex(0x9a93b5)), "Boyfriend")
                               .At({-0.5f, 0, 3.75f})
                               .Turned(14);
    partner.Doing(clips::Nervous());
    partner.Animator().On("Hit", clips::Hit()).Then("Idle").LoopOn("Sad", clips::Cry()).On("Exit", clips::Facepalm());
    // The layer and the capsule together make him something the notes can hit. The date gets
    // neither here, so she is not set up as a target.
    partner.Object().SetLayer(TargetLayer);
    partner.Object().Add<CapsuleCollider>(0.26f, 1.8f).Center = {0, 0.9f, 0};
    auto& boyfriend = partner.Object().Add<rules::PartnerBehaviour>();
    boyfriend._animator = partner.Animator();

    // The shop: each shabby thing, its luxury self and its tag.
    GameObject& shopObject = root.Child("Shop");
    auto& shop = shopObject.Add<rules::UpgradableObjectManager>();
    for (const Buyable& thing : things) {
        GameObject& object = shopObject.Child(thing.name, thing.at).SetLocalEuler({0, thing.turned, 0});
        object.SetLayer(TargetLayer);
        // The box is on the same object as the buying component and stays put while the visible
        // halves below it swap.
        object.Add<BoxCollider>(thing.boxSize).Center = thing.boxCentre;
        auto& buyable = object.Add<rules::UpgradableObject>();
        buyable._price = thing.price;
        buyable._partnerBehaviour = boyfriend;

        GameObject& shabby = object.Child("Shabby");
        // The furniture is modelled facing +z, so the half turn makes it face the camera. It sits
        // on a child to leave the parent's scale free for the purchase animation.
        shabby.Child("Mesh").SetLocalEuler({0, 180, 0}).Add<MeshRenderer>(thing.shabby);
        GameObject& luxury = object.Child("Luxury");
        luxury.Child("Mesh").SetLocalEuler({0, 180, 0}).Add<MeshRenderer>(thing.luxury);
        luxury.SetActive(false);
        buyable._poorObject = shabby;
        ParticleSystem& love = Continuous(Hearts(object, thing.boxCentre + Vec3(0, 0.3f, -0.3f)), 0);
        love.Object().SetLocalScale(0.6f);
        buyable._loveParticle = love;

        auto& look = object.Add<Animator>();
        // Buying shrinks the shabby version until 0.2 seconds, swaps the two, and then grows the
        // luxury one past full size to 1.12 before it settles at 1. "Owned" repeats which half is
        // visible, so later bumps return to a fixed state. The paths must match the "Shabby" and
        // "Luxury" children above.
        look.State("Idle")
            .On("Bought", Clip(0.55f)
                              .Scale("Shabby", {{0, 1.f}, {0.2f, 0.f, Ease::InBack}})
                              .Active("Shabby", {{0, true}, {0.2f, false}})
                              .Active("Luxury", {{0, false}, {0.2f, true}})
                              .Scale("Luxury", {{0.2f, 0.f}, {0.45f, 1.12f, Ease::OutQuad}, {0.55f, 1.f}})
                              .Share())
            .Then("Owned")
            .Loop("Owned", Clip(1)
                               .Scale("Luxury", {{0, 1.f}})
                               .Active("Shabby", {{0, false}})
                               .Active("Luxury", {{0, true}})
                               .Share())
            // More money on a thing already bought makes it swell with pride.
            .WhenTrigger("Owned", "Buy", "Bump")
            .State("Bump", Clip(0.25f)
                               .Scale("Luxury", {{0, 1.f}, {0.1f, 1.05f}, {0.25f, 1.f}})
                               .Active("Shabby", {{0, false}})
                               .Active("Luxury", {{0, true}})
                               .Share())
            .Then("Owned");
        // Left off at first, so the thing stands as built until the animator is enabled.
        look.SetEnabled(false);
        buyable._animator = look;
        // Placed under the luxury half, which is inactive, so the sparkles burst when the swap
        // switches it on.
        Sparkles(luxury, thing.boxCentre, Gold).PlayOnEnable = true;

        // The tag faces the camera from the front of the thing, below the couple's faces.
        GameObject& tag = object.Child("Tag", thing.tagAt).SetLocalEuler({0, -thing.turned, 0}).SetLocalScale(1.5f);
        // The tag's animations scale this inner body, which leaves the 1.5 on the outer object
        // untouched.
        GameObject& body = tag.Child("Body");
        body.Child("Plate").Add<MeshRenderer>(tagMesh).CastsShadow = false;
        TextLabel::Create(body, "Price", "💵 " + std::to_string(thing.price), 0.09f, Ink).At({0, 0.055f, -0.02f});
        // Starts at x -0.26, the slot's left end, and at z -0.024 it lies in front of the slot's
        // dark face.
        GameObject& fill = body.Child("Fill", {-TagLook::BarWidth / 2, -0.06f, -0.024f});
        fill.Add<MeshRenderer>(fillMesh).CastsShadow = false;
        GameObject& mask = body.Child("Mask");
        auto& filler = tag.Add<TagFill>();
        filler.mask = mask;
        filler.fill = fill;
        buyable._maskTransform = mask;
        auto& tagAnimator = body.Add<Animator>();
        // The tag pulses while the thing is for sale and pops out on "Exit". "Gone" then holds its
        // scale at 0, so it doesn't come back.
        tagAnimator.Loop("Idle", ui_clips::Pulse()).On("Exit", ui_clips::PopOut()).Then("Gone");
        tagAnimator.Loop("Gone", Clip(0.1f).Scale("", {{0, 0.f}}).Share());
        buyable._uiAnimator = tagAnimator;
    }
    // Both people have an "Exit" state of their own, so the same ending makes her dance and him
    // cover his face.
    shop._triggerOnFinishAnimator1 = date.Animator();
    shop.TriggerOnFinishAnimator2 = partner.Animator();

    GameObject& finale = root.Child("Finale");
    Confetti(finale, {0, 2.4f, 2.4f});
    Banknotes(finale, {0, 1.2f, 2.6f});
    // The effects are all set to automatic before the parent is switched off, so showing the
    // finale is enough to start them.
    for (auto* effect : finale.GetAllInChildren<ParticleSystem>(true)) Automatic(*effect);
    finale.SetActive(false);
    shop._openOnFinishObject1 = finale;
    game._upgradableObjectManager = shop;

    auto& rewarded = root.Add<rules::SugarDaddyRewardedController>();
    rewarded._rewardedSprites = LoveNote();
    rewarded._moneyParticleMain = spray;
    rewarded._moneyParticleSide = flutter;
    game._rewardedController = rewarded;

    Canvas& canvas = GameCanvas(root);
    game.Canvas = canvas;
    Text& prompt = Prompt(canvas, "Drag to spray cash on her junk! 💸");
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {560, 130}, -100);
    // Hidden until Say shows it, since it has no text yet.
    bubble.body.At(Anchors::Top, {190, -500}).Hidden();

    // Added last, when everything it watches exists. Say uses the text and the bubble directly, so
    // both have to be set before the first delayed line.
    auto& spree = root.Add<Spree>();
    spree.game = game;
    spree.shop = shop;
    spree.date = date.Animator();
    spree.prompt = prompt;
    spree.speech = bubble.text;
    spree.bubble = bubble.body.Object();
    spree.spray = spray;
    spree.flutter = flutter;
    return game;
}

}  // namespace

Template<MiniGameManager> SugarDaddy() {
    // Hands over the function without running it. The static meshes and the room are first built
    // when Assemble is called.
    return {"SugarDaddy", Assemble};
}

}  // namespace content
