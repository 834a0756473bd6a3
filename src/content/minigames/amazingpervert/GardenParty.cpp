/*
 * Builds a small stealth level in code: a sneaker walks a straight path to a gate while three
 * guests now and then turn to watch it. Assemble creates the manager, camera, canvas, scenery,
 * sneaker, guests and goal and wires them together by reference, so whatever a later step needs
 * must be made earlier. Bushes, the guests' sights and the gate are trigger boxes on the path,
 * told apart by tag or layer when the sneaker's forward look meets them. Clips move the guests,
 * their emoji and the red wedges through child names, and timed cues go out through a relay.
 * Staging reads the same look to show the hidden sign and the ending.
 */
#include "content/minigames/amazingpervert/GardenParty.h"

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/kit/people/Pose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "minigames/amazingpervert/Amazing_MinigameManager.h"
#include "minigames/common/CameraFollower.h"

namespace content {
namespace {

namespace rules = MiniGames::Amazing_Minigame::Amazing_Scripts;
using namespace kit;
using namespace kit::palette;
using Relay = Utilities::AnimEventTriggerDetector;

// Chad slips out of the Johnsons' barbecue to Tina, who waits at the garden gate, past her husband at the grill, the
// dog and the camera over the shed door. The path runs along world x, from
// the terrace on the right to the gate on the left; the guests stand on its far side, their backs to it.

constexpr float StartX = 8, GateX = -8.6f, PathZ = 0;
/// How far ahead the sneaker sees, and so how far down the path a guest who turns round can see him.
constexpr float Sight = 3.2f;
/// The look ahead starts behind his back, so that half of a bush still hides him.
constexpr float RayBehind = 0.8f, RayHeight = 1.25f;
constexpr float SneakSpeed = 1.4f;
// The offset serves both the opening view and the follower in Assemble, so the framing does not
// jump when following begins. From the start at x 8 it puts the camera at (13, 6, -3.2), aimed at
// (4.5, 0.3, 0.6), down the path towards the gate.
const Vec3 CameraOffset{5, 6, -3.2f}, CameraAim{-3.5f, 0.3f, 0.6f};

/// Who keeps an eye on the path: the husband at the grill, the family dog and the camera over the shed door.
enum class Watcher { Person, Dog, DoorCamera };

// One row of the level. The watcher kind picks the body, clips and emoji, and the name also labels
// the scene objects, including the bush.
struct Guest {
    Watcher watcher;
    const char* name;
    float x;
    /// Where the bush before the guest stands.
    float bush;
};

// Listed in the order he meets them, since he walks towards smaller x. Each bush stands 2 before
// its guest, as with 5.6 against 3.6 for Mike, so its cover box, 1 to either side, ends 1 short of
// the guest. Moving a guest without its bush changes how long he must cross in the open.
std::vector<Guest> Guests() {
    return {
        {Watcher::Person, "Mike", 3.6f, 5.6f},
        {Watcher::Dog, "Biscuit", -1.2f, 0.8f},
        {Watcher::DoorCamera, "Doorcam", -5.4f, -3.4f},
    };
}

// Meshes

MeshPtr Garden() {
    // Built on the first call and kept in a static, so later calls share the same mesh; the other
    // mesh functions do the same. A change made to the returned mesh would show up wherever it is
    // used.
    static const MeshPtr mesh = [] {
        MeshBuilder mesh;
        mesh.Box({{0, -0.05f, 2}}, {40, 0.1f, 16}, Color::Hex(0x8fe0a0));
        mesh.Detail(2);
        for (int i = 0; i < 26; ++i) {
            // Stepping stones from x 11 down to -10.25, from under the terrace to beyond the gate,
            // nudged to alternate sides so that the row looks laid by hand.
            const float x = 11 - 0.85f * float(i);
            mesh.Cylinder({{x, 0.01f, PathZ + (i % 2 ? 0.08f : -0.06f)}}, 0.34f, 0.03f, Cream);
        }
        // A hedge and a fence behind the party, and the house's terrace on the right.
        for (int i = 0; i < 14; ++i) {
            const float x = -14 + 2.1f * float(i);
            mesh.Ellipsoid({{x, 0.9f, 4.2f}}, {2.5f, 1.9f, 1.3f}, i % 2 ? Color::Hex(0x4fbf6a) : Color::Hex(0x45ad61));
        }
        for (int i = 0; i < 40; ++i) mesh.Box({{-15 + 0.75f * float(i), 0.75f, 5.2f}}, {0.14f, 1.5f, 0.06f}, White);
        mesh.Box({{0, 1.2f, 5.2f}}, {30, 0.1f, 0.05f}, White);
        mesh.Box({{13, 1.6f, 3}}, {6, 3.2f, 6}, Peach);
        mesh.Box({{10.2f, 1.1f, 1.6f}}, {0.1f, 2.2f, 1.2f}, Blue);
        mesh.Box({{11, 0.08f, 0}}, {4, 0.16f, 4}, Wood);
        // Flowers on the near side.
        for (int i = 0; i < 10; ++i) {
            const float x = 9 - 1.9f * float(i);
            mesh.Ellipsoid({{x, 0.16f, -1.9f}}, {0.7f, 0.3f, 0.5f}, Color::Hex(0x4fbf6a));
            mesh.Sphere({{x + 0.1f, 0.36f, -1.95f}}, 0.12f, i % 3 ? Pink : Gold);
        }
        // The gate at the end, and the lane beyond it.
        mesh.Box({{GateX - 0.1f, 1.2f, -1.1f}}, {0.25f, 2.4f, 0.25f}, White);
        mesh.Box({{GateX - 0.1f, 1.2f, 1.1f}}, {0.25f, 2.4f, 0.25f}, White);
        mesh.Box({{GateX - 0.1f, 2.4f, 0}}, {0.3f, 0.25f, 2.5f}, White);
        mesh.Box({{GateX - 0.1f, 2.65f, 0}}, {0.2f, 0.3f, 1.6f}, Pink, 0.1f);
        // The top of the lane lies at 0.01, just above the grass at 0; at equal heights the two
        // surfaces would flicker where they overlap.
        mesh.Box({{-13, -0.04f, 0}}, {8, 0.1f, 3}, Lighten(Slate, 0.4f));
        mesh.Detail(3);
        return mesh.Build();
    }();
    return mesh;
}

MeshPtr Party() {
    static const MeshPtr mesh = [] {
        MeshBuilder mesh;
        const MeshPtr table = props::Table({5.5f, 1}, White), stool = props::Stool(Blue), tree = props::Tree();
        mesh.Append({{-0.4f, 0, 2.4f}}, *table);
        mesh.Detail(2);
        // Nine plates from x -2.9 to 2.06, which keeps them on the table: it is 5.5 long around x
        // -0.4, so it runs from -3.15 to 2.35.
        for (int i = 0; i < 9; ++i) {
            const float x = -2.9f + 0.62f * float(i);
            mesh.Cylinder({{x, props::TableHeight + 0.04f, 2.3f}}, 0.18f, 0.04f, White);
            mesh.Sphere({{x, props::TableHeight + 0.1f, 2.3f}}, 0.1f, i % 3 ? Orange : Gold);
        }
        mesh.Cylinder({{1.8f, props::TableHeight + 0.2f, 2.55f}}, 0.25f, 0.4f, Pink);
        mesh.Sphere({{1.8f, props::TableHeight + 0.48f, 2.55f}}, 0.12f, Red);
        // The barbecue.
        mesh.Box({{4.6f, 0.45f, 2.4f}}, {0.25f, 0.9f, 0.25f}, Ink);
        mesh.Ellipsoid({{4.6f, 1.05f, 2.4f}}, {1.2f, 0.55f, 0.8f}, Red);
        mesh.Box({{4.6f, 1.28f, 2.4f}}, {1.1f, 0.05f, 0.7f}, Ink);
        for (int i = 0; i < 3; ++i)
            mesh.Capsule({{4.3f + 0.3f * float(i), 1.33f, 2.4f}, {0, 0, 90}}, 0.05f, 0.3f, Wood);
        mesh.Append({{7.4f, 0, 3}}, *stool).Append({{6.5f, 0, 3.3f}}, *stool);
        mesh.Append({{-10.5f, 0, 2.5f}, {}, Vec3(1.3f)}, *tree).Append({{4.5f, 0, 5.8f}, {}, Vec3(1.5f)}, *tree);
        // Bunting on poles over the party.
        for (const float x : {-7.f, 0.f, 7.f}) mesh.Box({{x, 1.5f, 3.4f}}, {0.08f, 3, 0.08f}, Wood);
        // Each garland hangs at the middle of a gap between poles: -3.5 lies between -7 and 0, and
        // 3.5 between 0 and 7.
        mesh.Append({{-3.5f, 2.9f, 3.4f}}, *props::Bunting(7)).Append({{3.5f, 2.9f, 3.4f}}, *props::Bunting(7));
        mesh.Detail(3);
        return mesh.Build();
    }();
    return mesh;
}

MeshPtr Bush() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(2)
                                    .Ellipsoid({{0, 0.8f, 0}}, {2.1f, 1.6f, 1.5f}, Color::Hex(0x3fb35f))
                                    .Ellipsoid({{-0.45f, 1.35f, -0.1f}}, {1.2f, 1.0f, 1.1f}, Color::Hex(0x4fc46c))
                                    .Ellipsoid({{0.5f, 1.4f, 0.1f}}, {1.1f, 0.95f, 1.0f}, Color::Hex(0x47bb66))
                                    .Detail(1)
                                    .Sphere({{-0.3f, 1.5f, -0.55f}}, 0.09f, Pink)
                                    .Sphere({{0.45f, 1.2f, -0.7f}}, 0.09f, Gold)
                                    .Sphere({{0.1f, 0.7f, -0.75f}}, 0.09f, Pink)
                                    .Build();
    return mesh;
}

/// A flat wedge of light from its apex at the origin along +x, to be tinted.
MeshPtr Gaze() {
    static const MeshPtr mesh = [] {
        MeshBuilder mesh;
        std::vector<Vec2> outline{{0, 0}, {Sight, -1.1f}, {Sight + 0.3f, 0}, {Sight, 1.1f}};
        // The outline is drawn upright in x and y, and the quarter turn about x lays it flat just
        // above the ground. Its length comes from Sight, the same constant that sets the sneaker's
        // reach, so the red area keeps matching the danger when Sight is tuned.
        mesh.Extrude({{0, 0.02f, 0}, {90, 0, 0}}, outline, 0.02f, Red.WithAlpha(0.6f));
        return mesh.Build();
    }();
    return mesh;
}

/// A dog facing +z, its feet on the origin.
MeshPtr Dog() {
    static const MeshPtr mesh = [] {
        const Color coat = Color::Hex(0xe0a05a), patch = Color::Hex(0xfff1dc), dark = Color::Hex(0x8a5a3c);
        MeshBuilder mesh;
        mesh.Detail(2).Ellipsoid({{0, 0.42f, 0}}, {0.42f, 0.36f, 0.78f}, coat);
        mesh.Ellipsoid({{0, 0.38f, 0.12f}}, {0.3f, 0.26f, 0.5f}, patch);
        for (const float x : {-0.13f, 0.13f}) {
            for (const float z : {-0.25f, 0.25f}) mesh.Capsule({{x, 0.15f, z}}, 0.06f, 0.34f, coat);
        }
        mesh.Capsule({{0, 0.58f, -0.42f}, {-40, 0, 0}}, 0.04f, 0.3f, coat);
        mesh.Sphere({{0, 0.72f, 0.38f}}, 0.2f, coat);
        mesh.Ellipsoid({{0, 0.66f, 0.56f}}, {0.18f, 0.14f, 0.18f}, patch);
        mesh.Detail(1).Sphere({{0, 0.69f, 0.65f}}, 0.045f, Ink);
        for (const float x : {-0.08f, 0.08f}) {
            mesh.Sphere({{x, 0.78f, 0.54f}}, 0.035f, Ink);
            // The ears reuse the eye offset: 0.08 to the side for an eye becomes 0.16 for the ear,
            // and the sign of x tilts the two ears opposite ways.
            mesh.Ellipsoid({{x * 2, 0.8f, 0.36f}, {0, 0, x > 0 ? -25.f : 25.f}}, {0.1f, 0.22f, 0.06f}, dark);
        }
        return mesh.Build();
    }();
    return mesh;
}

/// A camera on a bracket, looking along +z, and its post.
MeshPtr DoorCamera() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Detail(1)
                                    .Box({{0, 0, 0}}, {0.32f, 0.26f, 0.5f}, White, 0.06f)
                                    .Cylinder({{0, 0, 0.27f}, {90, 0, 0}}, 0.1f, 0.06f, Ink)
                                    .Box({{0, 0.16f, -0.05f}}, {0.38f, 0.05f, 0.56f}, Slate)
                                    .Build();
    return mesh;
}

MeshPtr Shed() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 1.2f, 0}}, {1.8f, 2.4f, 1.4f}, Color::Hex(0x7fc8e8))
                                    .Box({{0, 2.55f, 0}, {0, 0, 0}}, {2.1f, 0.3f, 1.7f}, Red)
                                    .Box({{0, 0.95f, -0.71f}}, {0.8f, 1.9f, 0.05f}, White)
                                    .Box({{0.7f, 1.25f, -0.2f}}, {0.12f, 2.5f, 0.12f}, Slate)
                                    .Build();
    return mesh;
}

// Acting

// clang-format off
const Pose Chatting{.chest = {0, 6, 0}, .head = {4, 10, 0}, .left = {20, 10, 80, -30}, .right = {10, 12, 30}};
// Sways between two talking poses. TurnRound begins and ends on the first of them, so going from
// chat to look and back needs no sudden change of pose.
ClipPtr Chat() {
    static const ClipPtr clip = Sway(1.6f, Chatting,
        {.chest = {2, -4, 0}, .head = {-2, -8, 3}, .left = {34, 10, 90, -40}, .right = {12, 14, 34}}).Share();
    return clip;
}
// clang-format on

constexpr float WarnAt = 0.8f, LookEnds = 2.3f, LookSeconds = 2.7f;

/// Turns round down the path: the head first (the tell), then the whole body, a hard stare, and back.
ClipPtr TurnRound() {
    // In seconds: the head turns by 0.35, the body is round at 0.8, it leans in at 1.5, stares
    // again until 2.3 and is back in the chatting pose at 2.7. The player thus gets 0.8 of warning
    // and then 1.5 of danger.
    static const ClipPtr clip = [] {
        const Pose hears{.chest = {0, 10, 0}, .head = {0, 48, 0}, .left = {20, 10, 80, -30}, .right = {10, 12, 30}};
        const Pose stares{.body = {0, 112, 0},
                          .chest = {-4, 6, 0},
                          .head = {4, 8, 0},
                          .left = {-12, 42, 88, -72},
                          .right = {-12, 42, 88, -72}};
        const Pose peers{.body = {0, 108, 0},
                         .chest = {8, 0, 0},
                         .head = {-6, 14, 0},
                         .left = {-12, 42, 88, -72},
                         .right = {-12, 42, 88, -72}};
        Clip clip = Perform({{0, Chatting},
                             {0.35f, hears, Ease::OutBack},
                             {WarnAt, stares, Ease::OutBack},
                             {1.5f, peers},
                             {LookEnds, stares},
                             {LookSeconds, Chatting, Ease::InOutSine}},
                            Expression::Smug);
        // The tracks find their targets by child path, so the names must match those made in
        // AddGuest. Turning shows from 0 to 0.8 and Looking from 0.8 to 2.3; then no emoji shows
        // until Chat returns at 2.7. The wedge is on exactly as long as Looking, and springs up
        // from a fifth of its size.
        clip.Active("Tell/Chat", {{0, false}, {LookSeconds, true}})
            .Active("Tell/Turning", {{0, true}, {WarnAt, false}})
            .Active("Tell/Looking", {{0, false}, {WarnAt, true}, {LookEnds, false}})
            .Active("Gaze", {{0, false}, {WarnAt, true}, {LookEnds, false}})
            .Scale("Gaze", {{WarnAt, 0.2f}, {WarnAt + 0.2f, 1.f, Ease::OutBack}});
        return clip.Share();
    }();
    return clip;
}

/// Keeps a label turned to the camera.
class FacesCamera : public Component {
public:
    Ref<GameObject> camera;

protected:
    void OnLateUpdate() override {
        // Copies the camera's rotation instead of aiming at its position, so the labels stay
        // parallel to the screen and to one another wherever they stand.
        if (camera) Object().SetRotation(camera->Rotation());
    }
};

/// Starts the camera on the sneaker once the level is up.
class FollowFromStart : public Component {
public:
    Ref<MiniGames::Common::CameraFollower> follower;

protected:
    void OnStart() override {
        // The camera is moved to the follower's target position before Initialize, so that the
        // smoothed following starts from there and not with a glide across the garden. The
        // follower must be set before the start, as it is not checked here.
        follower->Object().SetPosition(follower->Rigid());
        follower->Initialize();
    }
};

/// What everyone does about the outcome, and the sign that says he is hidden.
class Staging : public Component {
public:
    Ref<rules::Amazing_Player> sneaker;
    std::vector<Ref<Animator>> guests;
    Ref<ParticleSystem> confetti;
    Ref<GameObject> won, lost, hidden;

protected:
    void OnUpdate() override {
        if (!sneaker) return;
        const auto& vision = sneaker->Vision();
        // Set on each update and ahead of the early return below, so the sign also goes out once
        // the game is finished. It depends on what the look meets, not on where he stands: at the
        // start the look spans x 8.8 to 4.8 and can already meet the face of the first bush at
        // 6.6.
        hidden->SetActive(!sneaker->IsFinished() && vision && vision->Target->Object().Tag == "Cover");
        if (!sneaker->IsFinished() || _told) return;
        _told = true;
        // The ending is read from what the look holds on the first update after the finish. A
        // target on the sight layer means caught; anything else, including no target at all,
        // counts as having got away.
        const bool caught = vision && vision->Target->Object().Layer() == rules::Amazing_Enemy::SightLayer;
        if (caught) {
            // All the guests react, not just the one who saw him, so each guest's animator needs a
            // Caught trigger.
            for (const auto& guest : guests) guest->SetTrigger("Caught");
            lost->SetActive(true);
        } else {
            confetti->Play();
            won->SetActive(true);
        }
    }

private:
    // Latches the ending, so that the triggers, confetti and banner are set off once and not on
    // every later update.
    bool _told = false;
};

rules::Amazing_Player& AddSneaker(GameObject& root, JoystickRatio_InputManager& input) {
    GameObject& object = root.Child("Sneaker", {StartX, 0, PathZ});
    auto& body = object.Add<Rigidbody>();
    // With no gravity, no rotation and movement left free along x only, he can neither sink, tip
    // over nor drift off the line on which the bushes, sights and gate stand.
    body.UseGravity = false;
    body.FreezeRotation = glm::bvec3(true);
    body.FreezePosition = {false, true, true};
    body.Friction = 0;
    // The centre is half the height of 1.7, which puts the bottom of the capsule at the object's
    // origin, at his feet.
    object.Add<CapsuleCollider>(0.3f, 1.7f).Center = {0, 0.85f, 0};
    const Person chad = Person(object, cast::Chad, "Chad").Turned(-90);
    chad.Doing(clips::Nervous())
        .Animator()
        .LoopOn("Walk", clips::Sneak())
        .LoopOn("Stop", clips::Nervous())
        .On("Busted", clips::Gasp())
        .Then("Caught")
        .Loop("Caught", clips::Panic())
        .LoopOn("Win", clips::Cheer());
    auto& sneaker = object.Add<rules::Amazing_Player>();
    sneaker._input = input;
    sneaker._body = body;
    sneaker._speed = SneakSpeed;
    sneaker._anim = chad.Animator();
    // Turned to look along -x, the way he walks. The origin lies 0.8 behind him, at larger x, so
    // that much is added to the length: a look of 4 still ends 3.2 ahead of him.
    sneaker._rayStart = object.Child("Eyes", {RayBehind, RayHeight, 0}).SetLocalEuler({0, -90, 0});
    sneaker._rayLength = Sight + RayBehind;
    // His own body is not in the way of his look, and nor is anyone else's.
    object.SetLayer(Layers::IgnoreRaycast);
    return sneaker;
}

/// The dog and the camera turn the same way: a twitch first, then round to the path, a stare, and back.
ClipPtr Swivel(float degrees) {
    // Uses the same times and child names as TurnRound, so the emoji, wedge and cues agree for
    // every kind of watcher. A third of the turn by 0.35 is the tell; with 100 degrees that is 30,
    // then the full 100 at 0.8, held until 2.3.
    return Clip(LookSeconds)
        .Rotation("Body", {{0, Vec3(0)},
                           {0.35f, {0, degrees * 0.3f, 0}, Ease::OutBack},
                           {WarnAt, {0, degrees, 0}, Ease::OutBack},
                           {LookEnds, {0, degrees, 0}},
                           {LookSeconds, Vec3(0)}})
        .Active("Tell/Chat", {{0, false}, {LookSeconds, true}})
        .Active("Tell/Turning", {{0, true}, {WarnAt, false}})
        .Active("Tell/Looking", {{0, false}, {WarnAt, true}, {LookEnds, false}})
        .Active("Gaze", {{0, false}, {WarnAt, true}, {LookEnds, false}})
        .Scale("Gaze", {{WarnAt, 0.2f}, {WarnAt + 0.2f, 1.f, Ease::OutBack}})
        .Share();
}

/// Puts the watcher's body in the garden and says how it acts: what it does while not looking, when it turns round,
/// while it suspects something and once it has caught him. Returns the object whose animator that is.
GameObject& AddWatcherBody(GameObject& object, const Guest& guest, Relay*& relayOut) {
    if (guest.watcher == Watcher::Person) {
        const Person person = Person(object, cast::Mike, guest.name).Turned(180).Doing(Chat());
        // The relay has to exist before the animator states are described, because their cues are
        // bound to it. It is also handed out through relayOut, so the watcher listens to the very
        // relay that the cues call.
        auto& relay = person.Object().Add<Relay>();
        relayOut = &relay;
        // The cues fire at the moments when the wedge appears and disappears. Keep them on the
        // shared constants, or the danger shown and the danger announced drift apart. The look,
        // the shrug and the pointing play once and move on; the rest loop.
        person.Animator()
            .On("LookingHere", TurnRound(),
                {Cue(WarnAt, relay, &Relay::OnAnimEvent, std::string("Warning")),
                 Cue(LookEnds, relay, &Relay::OnAnimEvent, std::string("LookAway"))})
            .Then("Idle")
            .LoopOn("Suspect", clips::Think())
            .On("Safe", clips::Shrug())
            .Then("Idle")
            .On("Caught", clips::Point())
            .Then("Fuming")
            .Loop("Fuming", clips::Fume());
        return person.Object();
    }
    const bool dog = guest.watcher == Watcher::Dog;
    GameObject& actor = object.Child(guest.name);
    if (!dog) {
        object.Child("Shed", {0.2f, 0, 1.2f}).Add<MeshRenderer>(Shed());
        actor.SetLocalPosition({-0.3f, 2.2f, 0.3f});
    }
    // Clips move Body, while the mesh sits on Shape below it. The emoji and the wedge are added
    // beside Body, not under it, so they do not bob or swivel along with the dog or the camera.
    actor.Child("Body").Child("Shape").Add<MeshRenderer>(dog ? Dog() : DoorCamera());
    if (!dog) {
        // Placed under Body so that the light turns with the camera. The alarm clip addresses it
        // as Body/Alarm.
        GameObject& alarm = actor.Find("Body")->Child("Alarm", {0.1f, 0.05f, 0.26f});
        static const MeshPtr light = MeshBuilder().Detail(1).Sphere({}, 0.045f, Red).Build();
        alarm.Add<MeshRenderer>(light);
    }
    auto& relay = actor.Add<Relay>();
    relayOut = &relay;
    static const ClipPtr idleDog =
        Clip(0.9f).Position("Body", {{0, Vec3(0)}, {0.45f, {0, 0.03f, 0}}, {0.9f, Vec3(0)}}).Share();
    static const ClipPtr idleCamera =
        Clip(4).Rotation("Body", {{0, {0, -20, 0}}, {2, {10, 20, 0}}, {4, {0, -20, 0}}}).Share();
    // Holds the body at 100 degrees, the angle at which Swivel stares, so a dog that has just
    // caught him goes on facing the path while it hops. A new angle has to be changed in both
    // places; the alarm clip below follows the same rule.
    static const ClipPtr barking = Clip(0.3f)
                                       .Position("Body", {{0, Vec3(0)}, {0.12f, {0, 0.12f, 0}}, {0.3f, Vec3(0)}})
                                       .Rotation("Body", {{0, {0, 100, 0}}, {0.3f, {0, 100, 0}}})
                                       .Active("Tell/Chat", {{0, false}})
                                       .Share();
    // The light is on for the first half of the 0.4 second loop and off for the second, which
    // makes an even blink.
    static const ClipPtr alarm = Clip(0.4f)
                                     .Rotation("Body", {{0, {0, 100, 0}}, {0.4f, {0, 100, 0}}})
                                     .Active("Body/Alarm", {{0, true}, {0.2f, false}})
                                     .Active("Tell/Chat", {{0, false}})
                                     .Share();
    static const ClipPtr dogLook = Swivel(100), cameraLook = Swivel(100);
    // Offers the same trigger names as the person's animator, so the watcher and Staging need not
    // know which kind they drive. Safe has no clip here and merely leads back to Idle, and Suspect
    // reuses the idle clip.
    actor.Add<Animator>()
        .Loop("Idle", dog ? idleDog : idleCamera)
        .On("LookingHere", dog ? dogLook : cameraLook,
            {Cue(WarnAt, relay, &Relay::OnAnimEvent, std::string("Warning")),
             Cue(LookEnds, relay, &Relay::OnAnimEvent, std::string("LookAway"))})
        .Then("Idle")
        .LoopOn("Suspect", dog ? idleDog : idleCamera)
        .On("Safe", nullptr)
        .Then("Idle")
        .LoopOn("Caught", dog ? barking : alarm);
    return actor;
}

rules::Amazing_Enemy& AddGuest(GameObject& root, const Guest& guest, GameObject& camera) {
    // The guest's object stands 1 beyond the path in z. The sight below undoes this with a local z
    // of -1.
    GameObject& object = root.Child(guest.name, {guest.x, 0, PathZ + 1});
    Relay* relay = nullptr;
    GameObject& actor = AddWatcherBody(object, guest, relay);
    // Measured from the actor, not from the ground. The camera already hangs at 2.2, so 0.55 puts
    // its emoji at 2.75, just clear of the shed roof, which tops out at 2.7.
    const float tellAt = guest.watcher == Watcher::Person ? 2.25f : guest.watcher == Watcher::Dog ? 1.3f : 0.55f;
    GameObject& tell = actor.Child("Tell", {0, tellAt, 0});
    for (const auto& [name, emoji] : {std::pair{"Chat", guest.watcher == Watcher::Dog      ? "🦴"
                                                        : guest.watcher == Watcher::Person ? "💬"
                                                                                           : "💤"},
                                      std::pair{"Turning", "🤨"}, std::pair{"Looking", "👀"}}) {
        auto& label = TextLabel::Create(tell, name, emoji, 0.75f);
        label.Object().Add<FacesCamera>().camera = camera;
        // Only the chat emoji starts visible; the clips switch the others. The string_view makes
        // this a comparison of text, where two plain pointers would compare addresses.
        label.Object().SetActive(std::string_view(name) == "Chat");
    }
    // The stare down the path while the sight is live, from the guest's feet towards the terrace.
    GameObject& gaze = actor.Child("Gaze", actor.InverseTransformPoint(Vec3(guest.x, 0, PathZ)));
    gaze.Add<MeshRenderer>(Gaze()).CastsShadow = false;
    // Starts hidden to match the disabled sight box below; the look clips switch it on.
    gaze.SetActive(false);

    auto& watcher = object.Add<rules::Amazing_Enemy>();
    watcher._animEvent = relay;
    watcher._animator = actor.Get<Animator>();

    // The sight: a thin wall across the path at the guest, seen by the sneaker as he comes up to it.
    GameObject& sight = object.Child("Sight", {0, 1.1f, -1});
    // Centred on the path at a height of 1.1, the wall covers 0 to 2.2 and so meets the look at
    // 1.25. Mike's near face is at x 3.725, within reach once the sneaker is at 6.925, but from
    // there the face of the bush at 6.6 comes first.
    sight.SetLayer(rules::Amazing_Enemy::SightLayer);
    auto& box = sight.Add<BoxCollider>(Vec3(0.25f, 2.2f, 2.6f));
    // As a trigger it can be seen without blocking his way. It starts disabled, so an idle guest
    // is no danger, and is handed to the watcher below.
    box.IsTrigger = true;
    box.SetEnabled(false);
    watcher._collider = box;

    GameObject& bush = root.Child(std::string(guest.name) + "'s bush", {guest.bush, 0, PathZ});
    bush.Add<MeshRenderer>(Bush());
    bush.Tag = "Cover";
    // The box reaches 1 to either side of the bush and is a trigger, so he can walk into it.
    // Mike's spans x 4.6 to 6.6; the look starts 0.8 behind the sneaker, so it begins in front of
    // the box until he reaches 5.8 and inside it after that.
    auto& leaves = bush.Add<BoxCollider>(Vec3(2, 1.8f, 1.4f));
    leaves.Center = {0, 0.9f, 0};
    leaves.IsTrigger = true;
    return watcher;
}

Animator& AddTina(GameObject& root, Vec3& meeting) {
    const Person tina =
        Person(root, cast::Tina, "Tina").At({GateX - 0.9f, 0, PathZ - 0.2f}).Turned(-70).Doing(clips::Wave());
    // Hands back a point 1.4 above her feet, where the confetti will burst. It is an output, so
    // the caller must not use it before this call.
    meeting = tina.Object().Position() + Vec3(0, 1.4f, 0);
    tina.Animator().LoopOn("Win", clips::Swoon());
    return tina.Animator();
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::Amazing_MinigameManager>();
    game._gameType = MiniGameTypes::AmazingPervert;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Vec3 eye = Vec3(StartX, 0, PathZ) + CameraOffset;
    const Stage stage(root, {.from = eye, .at = Vec3(StartX, 0, PathZ) + CameraAim, .fieldOfView = 50});
    game._miniGameCamera = stage.camera;
    game._customSun = stage.sun;
    stage.sun.Object().SetLocalEuler({50, -30, 0});
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 18;

    // The garden is one mesh, so this turns off shadows for its hedge, fence and gate as well as
    // for the grass.
    auto& lawn = root.Child("Garden").Add<MeshRenderer>(Garden());
    lawn.CastsShadow = false;
    root.Child("Party").Add<MeshRenderer>(Party());

    Canvas& canvas = GameCanvas(root);
    game._miniGameCanvas = canvas;
    // An invisible image that takes the touches for the input, leaving out the strips kept for the
    // panel and the banner.
    auto& pad = Image::Create(canvas, "Touch", Colors::Clear).Stretched({0, PanelHeight, 0, BannerHeight});
    auto& input = pad.Object().Add<JoystickRatio_InputManager>();
    Prompt(canvas, "Hold to sneak 🤫 Hide in the bushes!");
    auto& hint = Pill(canvas, "Hint", {760, 120}).At(Anchors::Bottom, {0, 250});
    Label(hint, "Text", "🤨 = turning round · 👀 = looking", 48);
    auto& hidden = Pill(canvas, "Hidden", {420, 110}, Green.WithAlpha(0.9f)).At(Anchors::Bottom, {0, 400});
    Label(hidden, "Text", "🌳 Hidden!", 56);
    hidden.Object().SetActive(false);

    auto& gameplay = root.Add<rules::Amazing_Gameplay>();
    game._gameplay = gameplay;
    auto& sneaker = AddSneaker(root, input);
    gameplay._player = sneaker;
    auto& staging = root.Add<Staging>();
    // Every watcher goes into two lists: the gameplay gets the enemy itself, and Staging gets its
    // animator for the reaction at the end.
    for (const Guest& guest : Guests()) {
        auto& watcher = AddGuest(root, guest, stage.camera.Object());
        gameplay._enemies.push_back(watcher);
        staging.guests.emplace_back(watcher._animator);
    }
    Vec3 meeting{0};
    gameplay._girlAnimator = AddTina(root, meeting);
    // The goal: the gate, seen from the last stretch of the path.
    GameObject& gate = root.Child("Gate", {GateX, 1.1f, PathZ});
    // The layer marks this box as the goal. Its near face is at x -8.45, so the look first reaches
    // it when he is at -5.25, about level with the last guest at -5.4.
    gate.SetLayer(rules::Amazing_Player::GoalLayer);
    gate.Add<BoxCollider>(Vec3(0.3f, 2.2f, 2.2f)).IsTrigger = true;

    auto& follower = stage.camera.Object().Add<MiniGames::Common::CameraFollower>();
    follower.TargetToFollow = sneaker.Object();
    follower.FollowOffset = CameraOffset;
    follower.FollowSpeed = 4;
    follower.FollowMethod = MiniGames::Common::CameraFollower::FollowType::Lerp;
    // The follower is fully set up by now, and this component places the camera when the level
    // starts.
    root.Add<FollowFromStart>().follower = follower;

    // Staging was added before the guests so that the loop could fill its list; the remaining
    // references are set here, once the objects exist.
    staging.sneaker = sneaker;
    staging.confetti = Confetti(root, meeting);
    staging.won = HiddenBanner(canvas, "Won", "Made it out! 💘", Green);
    staging.lost = HiddenBanner(canvas, "Lost", "BUSTED! 🚨", Red);
    staging.hidden = hidden.Object();
    return game;
}

}  // namespace

// Passes Assemble along without calling it, so nothing is built here; the level comes into being
// when the template's function is run on a root object.
Template<MiniGameManager> GardenParty() {
    return {"AmazingPervert", Assemble};
}

}  // namespace content
