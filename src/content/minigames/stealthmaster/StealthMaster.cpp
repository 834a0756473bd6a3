/*
 * Builds the sneaking game's scene from the houses in Heists: a shared camera, joystick, canvas
 * and banner, then one switched-off level per house. Assemble makes the shared things first
 * because AddLevel hands them on, and AddLevel calls the smaller Add functions and stores what it
 * needs from them in its StealthLevelManager. Much of the wiring goes by name: clips find children
 * by path, and tags and layers join pickups to the thief's components, so a child can't be renamed
 * alone. Meshes, sprites and clips are function statics, made once and shared.
 */
#include "content/minigames/stealthmaster/StealthMaster.h"

#include "content/kit/Joystick.h"
#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "content/minigames/stealthmaster/Heists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Painter.h"
#include "engine/ui/TextLabel.h"
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"
#include "minigames/stealthmaster/StealthPickups.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
using namespace stealth;
namespace rules = GameMechBehaviours::MiniGames::StealthMaster;

// The picture of the radar and the boxes that catch the thief are both worked out from these
// values, so changing the length or angle here keeps what is seen and what is felt in step.
constexpr float RadarLength = 2.7f, RadarHalfAngle = 27;
constexpr int RadarZones = 3;
constexpr float ThiefRadius = 0.3f;

/// Puts the shared camera where the level that is switched on wants it.
struct LevelCamera : Component {
    Ref<Camera> camera;
    Vec3 eye, at;
    float fieldOfView = 50;

    // AddLevel switches the level off before adding this component, so the fields are filled in by
    // the time the level is switched on. The three levels share one camera, and the level enabled
    // last decides the view.
    void OnEnable() override {
        // The direction runs from the eye to the target, so the two points must differ. In the
        // Lounge it is (0, -12.5, 7.95), a steep look down towards the far wall.
        camera->Object().SetPosition(eye).SetRotation(Math::LookRotation(at - eye));
        camera->FieldOfView = fieldOfView;
    }
};

/// What every level shares of the template.
struct Shared {
    Ref<Camera> camera;
    Ref<JoystickRatio_InputManager> joystick;
    Ref<GameObject> busted;
};

// Meshes

MeshPtr CoinMesh() {
    // The inner disc is narrower but thicker, 0.075 against 0.06, so it stands out on both faces
    // of the coin instead of being hidden inside it.
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(4)
                                    .Cylinder({{0, 0, 0}, {90, 0, 0}}, 0.2f, 0.06f, Gold)
                                    .Cylinder({{0, 0, 0}, {90, 0, 0}}, 0.13f, 0.075f, Lighten(Gold, 0.35f))
                                    .Build();
    return mesh;
}

MeshPtr CrownMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder crown;
        crown.Detail(3).Cylinder({{0, 0.06f, 0}}, 0.15f, 0.12f, Gold);
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart close the circle. For i = 1 the turn is 72 degrees,
            // which puts the point at about x 0.124, z 0.040 on the ring of radius 0.13.
            const float turn = float(i) * 72 * Math::DegToRad;
            const Vec3 tip{std::sin(turn) * 0.13f, 0.17f, std::cos(turn) * 0.13f};
            crown.Cone({tip}, 0.045f, 0, 0.12f, Gold).Sphere({tip + Vec3(0, 0.07f, 0)}, 0.025f, Pink);
        }
        return crown.Build();
    }();
    return mesh;
}

MeshPtr CushionMesh() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 0.08f, 0}}, {0.55f, 0.16f, 0.55f}, Red, 0.07f)
                                    .Sphere({{0.25f, 0.12f, 0.25f}}, 0.04f, Gold)
                                    .Sphere({{-0.25f, 0.12f, 0.25f}}, 0.04f, Gold)
                                    .Sphere({{0.25f, 0.12f, -0.25f}}, 0.04f, Gold)
                                    .Sphere({{-0.25f, 0.12f, -0.25f}}, 0.04f, Gold)
                                    .Build();
    return mesh;
}

MeshPtr PlinthMesh() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 0.06f, 0}}, {0.75f, 0.12f, 0.75f}, Slate, 0.03f)
                                    .Box({{0, 0.14f, 0}}, {0.62f, 0.06f, 0.62f}, Lighten(Slate, 0.4f), 0.02f)
                                    .Build();
    return mesh;
}

MeshPtr ExitMat() {
    // The lighter panel is set slightly higher than the green base, so their top faces don't lie
    // in the same plane and flicker.
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 0.01f, 0}}, {1.4f, 0.02f, 0.8f}, Green, 0.05f)
                                    .Box({{0, 0.022f, 0}}, {1.2f, 0.02f, 0.6f}, Lighten(Green, 0.3f), 0.04f)
                                    .Build();
    return mesh;
}

/// A white slice of light from its apex at the bottom middle, to be tinted.
SpritePtr RadarSprite() {
    static const SpritePtr sprite = [] {
        const float radius = 512, half = RadarHalfAngle;
        // The chord of a 54 degree slice with radius 512 is about 465 pixels, and the extra 24
        // leaves 12 on each side for the outline. With the cast to int the picture is 488 by 524.
        const float width = 2 * radius * std::sin(half * Math::DegToRad) + 24;
        Painter paint(int(width), int(radius) + 12);
        // The apex sits 6 pixels above the bottom edge and the arc ends 6 below the top. Half of
        // the 10 pixel outline falls outside the slice, so it needs 5 of them.
        const Vec2 apex{width / 2, radius + 6};
        // Image y grows downwards, so -90 degrees points up and the slice spans -117 to -63.
        const Path slice = Path::Sector(apex, radius, -90 - half, -90 + half);
        paint.Fill(slice, Paint::Radial(apex, radius, White.WithAlpha(0.75f), White.WithAlpha(0.3f)))
            .Stroke(slice, 10, White.WithAlpha(0.95f));
        // The rings at one and two thirds of the radius mark where one trigger box ends and the
        // next begins. The 3 stands for the same count as RadarZones, so the two belong together.
        for (int ring = 1; ring < 3; ++ring) {
            const float r = radius * float(ring) / 3;
            paint.Stroke(Path().Arc(apex, r, -90 - half, -90 + half), 5, White.WithAlpha(0.45f));
        }
        return paint.ToSprite();
    }();
    return sprite;
}

// Acting

ClipPtr StatueClip() {
    static const Pose statue{.chest = {-6, 0, 0},
                             .head = {-10, 0, 0},
                             .left = {150, 30, 20},
                             .right = {30, 70, 100, 60},
                             .leftLeg = {0, 0, 6},
                             .rightLeg = {30, 40, 4}};
    // The lambda can use the pose without capturing it because the pose is static. The freeze is
    // reached at 0.12 seconds with a small overshoot and then held, while the plinth appears at
    // 0.05 and grows to full size by 0.2. The path "Plinth" has to match the prop that AddThief
    // puts under the thief.
    static const ClipPtr clip = [] {
        Clip clip = Perform({{0, Pose{}}, {0.12f, statue, Ease::OutBack}, {0.5f, statue}}, Expression::Smug);
        clip.Active("Plinth", {{0, false}, {0.05f, true}}).Scale("Plinth", {{0.05f, 0.3f}, {0.2f, 1.f, Ease::OutBack}});
        return clip.Share();
    }();
    return clip;
}

ClipPtr LookAroundClip() {
    static const Pose left{
        .chest = {0, -20, 0}, .head = {-4, -35, 0}, .left = {10, 12, 80, -50}, .right = {10, 12, 80, -50}};
    // Only the look to the left is posed by hand. The other end of the sway is its mirror image,
    // so an edit to the pose changes both sides.
    static const ClipPtr clip = Sway(1.1f, left, left.Mirrored(), Expression::Worried).Share();
    return clip;
}

// The pieces of a level

rules::StealthPlayerBehaviour& AddThief(GameObject& level, const Heist& heist, const Shared& shared,
                                        rules::StealthPlayerThiefBehaviour*& thiefOut) {
    // Returns the movement component and passes the pickup component back through thiefOut, since
    // the level manager needs both. The heist's second coordinate becomes z here.
    GameObject& object = level.Child("Thief", {heist.thief.x, 0, heist.thief.y});
    auto& body = object.Add<Rigidbody>();
    // Without gravity, with height locked and rotation frozen, the body can only slide over the
    // floor. Bumping into furniture can neither lift the thief nor tip him over.
    body.UseGravity = false;
    body.FreezeRotation = glm::bvec3(true);
    body.FreezePosition = {false, true, false};
    body.Friction = 0;
    // A height of 1.6 centred at 0.8 puts the bottom of the capsule on the floor.
    object.Add<CapsuleCollider>(ThiefRadius, 1.6f).Center = {0, 0.8f, 0};

    const Person thief = Person(object, cast::Burglar, "Burglar").Turned(180);
    Prop(thief.Object(), "Plinth", PlinthMesh()).Object().SetActive(false);

    // The key on the back and the crown exist from the start but are hidden. The pickup and
    // clothes components below get references to them, so that taking an item only has to show
    // what is already there.
    GameObject& back = thief.Joint(joint::Chest).Child("Back key", {0, 0.05f, -0.2f}).SetActive(false);
    back.SetLocalEuler({0, 0, 30}).SetLocalScale(1.4f).Add<MeshRenderer>(props::DoorKey());
    GameObject& crown = thief.Joint(joint::Head).Child("Crown", {0, 0.2f, 0}).SetActive(false);
    crown.Add<MeshRenderer>(CrownMesh());

    // The lambda copies the banner reference rather than capturing the shared struct, which is a
    // local of Assemble and is gone by the time the cue fires. Time 0 brings the banner up as the
    // gasp begins.
    const Cue busted(0, [banner = shared.busted] { banner->SetActive(true); });
    thief.Doing(clips::Nervous())
        .Animator()
        .LoopOn("Walk", clips::Sneak())
        .On("Stone", StatueClip())
        .On("Busted", clips::Gasp(), {busted})
        .Then("Caught")
        .Loop("Caught", clips::Panic());

    auto& movement = object.Add<rules::StealthPlayerBehaviour>();
    movement._body = body;
    movement._inputManager = shared.joystick;
    movement._playerAnimator = thief.Animator();

    auto& clothes = object.Add<ThiefClothesController>();
    // "Crown" is also the tag on the touch box that AddDisguise makes. That shared word is what
    // links the pickup to the crown on the head.
    clothes._wears = {{._wear = crown, .objectTag = "Crown"}};

    auto& pickups = object.Add<rules::StealthPlayerThiefBehaviour>();
    pickups._movement = movement;
    pickups._backKey = back;
    pickups._clothesController = clothes;
    object.Add<StealthBotBehaviour>();
    thiefOut = &pickups;
    return movement;
}

// Needs a patrol with at least one point and a start inside the list. The index goes into the
// child names, which keeps the patrol points of several officers in one level apart.
StealthPoliceBehaviour& AddOfficer(GameObject& level, const Patrol& patrol, int index) {
    GameObject& object = level.Child("Officer " + std::to_string(index));
    for (int i = 0; i < std::ssize(patrol.points); ++i) {
        const Vec2 point = patrol.points[i];
        // The points are children of the level and not of the officer, so they stay where they are
        // while he walks. The loop near the end finds them again by exactly this name.
        level.Child("Patrol " + std::to_string(index) + "." + std::to_string(i), {point.x, 0, point.y});
    }
    const Person officer = Person(object, cast::Officer, "Cop").Turned(180);
    auto& police = object.Add<StealthPoliceBehaviour>();
    police._animator = officer.Animator()
                           .LoopOn("Walk", clips::Walk())
                           .LoopOn("Wait", LookAroundClip())
                           .On("Busted", clips::Point())
                           .Then("Angry")
                           .Loop("Angry", clips::Fume());

    GameObject& radar = object.Child("Radar", {0, 0.04f, 0});
    // Turned 90 degrees about x, the sprite lies flat just above the floor. Its centre is half a
    // length plus 0.1 ahead, so the light starts 0.1 in front of the officer's middle.
    auto& beam = radar.Child("Beam", {0, 0, RadarLength / 2 + 0.1f})
                     .SetLocalEuler({90, 0, 0})
                     .Add<SpriteRenderer>(
                         RadarSprite(), Vec2(2 * RadarLength * std::sin(RadarHalfAngle * Math::DegToRad), RadarLength));
    beam.SetColor(Red.WithAlpha(0.8f));
    police._radar = beam;
    // The slice is caught by boxes that step out with it, all on the radar, which hears them as one trigger.
    const float step = RadarLength / RadarZones, slope = std::tan(RadarHalfAngle * Math::DegToRad);
    for (int zone = 0; zone < RadarZones; ++zone) {
        // Each box is as wide as the slice at its middle, trimmed by 5 percent. With steps of 0.9
        // the middles are 0.55, 1.45 and 2.35, giving widths of about 0.53, 1.40 and 2.28. The
        // minimum of 0.4 doesn't act on these, but would with five zones, where the first box
        // would come to about 0.36.
        const float middle = (float(zone) + 0.5f) * step + 0.1f;
        auto& box = radar.Add<BoxCollider>(Vec3(std::max(2 * middle * slope * 0.95f, 0.4f), 1.8f, step));
        box.Center = {0, 0.9f, middle};
        box.IsTrigger = true;
    }
    auto& cone = radar.Add<StealthRadar>();
    // The officer and his radar hold references to each other, so both have to exist before either
    // is wired up.
    cone._police = police;
    police._radarCollider = cone;

    auto& bodyCollider = object.Add<CapsuleCollider>(0.35f, 1.8f);
    bodyCollider.Center = {0, 0.9f, 0};
    // As a trigger the officer's body reports contact without pushing the thief away.
    bodyCollider.IsTrigger = true;
    object.SetLayer(StealthPoliceBehaviour::PoliceLayer);

    for (int i = 0; i < std::ssize(patrol.points); ++i) {
        police._patrolPoints.emplace_back(level.Find("Patrol " + std::to_string(index) + "." + std::to_string(i)));
    }
    police._currentIndex = patrol.start;
    police.direction = patrol.direction;
    police._speed = patrol.speed;
    // Checked access throws on an empty patrol or a bad start index, so a faulty house stops here
    // instead of placing the officer at random.
    const Vec2 start = patrol.points.at(patrol.start);
    object.SetLocalPosition({start.x, 0, start.y});
    // Facing the first leg, so that the first turn is a short one.
    const Vec2 next = patrol.points.at(std::clamp(patrol.start + patrol.direction, 0, int(patrol.points.size()) - 1));
    // Taking x before z measures the angle from +z, the way a turn about y counts it. The Lounge's
    // leg from x -2.2 to 2.2 gives atan2(4.4, 0), or 90 degrees.
    object.SetLocalEuler({0, std::atan2(next.x - start.x, next.y - start.y) * Math::RadToDeg, 0});
    return police;
}

void AddCoin(GameObject& level, Vec2 at) {
    GameObject& coin = level.Child("Coin", {at.x, 0, at.y});
    auto& behaviour = coin.Add<StealthCoinBehaviour>();
    GameObject& shown = coin.Child("Shown", {0, 0.45f, 0});
    // The trigger sits on the "Shown" child, while the behaviour on the parent gets a reference to
    // it.
    auto& collider = shown.Add<SphereCollider>(0.4f);
    collider.IsTrigger = true;
    behaviour._collider = collider;
    shown.Child("Spin").Add<MeshRenderer>(CoinMesh());
    // The last key matches the first in height and in angle, 360 degrees being 0 again, so the
    // loop has no visible jump.
    static const ClipPtr spin = Clip(1.4f)
                                    .Rotation("Spin", {{0, {0, 0, 0}}, {0.7f, {0, 180, 0}}, {1.4f, {0, 360, 0}}})
                                    .Position("Spin", {{0, {0, 0, 0}}, {0.7f, {0, 0.1f, 0}}, {1.4f, {0, 0, 0}}})
                                    .Share();
    Loops(shown, spin);
}

void AddDisguise(GameObject& level, Vec2 at) {
    GameObject& pickUp = level.Child("Disguise", {at.x, 0, at.y});
    pickUp.Child("Cushion").Add<MeshRenderer>(CushionMesh());
    GameObject& crown = pickUp.Child("Crown", {0, 0.2f, 0});
    crown.SetLocalScale(1.5f).Add<MeshRenderer>(CrownMesh());
    kit::Continuous(kit::Sparkles(pickUp, {0, 0.5f, 0}), 3);
    GameObject& touch = pickUp.Child("Touch", {0, 0.6f, 0});
    // The tag and the layer belong on the object with the trigger, because that is what the thief
    // touches. The cushion and crown beside it are only for show.
    touch.Tag = "Crown";
    touch.SetLayer(ThiefClothesController::ClothesLayer);
    touch.Add<BoxCollider>(Vec3(0.7f, 1.2f, 0.7f)).IsTrigger = true;
    static const ClipPtr bob = Clip(2).Rotation("Crown", {{0, {0, 0, 0}}, {2, {0, 360, 0}}}).Share();
    // The crown shrinks from 1.5, the scale it was given above, so the pick-up starts without a
    // jump. The cushion vanishes at 0.3, just before the crown is gone at 0.35.
    static const ClipPtr picked =
        Clip(0.35f).Scale("Crown", {{0, 1.5f}, {0.35f, 0.f, Ease::InBack}}).Active("Cushion", {{0.3f, false}}).Share();
    pickUp.Add<Animator>().Loop("Idle", bob).On("Picked", picked);
}

Collider& AddKey(GameObject& level, Vec2 at) {
    GameObject& key = level.Child("Key", {at.x, 0, at.y});
    key.SetLayer(rules::StealthPlayerThiefBehaviour::KeyLayer);
    key.Child("Glow", {0, 0.02f, 0})
        .SetLocalEuler({90, 0, 0})
        .Add<SpriteRenderer>(sprites::Glow(), Vec2(1.3f))
        .SetColor(Gold.WithAlpha(0.8f));
    GameObject& shown = key.Child("Shown", {0, 0.7f, 0});
    shown.SetLocalScale(1.8f).Add<MeshRenderer>(props::DoorKey());
    static const ClipPtr hover = Clip(1.6f)
                                     .Rotation("Shown", {{0, {0, 0, 0}}, {0.8f, {0, 180, 0}}, {1.6f, {0, 360, 0}}})
                                     .Position("Shown", {{0, {0, 0.7f, 0}}, {0.8f, {0, 0.9f, 0}}, {1.6f, {0, 0.7f, 0}}})
                                     .Share();
    Loops(key, hover);
    kit::Continuous(kit::Sparkles(key, {0, 0.8f, 0}), 4);
    auto& collider = key.Add<SphereCollider>(0.5f);
    collider.Center = {0, 0.6f, 0};
    collider.IsTrigger = true;
    // The level manager keeps this trigger as its _keyCollider. The layer was set on the same
    // object, so the two must stay together.
    return collider;
}

void AddDoor(GameObject& level, const Heist& heist) {
    // The walls are centred on the origin, so half the depth reaches the far one and 0.15 more is
    // the middle of the doorway. For the Lounge that is 4.5 + 0.15 = 4.65.
    const float wall = heist.plan->Size().y / 2 + 0.15f;
    GameObject& doorway = level.Child("Doorway", {heist.doorX, 0, wall});
    // The hinge is moved 0.62 to the side and the leaf 0.62 back, which leaves the door centred
    // but makes it swing about its edge.
    GameObject& hinge = doorway.Child("Hinge", {-0.62f, 0, 0});
    Prop(hinge, "Leaf", props::Door(Pink)).At({0.62f, 0, 0}).Turned(180);
    doorway.Child("Shut", {0, 1, 0}).Add<BoxCollider>(Vec3(1.3f, 2, 0.3f));
    Prop(level, "Mat", ExitMat()).At({heist.doorX, 0, wall - 0.65f});
    TextLabel::Create(doorway, "Exit", "EXIT", 0.5f, Green).At({0, 1.25f, -0.35f}).Object().SetLocalEuler({55, 0, 0});

    // In the Lounge this trigger covers z 3.45 to 4.45, while the solid box of the shut door
    // starts at 4.5. The thief can therefore reach the trigger although the doorway is blocked.
    GameObject& touch = level.Child("Door", {heist.doorX, 1, wall - 0.7f});
    touch.Tag = "Door";
    touch.Add<BoxCollider>(Vec3(1.3f, 2, 1)).IsTrigger = true;
}

Animator& AddEnvironment(GameObject& level, const Heist& heist) {
    const float wall = heist.plan->Size().y / 2;
    auto& confetti = kit::Confetti(level, {heist.doorX, 1.5f, wall - 0.5f});
    // The path starts at the level object, which carries the animator, and names the children that
    // AddDoor made.
    static const ClipPtr open =
        Clip(0.6f).Rotation("Doorway/Hinge", {{0, {0, 0, 0}}, {0.6f, {0, 105, 0}, Ease::OutBack}}).Share();
    return level.Add<Animator>().State("Shut").On("Completed", open, {Cue(0, confetti, &ParticleSystem::Play)});
}

rules::StealthLevelManager& AddLevel(GameObject& root, const Heist& heist, const Shared& shared) {
    // Switched off before anything is added, so that a level's components wait until it is chosen.
    GameObject& object = root.Child(heist.name).SetActive(false);
    auto& staging = object.Add<LevelCamera>();
    staging.camera = shared.camera;
    staging.eye = heist.eye;
    staging.at = heist.at;
    staging.fieldOfView = heist.fieldOfView;

    // Finished rooms are kept by the address of their plan, so building the game again can reuse
    // them. This depends on each house returning the same static plan every time.
    static Memo<const Plan*, Scenery> sceneries;
    const Scenery scenery = sceneries.Get(heist.plan, [&] { return heist.plan->Finish(); });
    AddPlan(object, *heist.plan, scenery);

    auto& level = object.Add<rules::StealthLevelManager>();
    // Stays null until AddThief fills it in, so it may be read only after the next line.
    rules::StealthPlayerThiefBehaviour* thief = nullptr;
    level._thiefMovementController = AddThief(object, heist, shared, thief);
    level._thiefBehaviour = thief;
    level._keyCollider = AddKey(object, heist.key);
    level.curve = Ease::InBack;
    AddDoor(object, heist);
    level._environmentAnimator = AddEnvironment(object, heist);
    // Lies 2.2 beyond the far wall, outside the house. In the Lounge that is z 6.7.
    level._exitPoint = object.Child("Exit point", {heist.doorX, 0, heist.plan->Size().y / 2 + 2.2f});
    for (int i = 0; i < std::ssize(heist.police); ++i) level._polices.push_back(AddOfficer(object, heist.police[i], i));
    for (const Vec2 coin : heist.coins) AddCoin(object, coin);
    AddDisguise(object, heist.disguise);
    return level;
}

Animator& AddHint(Canvas& canvas) {
    auto& hint = RectTransform::Create(canvas, "Hint").At(Anchors::Bottom, {0, 430});
    auto& hand = RectTransform::Create(hint, "Hand");
    Image::Create(hand, "Glove", sprites::Hand()).Sized({190, 238}).Pivoted(sprites::HandTip).Tilted(20).Untouchable();
    Label(hint, "Tip", "Drag to sneak · let go to freeze 🗿", 50).At({0, -150});
    // The glove shrinks to 0.85 by 0.3 seconds, before it starts to move at 0.4, so it reads as a
    // press. It grows back after the drag ends at 1.8, and the return trip looks like a lifted
    // finger.
    static const ClipPtr drag = Clip(2.4f)
                                    .Position("Hand", {{0, {-160, 0, 0}},
                                                       {0.4f, {-160, 0, 0}},
                                                       {1.2f, {60, 90, 0}, Ease::InOutSine},
                                                       {1.8f, {160, 0, 0}, Ease::InOutSine},
                                                       {2.4f, {-160, 0, 0}}})
                                    .Scale("Hand", {{0, 1.f}, {0.3f, 0.85f}, {1.8f, 0.85f}, {2.1f, 1.f}})
                                    .Share();
    hint.Object().SetActive(false);
    return UnscaledAnimator(hint.Object()).Loop("Drag", drag);
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::StealthMasterMiniGameManager>();
    game._gameType = MiniGameTypes::StealthMaster;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, {.from = {0, 12, -8}, .at = {0, 0, 0}, .fieldOfView = 50});
    game._stealthMasterCamera = stage.camera;
    game._customSun = stage.sun;
    stage.sun.Object().SetLocalEuler({62, -28, 0});
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 26;

    Canvas& canvas = GameCanvas(root);
    game._stealthMasterCanvas = canvas;
    // The image is invisible but still takes touches, and it stops short of the panel and the
    // banner so that drags there don't steer the thief.
    auto& pad = Image::Create(canvas, "Joystick", Colors::Clear).Stretched({0, PanelHeight, 0, BannerHeight});
    auto& joystick = pad.Object().Add<JoystickRatio_InputManager>();
    // The view asks for the stick's state through this lambda. It holds a checked reference by
    // value, so if the joystick is gone it draws the default pose.
    JoystickView(canvas, [stick = Ref(&joystick)] {
        if (!stick) return StickPose{};
        return StickPose{stick->IsHeld(), stick->DpadCenter(), stick->currentDeltaRatio, stick->DpadRadius()};
    });
    Prompt(canvas, "Grab the 🔑, sneak out! 🚪");
    game._tutorialAnimator = AddHint(canvas);
    // The values are matched to the fields of Shared by position, so their order must follow the
    // struct.
    const Shared shared{stage.camera, joystick, HiddenBanner(canvas, "Busted", "BUSTED! 🚨", Red, 260, 720)};

    // The temporary houses live until the loop ends, so a level may copy from a Heist but must not
    // keep a reference to it. The levels enter _levelsList in this order.
    for (const Heist& heist : {Lounge(), Gallery(), Mansion()})
        game._levelsList.push_back(AddLevel(root, heist, shared));
    return game;
}

}  // namespace

Template<MiniGameManager> StealthMaster() {
    // Assemble is handed over as a function and not called, so no scene object is made here.
    return {"StealthMaster", Assemble};
}

}  // namespace content
