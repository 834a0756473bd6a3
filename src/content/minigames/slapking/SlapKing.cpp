/*
 * Builds the whole slap fight under one root: hall, door, bedroom, camera, fighters, health bars
 * and tutorial, and hands the parts to the rules' components. Control runs through names: a
 * trigger starts an animator state, and cues on its clip shake the camera, play particles or send
 * a key such as "HitGuy" or "CanAttack" through a Relay. Trigger and key strings must therefore
 * match what the rules use. Assemble also depends on its order, since the helpers use fields of
 * the controller that earlier lines fill. Meshes, textures and several clips are statics, built
 * once and shared by later builds.
 */
#include "content/minigames/slapking/SlapKing.h"

#include "content/kit/Kit.h"
#include "content/minigames/slapking/Moves.h"
#include "engine/motion/Tween.h"
#include "engine/render/Painter.h"
#include "minigames/slapking/MoneySlapMinigame.h"

namespace content {
namespace {

namespace rules = GameMechBehaviours::MiniGames::MoneySlap;
using namespace kit;
using namespace kit::palette;
using Relay = Utilities::AnimEventTriggerDetector;
namespace moves = slapking::moves;

// The hall is on the camera's side of a wall at z = 0; the fight is in the bedroom beyond its door.
constexpr float DoorWidth = 1.1f, DoorHeight = 2.15f, FightZ = 4.7f, FightX = 0.42f;
// Yaws in which 0 looks along +z, into the bedroom. The two add up to 360, so the fighters mirror
// each other, turned inwards and partly to the camera. Person::Turned counts from facing the
// camera instead, half a turn away, which is why the cheater is given CheaterFacing - 180.
constexpr float CheatedFacing = 125, CheaterFacing = 235;
// On the knob side of the doorway, which spans x from -0.55 to 0.55, and on the hall's side of the
// wall.
const Vec3 CheatedAtDoor{-0.45f, 0, -0.8f};

struct Shot {
    Vec3 from, at;
};
// InRoom stands at z = 0.3, just past the wall, so neither the wall nor the door frame lies
// between the camera and the fight.
const Shot Arrival{{-1.4f, 2.6f, -6.6f}, {0, 1.2f, 0}}, AtDoor{{-2.1f, 2.0f, -3.9f}, {0.15f, 1.0f, -0.1f}},
    InRoom{{0, 1.65f, 0.3f}, {0, 1.0f, FightZ}};

/// Shakes the camera on a blow, and changes the prompt with the phase.
struct Director : Component {
    // The camera's own object, beneath the dolly. Shaking this one leaves the dolly to the camera
    // clips, so a shake and a camera move can run together.
    Ref<GameObject> lens;
    Ref<Text> prompt;

    void Shake(float amount) {
        // Stops a shake that is still running and puts the camera back first; otherwise a blow
        // within the 0.22 seconds would start from a displaced camera and leave it off centre.
        // Zero is the right place to return to because Assemble sets the camera at the dolly's
        // origin.
        Tween::CancelOn(lens);
        lens->SetLocalPosition({});
        Tween::MoveLocal(lens, Axis::X, amount, 0.22f).SetEase(Ease::Shake);
        Tween::MoveLocal(lens, Axis::Y, amount * 0.6f, 0.16f).SetEase(Ease::Shake).SetDelay(0.03f);
    }
    void Say(std::string line) {
        prompt->SetText(std::move(line));
        // Switching the object off and on makes whatever it plays on being enabled run again for
        // the new line.
        prompt->Object().SetActive(false).SetActive(true);
    }
};

// The door's faces: whole, then after one, two and three hits, drawn on a sheet of 256 by 512. The normal maps carry
// the same cracks; nothing draws them, so they are small.
TexturePtr DoorFace(int hits, bool normals) {
    // In a normal map {0.5, 0.5, 1} is a flat surface, so plain wood leaves the light alone, while
    // the groove and crack colours lean away from it.
    const Color wood = normals ? Color{0.5f, 0.5f, 1, 1} : Color::Hex(0xe9a86a);
    const Color groove = normals ? Color{0.35f, 0.5f, 1, 1} : Color::Hex(0xb8743f);
    const Color crack = normals ? Color{0.2f, 0.4f, 1, 1} : Ink;
    // The sheets come out at 128 by 256 for colour and 32 by 64 for normals. The painter is scaled
    // to match, so all the coordinates below stay in units of 256 by 512.
    const float scale = normals ? 0.125f : 0.5f;
    Painter paint(int(256 * scale), int(512 * scale));
    paint.Scale(Vec2(scale)).Background(normals ? Paint(wood) : Paint::Vertical(0, 512, Lighten(wood, 0.15f), wood));
    for (const Rect panel :
         {Rect{34, 40, 80, 190}, Rect{142, 40, 80, 190}, Rect{34, 280, 80, 190}, Rect{142, 280, 80, 190}}) {
        // The inner rectangle is 8 units smaller on each side, which leaves a rim of the groove
        // colour around the panel.
        paint.RoundedRect(panel, 10, groove)
            .RoundedRect({panel.x + 8, panel.y + 8, panel.width - 16, panel.height - 16}, 6, Lighten(wood, 0.08f));
    }
    // The blows land high on the door's knob side, clear of the head of whoever is hitting it. The sheet is seen
    // mirrored from the hall.
    const Vec2 impact{62, 150};
    // Offsets from the impact point, one line for each hit. They are written as seen from the
    // hall.
    const std::vector<std::vector<Vec2>> cracks{
        {{0, 0}, {-16, -50}, {-8, -100}, {-28, -150}},
        {{0, 0}, {32, 46}, {22, 102}, {48, 160}},
        {{0, 0}, {-58, 12}, {-88, -20}, {-118, -4}},
    };
    // Moves the origin to the impact and flips x, so an offset x lands at 62 - x on the sheet: the
    // third crack's end at -118 comes to 180. The hall's mirrored view turns it back.
    paint.Translate(impact).Scale({-1, 1});
    // Cracks add up: the face for two hits holds the first crack and the second, so damage grows
    // from one texture to the next. The cap at 3 keeps the index inside the list.
    for (int i = 0; i < std::min(hits, 3); ++i) {
        paint.Stroke(Path::Polyline(cracks[i]), 7, crack);
        // A short branch for each crack, ending at {42, -40}, {22, 0} and {2, 40} for the first,
        // second and third.
        paint.Stroke(Path::Polyline({{0, 0}, {42 - 20.f * i, -40 + 40.f * i}}), 5, crack);
    }
    // The hole is painted last so that it covers the point where the cracks meet.
    if (hits >= 3) {
        paint.Polygon({{-32, -32},
                       {-10, -54},
                       {12, -36},
                       {40, -44},
                       {32, -10},
                       {48, 20},
                       {18, 32},
                       {-4, 50},
                       {-24, 26},
                       {-44, 12},
                       {-30, -6}},
                      normals ? Paint(crack) : Paint(Color::Hex(0x3b2a4f)));
    }
    return paint.ToTexture();
}

MeshPtr Partition() {
    constexpr float Wall = 7, Height = 7, Thick = 0.16f;
    // Width of the wall on either side of the doorway: (7 - 1.1) / 2 = 2.95. Centred at 2.025,
    // each piece runs from the door's edge at 0.55 to 3.5.
    const float side = (Wall - DoorWidth) / 2;
    const Color plaster = Color::Hex(0xffcdb8);
    MeshBuilder mesh;
    for (const float sign : {-1.f, 1.f}) {
        const float x = sign * (DoorWidth / 2 + side / 2);
        // The plaster's hall face is at z = -0.08. The panelling and trim have negative z so that
        // they sit on that face, towards the camera.
        mesh.Box({{x, Height / 2, 0}}, {side, Height, Thick}, plaster)
            .Box({{x, 0.5f, -0.1f}}, {side, 1, 0.04f}, Cream)
            .Box({{x, 1, -0.12f}}, {side, 0.06f, 0.08f}, White)
            .Box({{x, 0.07f, -0.12f}}, {side, 0.14f, 0.08f}, White)
            .Box({{sign * (DoorWidth / 2 + 0.06f), DoorHeight / 2, -0.1f}}, {0.12f, DoorHeight + 0.1f, 0.06f}, White,
                 0.02f);
    }
    // Fills the wall above the door: centred at 4.575 and 4.85 high, it runs from 2.15 to 7. The
    // picture, plant, cabinet and lamp join the same mesh, turned 180 to face the hall.
    mesh.Box({{0, (Height + DoorHeight) / 2, 0}}, {DoorWidth, Height - DoorHeight, Thick}, plaster)
        .Box({{0, DoorHeight + 0.06f, -0.1f}}, {DoorWidth + 0.24f, 0.12f, 0.06f}, White, 0.02f)
        .Append({{1.25f, 1.7f, -0.1f}, {0, 180, 0}}, *props::Picture(props::Motif::Heart))
        .Append({{2.1f, 0, -0.5f}, {0, 180, 0}}, *props::Plant(Blue))
        .Append({{-1.9f, 0, -0.35f}, {0, 180, 0}}, *props::Cabinet(0.7f, Violet))
        .Append({{-1.9f, 0.6f, -0.35f}, {0, 180, 0}}, *props::TableLamp());
    return mesh.Build();
}

Scenery Bedroom() {
    // The furniture is centred deeper than FightZ, behind the fighters as the room shot sees them.
    // The lamp's height of 0.6 stands it on the cabinet at the same spot.
    return Room({.wall = Shade(Lilac, 0.05f), .floor = Wood, .backWall = 6.4f})
        .Lay(props::RoundRug(1.4f, Pink), {0, 0, FightZ})
        .Put(props::Bed(Pink), {2.05f, 0, 5.3f})
        .Put(props::Wardrobe(Mint), {-2.2f, 0, 5.9f})
        .Put(props::Cabinet(), {0.5f, 0, 6.1f})
        .Put(props::TableLamp(), {0.5f, 0.6f, 6.1f})
        .Put(props::Plant(), {-1.1f, 0, 6.1f})
        .Hang(props::Window(Pink), {-0.3f, 2.2f})
        .Hang(props::Picture(props::Motif::Heart), {1.5f, 2.4f})
        .Put(props::Balloons(), {2.7f, 0, 6}, 0, 0.8f)
        .Finish();
}

/// The door on its hinge, which takes "Break1" to "Break3" and "KickOpen", and says when it is open.
Animator& AddDoor(GameObject& root, rules::CharactersController& fight, Director& director) {
    // The hinge sits at the doorway's edge and the mesh extends from it towards negative x, so
    // turning the "Door" child about its own origin swings it like a real door. The box is 0.04
    // narrower than the opening, a gap of 0.02 at each edge.
    GameObject& hinge = root.Child("Door hinge", {DoorWidth / 2, 0, 0.02f});
    static const MeshPtr mesh =
        MeshBuilder()
            .Slot(1)
            .Box({{-DoorWidth / 2, DoorHeight / 2, 0}}, {DoorWidth - 0.04f, DoorHeight, 0.06f}, White)
            .Slot(0)
            .Detail(3)
            .Sphere({{-DoorWidth + 0.14f, 1.02f, -0.07f}}, 0.045f, Gold)
            .Sphere({{-DoorWidth + 0.14f, 1.02f, 0.07f}}, 0.045f, Gold)
            .Build();
    auto& door = hinge.Child("Door").Add<MeshRenderer>(mesh);
    // Slot 1 is the door's panel and takes the cracked faces; the knobs stay in slot 0. Assemble
    // must have filled _doorMaterial before this runs.
    door.SetMaterial(fight._doorMaterial, 1);
    // Must be set before the "KickOpen" cue below, which dereferences it.
    fight._doorAnimEventTriggerDetector = hinge.Add<Relay>();

    // A dying swing: wobble(8) goes to 8, -4 and 2 degrees and is back at 0 after 0.45 seconds, so
    // the door is shut again for the next hit.
    const auto wobble = [](float degrees) {
        return Clip(0.45f)
            .Rotation("Door", {{0, Vec3(0)},
                               {0.06f, {0, degrees, 0}},
                               {0.18f, {0, -degrees * 0.5f, 0}},
                               {0.3f, {0, degrees * 0.25f, 0}},
                               {0.45f, Vec3(0)}})
            .Stretch("Door", {{0, Vec3(1)}, {0.05f, {0.98f, 1.02f, 1}}, {0.2f, Vec3(1), Ease::OutBack}})
            .Share();
    };
    static const ClipPtr shut = Clip(0.1f).Rotation("Door", {{0, Vec3(0)}}).Share();
    // Swings past its resting place to 112, back to 96 and settles at 100. Positive turns take the
    // door into the bedroom, away from whoever kicks it.
    static const ClipPtr open =
        Clip(0.6f)
            .Rotation("Door",
                      {{0, Vec3(0)}, {0.18f, {0, 112, 0}, Ease::OutQuad}, {0.42f, {0, 96, 0}}, {0.6f, {0, 100, 0}}})
            .Share();
    auto& animator = hinge.Add<Animator>();
    // Each break returns to "Shut", but "KickOpen" has no Then, so the door stays open.
    // "DoorOpened" is sent at 0.2, just after the widest swing at 0.18, and does not wait for the
    // door to settle at 0.6.
    animator.State("Shut", shut)
        .On("Break1", wobble(4), {Cue(0, director, &Director::Shake, 0.06f)})
        .Then("Shut")
        .On("Break2", wobble(6), {Cue(0, director, &Director::Shake, 0.08f)})
        .Then("Shut")
        .On("Break3", wobble(8), {Cue(0, director, &Director::Shake, 0.1f)})
        .Then("Shut")
        .On("KickOpen", open,
            {Cue(0, director, &Director::Shake, 0.16f),
             Cue(0.2f, *fight._doorAnimEventTriggerDetector, &Relay::OnAnimEvent, std::string("DoorOpened"))});
    return animator;
}

/// The camera's dolly: in from the end of the hall, then through the door once it is open.
Animator& AddCameraMoves(GameObject& rig, Relay& relay, Director& director) {
    // The dolly has to exist already; Assemble creates it with the Stage. The clips below name it
    // by its path from the rig, which carries the animator.
    GameObject& dolly = *rig.Find("Dolly");
    // Uses the dolly itself to turn a viewpoint into Euler angles: it sets the rotation and reads
    // it back. Each call leaves the dolly turned to that shot, so the arrival pose has to be set
    // again after the last one.
    const auto pose = [&](const Shot& shot) {
        dolly.SetLocalRotation(Math::LookRotation(shot.at - shot.from));
        return std::pair{shot.from, dolly.LocalEuler()};
    };
    const auto [arrivalAt, arrivalTurn] = pose(Arrival);
    const auto [doorAt, doorTurn] = pose(AtDoor);
    const auto [roomAt, roomTurn] = pose(InRoom);
    dolly.SetLocalPosition(arrivalAt).SetLocalEuler(arrivalTurn);
    // A clip with a single key, which keeps the dolly in place while a state waits for its
    // trigger.
    const auto hold = [](Vec3 at, Vec3 turn) {
        return Clip(0.1f).Position("Dolly", {{0, at}}).Rotation("Dolly", {{0, turn}}).Share();
    };
    // The lengths of the two moves, used for the last keys and for the cues alike, so a phase is
    // announced and the prompt changes just as the camera comes to rest.
    const float enter = 1.8f, through = 1.1f;
    const auto event = [&](float time, const char* key) {
        return Cue(time, relay, &Relay::OnAnimEvent, std::string(key));
    };

    auto& animator = rig.Add<Animator>();
    // Runs from "Arrival" through "Enter" to "Door", then through "Transition" to "Room". On the
    // way in, the point at 0.5 seconds brings the camera in front of the opening. Its turn is the
    // plain average of two Euler angles, which works because they do not straddle the wrap at 360:
    // a yaw of about 31 at the door and 0 in the room gives about 15.
    animator.State("Arrival", hold(arrivalAt, arrivalTurn))
        .On("Enter",
            Clip(enter)
                .Position("Dolly", {{0, arrivalAt}, {enter, doorAt, Ease::InOutCubic}})
                .Rotation("Dolly", {{0, arrivalTurn}, {enter, doorTurn, Ease::InOutCubic}})
                .Share(),
            {event(enter, "Phase1Started"),
             Cue(enter, director, &Director::Say, std::string("Tap to break the door down!"))})
        .Then("Door")
        .State("Door", hold(doorAt, doorTurn))
        .On("Transition",
            Clip(through)
                .Position("Dolly",
                          {{0, doorAt}, {0.5f, {-0.2f, 1.6f, -0.9f}, Ease::InQuad}, {through, roomAt, Ease::OutCubic}})
                .Rotation("Dolly", {{0, doorTurn}, {0.5f, (doorTurn + roomTurn) / 2.f}, {through, roomTurn}})
                .Share(),
            {event(through, "Phase2Started"), Cue(through, director, &Director::Say, std::string("Tap to slap!"))})
        .Then("Room")
        .State("Room", hold(roomAt, roomTurn));
    return animator;
}

SpritePtr Portrait(Color skin, Color hair, Color top, int extra) {
    Painter paint(240, 240);
    // Painted from back to front: backdrop, shoulders, head and face, then the hair or hat of the
    // chosen character on top.
    paint.Circle({120, 120}, 116, Lighten(top, 0.55f))
        .Ellipse({120, 250}, {95, 70}, top)
        .Outlined(Path::Circle({120, 112}, 66), skin, 6, Ink)
        .Ellipse({95, 108}, {8, 11}, Ink)
        .Ellipse({145, 108}, {8, 11}, Ink)
        .Stroke(Path::Polyline({{100, 145}, {120, 152}, {140, 145}}), 6, Ink);
    switch (extra) {
        case 0:  // Ginger curls and round glasses.
            // Six overlapping circles from x = 70 to 170, alternating between y = 54 and 60 to
            // look curly.
            for (int i = 0; i < 6; ++i) paint.Circle({70 + 20.f * i, 54 + (i % 2) * 6.f}, 22, hair);
            paint.Stroke(Path::Circle({95, 108}, 20), 5, Ink).Stroke(Path::Circle({145, 108}, 20), 5, Ink);
            break;
        case 1:  // Blond spikes and a headband.
            paint
                .Polygon(
                    {{56, 80}, {64, 20}, {92, 62}, {110, 10}, {130, 60}, {160, 14}, {170, 62}, {192, 30}, {186, 84}},
                    hair)
                .Rectangle({54, 70, 132, 20}, Red);
            break;
        default:  // A top hat and a handlebar moustache.
            paint.Rectangle({62, 52, 116, 14}, Ink)
                .Rectangle({82, 0, 76, 56}, Ink)
                .Rectangle({82, 36, 76, 10}, Red)
                .Stroke(Path::Polyline({{84, 130}, {100, 138}, {120, 132}, {140, 138}, {156, 130}}), 9, hair);
            break;
    }
    return paint.ToSprite();
}

rules::HealthBar& AddHealthBar(GameObject& bars, std::string name, SpritePtr portrait, Color color, float side) {
    // Side is -1 or 1 and mirrors the card. With -1 the card is at -262, the portrait at its outer
    // end at -175 and the bar at 50, towards the middle. The cards' inner edges are 27 from the
    // centre, which leaves room for the "VS".
    auto& card = Card(bars, std::move(name), {470, 130}, White).At({side * 262, 0});
    auto& bar = card.Object().Add<rules::HealthBar>();
    bar._image = ProgressBar(card, "Health", {300, 56}, color, 1).fill;
    // Moves the fill's parent, so the whole bar shifts and the fill keeps its place inside it.
    bar._image->Object().Parent()->GetOrAdd<RectTransform>().At({-side * 50, 0});
    // Made before the portrait so that it lies beneath it; 128 against 116 leaves a rim of 6 all
    // round.
    Disc(card, "Rim", 128, Ink).At({side * 175, 6});
    bar._headPortrait = Image::Create(card, "Portrait", portrait).Sized(Vec2(116)).At({side * 175, 6}).Untouchable();
    return bar;
}

Person AddCheater(GameObject& parent, const Look& look, std::string name, Director& director,
                  rules::CharactersController& fight, ParticleSystem& stars, ParticleSystem& confetti) {
    auto cheater = Person(parent, look, std::move(name)).At({FightX, 0, FightZ}).Turned(CheaterFacing - 180);
    Relay& relay = cheater.Object().Add<Relay>();
    // The animators and the relays are pushed side by side, so one index means the same cheater in
    // both lists. The order of the AddCheater calls decides that index.
    fight._cheaterAnimators.push_back(cheater.Animator());
    fight._cheaterAnimEventTriggerDetectors.push_back(relay);
    const auto event = [&](float time, const char* key) {
        return Cue(time, relay, &Relay::OnAnimEvent, std::string(key));
    };
    // What happens as his hand lands: the rules hear "HitGuy", the camera shakes and the stars
    // play, all at the moment of the impact pose.
    const auto blow = [&](float impact) {
        return std::vector<Cue>{event(impact, "HitGuy"), Cue(impact, director, &Director::Shake, 0.07f),
                                Cue(impact, stars, &ParticleSystem::Play)};
    };
    // Plays his blows at 0.7 speed, so the forehand's impact pose at 0.3 is reached after about
    // 0.43 seconds.
    constexpr float Slower = 0.7f;
    cheater.Doing(clips::Dance());
    Animator& animator = cheater.Animator();
    // After a blow he taunts, and "CanAttack" is sent only as the taunt ends. If he is hit before
    // that, the taunt's cue is never reached, so "Reel" sends "CanAttack" itself. "Die" has no
    // Then and leaves him on the floor.
    animator.On("Busted", clips::Gasp())
        .Then("Guard")
        .Loop("Guard", moves::Guard())
        .On("Hit1", moves::Forehand(), blow(moves::SlapImpact))
        .AtSpeed(Slower)
        .Then("Taunt")
        .On("Hit2", moves::Backhand(), blow(moves::SlapImpact))
        .AtSpeed(Slower)
        .Then("Taunt")
        .On("Hit3", moves::SpinSlap(), blow(moves::SpinImpact))
        .AtSpeed(Slower)
        .Then("Taunt")
        .State("Taunt", moves::Taunt(), {event(0.85f, "CanAttack")})
        .Then("Guard")
        .State("Reel", clips::Hit(), {event(0.9f, "CanAttack")})
        .Then("Guard")
        .On("Die", clips::Fall(), {event(1.2f, "Dead"), Cue(0.7f, confetti, &ParticleSystem::Play)})
        .LoopOn("Gloat", clips::Laugh());
    // A blow knocks him out of whatever he was doing, but not out of falling down.
    for (const char* from : {"Idle", "Guard", "Hit1", "Hit2", "Hit3", "Taunt", "Reel", "Busted"}) {
        animator.WhenTrigger(from, "GotHit", "Reel");
    }
    return cheater;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::MoneySlapMinigame>();
    game._gameType = MiniGameTypes::SlapKing;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    static const SpritePtr eugene = Portrait(skin::Fair, hair::Ginger, Color::Hex(0x3fcf8f), 0);
    static const SpritePtr chad = Portrait(skin::Tan, hair::Blond, Color::Hex(0xff8a3c), 1);
    // Wraps the painted picture in a second sprite that carries a name. The same sprite serves as
    // the reward and as the controller's _headPortrait.
    static const SpritePtr reggie = [] {
        const SpritePtr painted = Portrait(skin::Fair, hair::Grey, Color::Hex(0x453a70), 2);
        return Sprite::Create(painted->Picture, {}, "Sir Reginald");
    }();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {reggie};
    game.ObjectPrizeForSashimiWithMoney = 500;

    GameObject& rig = root.Child("Camera rig");
    // Three levels move apart from each other: the rig holds the animator, its clips move the
    // dolly, and shakes move the camera. The camera is placed at the dolly's origin looking along
    // +z, so the dolly's pose is the view.
    const Stage stage(rig.Child("Dolly"), {.from = {}, .at = {0, 0, 1}, .fieldOfView = 50});
    // Takes the sun out from under the dolly; otherwise the light would swing with each camera
    // move.
    stage.sun.Object().SetParent(&root, false);
    game._camera = stage.camera;
    game._customSun = stage.sun;

    static const Scenery bedroom = Bedroom();
    static const MeshPtr partition = Partition();
    bedroom.AddTo(root);
    root.Child("Hall wall").Add<MeshRenderer>(partition);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    // Made before the door, the camera moves and the fighters, because their cues refer to it.
    auto& director = root.Add<Director>();
    director.lens = stage.camera.Object();
    director.prompt = Prompt(canvas, "Who's in there?! 😠");

    auto& fight = root.Add<rules::CharactersController>();
    game._charController = fight;
    game._easyTutorialHandler = root.Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    auto& confetti = Confetti(root, {0, 2.4f, FightZ});
    auto& taps = Image::TouchArea(canvas, "Taps");
    game._inputField = taps.Object().Add<rules::InputField>();

    // The index is the number of hits, from 0 to 3, in both this list and the normal maps. The two
    // must keep the same order.
    static const std::vector<TexturePtr> maps{DoorFace(0, false), DoorFace(1, false), DoorFace(2, false),
                                              DoorFace(3, false)};
    static const std::vector<TexturePtr> normals{DoorFace(0, true), DoorFace(1, true), DoorFace(2, true),
                                                 DoorFace(3, true)};
    fight._doorMaps = maps;
    fight._doorNormalMaps = normals;
    // Starts on the whole door. It must come before AddDoor, which puts this material on the
    // door's panel.
    fight._doorMaterial = Material::Textured(maps[0]);
    fight._headPortrait = reggie;
    fight._doorAnimator = AddDoor(root, fight, director);

    // Has to be added before the next line, which dereferences it.
    fight._cameraAnimEventTriggerDetector = rig.Add<Relay>();
    fight._cameraAnimator = AddCameraMoves(rig, *fight._cameraAnimEventTriggerDetector, director);

    // The wronged one: Eugene, who has run out of statistics.
    auto eugeneLook = cast::Eugene.With(Hat::Headband);
    auto cheated = Person(root, eugeneLook, "Eugene").At(CheatedAtDoor).Turned(180);
    fight._cheated = cheated.Object();
    // His place in the fight, mirroring the cheater's across x = 0. This is a bare object, so it
    // takes the yaw as it is, without the half turn that Person::Turned needs.
    fight._cheatedPoint = root.Child("Cheated point", {-FightX, 0, FightZ}).SetLocalEuler({0, CheatedFacing, 0});
    Relay& cheatedRelay = cheated.Object().Add<Relay>();
    fight._cheatedAnimEventTriggerDetector = cheatedRelay;
    fight._cheatedAnimator = cheated.Animator();
    // Hung on his chest joint, so the stars follow him as he moves.
    auto& hits = Stars(cheated.Joint(joint::Chest), {0, 0.4f, 0.6f});
    hits.StartSize = {0.03f, 0.09f};
    hits.StartLifetime = {0.2f, 0.4f};
    fight._batParticle = hits;
    // A puff turned into splinters: slips mixed with clouds, in the colour of wood, with gravity
    // to pull them down. It sits on the hall side of the door.
    auto& splinters = Puff(root, {0, 1.1f, -0.1f}, Wood);
    splinters.Sprites = {sprites::Slip(), sprites::Cloud()};
    splinters.StartSize = {0.08f, 0.3f};
    splinters.Gravity = 5;
    fight._kickParticle = splinters;
    {
        const auto event = [&](float time, const char* key) {
            return Cue(time, cheatedRelay, &Relay::OnAnimEvent, std::string(key));
        };
        // For the forehand and backhand only: "CanAttack" at 0.75 is the length of those two
        // clips. The spin lasts 0.95, so "Hit3" lists its own cues.
        const auto blow = [&](float impact, const char* key, float shake) {
            return std::vector<Cue>{event(impact, key), Cue(impact, director, &Director::Shake, shake),
                                    event(0.75f, "CanAttack")};
        };
        cheated.Doing(moves::GlareBack());
        Animator& animator = cheated.Animator();
        // "WalkInside" leads to "Dash", which plays the run once more before the guard. "Hit3"
        // goes to "Spun", not "Guard": the spin ends with the body at 360 and the guard has it at
        // 0, which look alike, but a blend would unwind the turn. Fade(0) cuts straight over.
        animator.On("AttackDoor", moves::Pound(), {event(moves::PoundImpact, "HitDoor"), event(0.7f, "CanAttack")})
            .Then("Idle")
            .On("KickDoor", moves::DoorKick(), {event(moves::KickImpact, "KickDoor")})
            .Then("Idle")
            .On("WalkInside", clips::Run())
            .Then("Dash")
            .State("Dash", clips::Run())
            .Then("Guard")
            .Loop("Guard", moves::Guard())
            .On("Hit1", moves::Forehand(), blow(moves::SlapImpact, "HitGuy", 0.08f))
            .Then("Guard")
            .On("Hit2", moves::Backhand(), blow(moves::SlapImpact, "HitGuy", 0.08f))
            .Then("Guard")
            .On("Hit3", moves::SpinSlap(),
                {event(moves::SpinImpact, "HitGuy"), event(0.95f, "CanAttack"),
                 Cue(moves::SpinImpact, director, &Director::Shake, 0.1f)})
            .Then("Spun")
            .Loop("Spun", moves::Guard())
            .Fade(0)
            .On("FinishHim", moves::FlyingKick(),
                {event(moves::FlyingKickImpact, "KickGuy"),
                 Cue(moves::FlyingKickImpact, director, &Director::Shake, 0.2f)})
            .Then("Victory")
            .Loop("Victory", clips::Cheer())
            .State("Reel", clips::Hit(), {event(0.9f, "CanAttack")})
            .Then("Guard")
            .On("Die", clips::Fall(), {event(1.2f, "Dead")});
        // States in which a blow makes him reel. His door states, the run inside, "FinishHim",
        // "Victory" and "Die" are left out, so "GotHit" does not interrupt them through these
        // links.
        for (const char* from : {"Guard", "Spun", "Hit1", "Hit2", "Hit3", "Reel"}) {
            animator.WhenTrigger(from, "GotHit", "Reel");
        }
    }

    // Behind the door: the partner and whichever cheater is selected.
    GameObject& couple = root.Child("Couple");
    fight._cheater = couple;
    // Hides both cheaters, Lola and their stars together, since all of them hang under this
    // object.
    couple.SetActive(false);
    auto& theirStars = Stars(couple, {0, 1.55f, FightZ - 0.1f});
    theirStars.StartSize = {0.08f, 0.18f};
    auto lola = Person(couple, cast::Lola, "Lola").At({1.1f, 0, FightZ + 0.3f}).Turned(-70).Doing(clips::Dance());
    // The cue runs long after this function has returned, so it holds a Ref to the object and not
    // the local Person.
    const Ref<GameObject> lolaObject = lola.Object();
    // The run clip moves only her body, so tweens carry the object: from z = 5.0 back to 6.0 in
    // 0.6 seconds, turning as she goes.
    lola.Animator()
        .On("Run", clips::Run(),
            {Cue(0,
                 [lolaObject] {
                     Tween::Move(lolaObject, {1.2f, 0, 6.0f}, 0.6f);
                     Tween::Rotate(lolaObject, {0, 200, 0}, 0.3f);
                 })})
        .Then("Watch")
        .Loop("Watch", clips::Nervous())
        .LoopOn("Gloat", clips::Laugh());
    fight._womenAnimator = lola.Animator();

    // Each cheater stands in a holder of his own, which hides him while the other is selected.
    AddCheater(couple.Child("Gym cheater"), cast::Chad, "Chad", director, fight, theirStars, confetti);
    AddCheater(couple.Child("Rich cheater"), cast::Reginald, "Reginald", director, fight, theirStars, confetti);
    // Knocked out, Eugene hears them laugh.
    const std::vector<Ref<Animator>> gloaters{fight._cheaterAnimators[0], fight._cheaterAnimators[1],
                                              fight._womenAnimator};
    fight._cheatedAnimator->On(
        "Die", clips::Fall(), {Cue(1.2f, cheatedRelay, &Relay::OnAnimEvent, std::string("Dead")), Cue(0.8f, [gloaters] {
                                   for (const Ref<Animator>& gloater : gloaters) gloater->SetTrigger("Gloat");
                               })});

    // What lies in the hall tells who is inside: a gym bag, or a top hat and cane.
    static const MeshPtr gymBag = MeshBuilder()
                                      .Capsule({{0, 0.17f, 0}, {0, 0, 90}}, 0.17f, 0.62f, Orange)
                                      .Torus({{0, 0.34f, 0}, {90, 0, 0}}, 0.12f, 0.02f, Ink, 180)
                                      .Box({{0.5f, 0.05f, 0.1f}}, {0.14f, 0.1f, 0.3f}, White, 0.04f)
                                      .Box({{0.68f, 0.05f, 0.05f}}, {0.14f, 0.1f, 0.3f}, White, 0.04f)
                                      .Build();
    // Hat and cane in one mesh. The red band is 0.135 in radius against the crown's 0.13, so it
    // shows on the outside.
    static const MeshPtr topHat = MeshBuilder()
                                      .Detail(5)
                                      .Cylinder({{0, 0.01f, 0}}, 0.2f, 0.02f, Ink)
                                      .Cylinder({{0, 0.17f, 0}}, 0.13f, 0.3f, Ink)
                                      .Cylinder({{0, 0.06f, 0}}, 0.135f, 0.05f, Red)
                                      .Limb({0.4f, 0.02f, 0.1f}, {0.3f, 0.9f, 0.28f}, 0.02f, 0.02f, Ink)
                                      .Sphere({{0.3f, 0.92f, 0.28f}}, 0.04f, Gold)
                                      .Build();
    // In the same order as the AddCheater calls: the gym bag for index 0, Chad, and the top hat
    // for index 1, Reginald.
    fight._dummyCheaters = {Prop(root, "Gym bag", gymBag).At({0.95f, 0, -0.45f}).Turned(20).Object(),
                            Prop(root, "Top hat", topHat).At({1.0f, 0, -0.45f}).Turned(-10).Object()};
    // Until the door phase, hearts float out from behind the door.
    auto& hearts = Continuous(Hearts(root, {0, 2, -0.2f}), 3);
    // This field takes the hearts, not one of the two props in the list with the similar name.
    fight._dummyCheater = hearts.Object();

    auto& bars = RectTransform::Create(canvas, "Health bars").At(Anchors::Top, {0, -410});
    fight._cheatedHealthBar = AddHealthBar(bars, "Eugene", eugene, Green, -1);
    // Starts with Chad's portrait; Reginald's is the one handed to the controller above.
    fight._cheaterHealthBar = AddHealthBar(bars, "Cheater", chad, Red, 1);
    Label(bars, "Versus", "VS", 64, Gold).Sized({120, 90});
    // Scale 0 hides the bars but leaves their object active, so the animator can still take
    // "Enter". The empty path means the animator's own object.
    static const ClipPtr away = Clip(0.1f).Scale("", {{0, 0.f}}).Share();
    static const ClipPtr slideIn = Clip(0.4f).Scale("", {{0, 0.f}, {0.4f, 1.f, Ease::OutBack}}).Share();
    bars.Object().Add<Animator>().State("Away", away).On("Enter", slideIn).Then("Shown").State("Shown");

    // Bare points for the tutorial hand: one on the hall side of the door, one at the cheater's
    // place in the fight.
    GameObject& doorMark = root.Child("Door mark", {0, 1.2f, -0.1f});
    GameObject& cheaterMark = root.Child("Cheater mark", {FightX, 1.5f, FightZ});
    using Phase = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    // In the order of play, the door and then the slapping. Each phase is given the same mark
    // twice, so the hand taps on the spot and does not travel.
    game._easyTutorialHandler->_tutorialPhases = {
        Phase{stage.camera, HandActionTypes::Click, doorMark, doorMark, LoopTypes::Normal, 1},
        Phase{stage.camera, HandActionTypes::Click, cheaterMark, cheaterMark, LoopTypes::Normal, 1}};
    return game;
}

}  // namespace

Template<MiniGameManager> SlapKing() {
    return {"SlapKing", Assemble};
}

}  // namespace content
