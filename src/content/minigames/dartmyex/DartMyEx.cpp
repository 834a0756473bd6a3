#include "content/minigames/dartmyex/DartMyEx.h"

#include "content/kit/Kit.h"
#include "content/kit/Portraits.h"
#include "content/kit/Sculpt.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/dartmyex/BullseyeManager.h"
#include "minigames/dartmyex/DartBoard.h"
#include "minigames/dartmyex/DartMyExMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::DartMyEx_Minigame::DartMyEx_Scripts;
using MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager;

// The hand rests at the world's origin, where each throw sends it back; the board hangs ahead of it, its bull's eye at
// the height the close-up asks for, on a wall whose floor is a little below the hand.
constexpr float FloorY = -0.6f, WallZ = 2.06f, BoardZ = 2.0f, BoardRadius = 0.86f;
const Vec3 Bull{0, rules::BullseyeManager::BullseyeY, BoardZ};
const Vec2 PhotoSize{0.6f, 0.72f}, PhotoAt{0.02f, 0.02f};
/// The cork round the board, wide and low enough to catch a dart thrown from where the hand rests.
const Vec2 Surround{2.1f, 2.45f};
constexpr float SurroundBottom = -0.2f;
const Shot View{.from = {0, 0.72f, -2.5f}, .at = {0, 1.04f, 2}, .fieldOfView = 48};
/// World units per pixel of drag: a thumb's sweep up the screen reaches the board's top.
constexpr float AimStep = 0.0042f;
/// The throw: about 6 m/s, and enough lift that the dart lands about where the hand pointed.
constexpr float ForceForward = 360, ForceUp = 96;
/// Darts are drawn larger than life, so that the one in the hand reads from across the bar; the tip is their front.
constexpr float DartScale = 1.35f, Tip = 0.24f * DartScale;
constexpr Color Chalk = Color::Hex(0x2f4a3f);
/// How far the standing chalkboard leans back, in degrees.
constexpr float ChalkLean = 10;

MeshPtr BoardMesh() {
    MeshBuilder board;
    board.Detail(6);
    // Seen from -z: a dark rim, then rings of alternating colours, then the bull.
    const Placement facing{{0, 0, 0}, {-90, 0, 0}};
    board.Cylinder({{0, 0, 0.05f}, {-90, 0, 0}}, BoardRadius + 0.06f, 0.08f, Ink);
    const std::vector<Color> rings{Color::Hex(0x2b2140), Red, Cream, Green, Cream, Red, Color::Hex(0x2b2140)};
    for (size_t i = 0; i < rings.size(); ++i) {
        const float radius = BoardRadius * (1 - float(i) / float(rings.size() + 1));
        board.Cylinder({{0, 0, -0.0f - 0.004f * float(i)}, facing.euler}, radius, 0.02f, rings[i]);
    }
    board.Cylinder({{0, 0, -0.04f}, facing.euler}, 0.06f, 0.02f, Green)
        .Cylinder({{0, 0, -0.045f}, facing.euler}, 0.028f, 0.02f, Red);
    // The wire of the sectors.
    for (int sector = 0; sector < 10; ++sector)
        board.Box({{0, 0, -0.036f}, {0, 0, 18.f * float(sector)}}, {0.008f, BoardRadius * 1.8f, 0.006f}, Slate);
    // Numbers round the rim would be noise at this size: gold studs instead, small enough for few segments.
    board.Detail(1);
    for (int stud = 0; stud < 20; ++stud) {
        const float angle = glm::radians(18.f * float(stud) + 9);
        board.Sphere({{std::cos(angle) * (BoardRadius + 0.03f), std::sin(angle) * (BoardRadius + 0.03f), -0.005f}},
                     0.015f, Gold);
    }
    return board.Build();
}

/// A bar's standing chalkboard, its face towards -z, leaning back on its legs; its origin on the floor.
/// Cork in a wooden frame, standing on its bottom edge, its face towards -z.
MeshPtr SurroundMesh() {
    const Color cork = Color::Hex(0xb98a5e);
    MeshBuilder surround;
    surround.Detail(1).Box({{0, Surround.y / 2, 0}}, {Surround.x, Surround.y, 0.04f}, cork, 0.01f);
    for (const float side : {-1.f, 1.f})
        surround.Box({{side * Surround.x / 2, Surround.y / 2, -0.01f}}, {0.08f, Surround.y + 0.08f, 0.06f},
                     Shade(Wood, 0.15f), 0.02f);
    for (const float y : {0.f, Surround.y})
        surround.Box({{0, y, -0.01f}}, {Surround.x + 0.08f, 0.08f, 0.06f}, Shade(Wood, 0.15f), 0.02f);
    // Old holes in the cork, from nights before.
    for (int hole = 0; hole < 24; ++hole) {
        const float x = (float((hole * 37) % 100) / 100 - 0.5f) * (Surround.x - 0.2f);
        const float y = 0.1f + float((hole * 61) % 100) / 100 * (Surround.y - 0.2f);
        surround.Box({{x, y, -0.021f}}, {0.012f, 0.012f, 0.002f}, Shade(cork, 0.5f));
    }
    return surround.Build();
}

MeshPtr ChalkboardMesh() {
    MeshBuilder sign;
    sign.Detail(2);
    sign.Push({{0, 0, 0}, {ChalkLean, 0, 0}})
        .Box({{0, 0.62f, 0}}, {0.62f, 0.78f, 0.04f}, Wood, 0.02f)
        .Box({{0, 0.62f, -0.025f}}, {0.54f, 0.7f, 0.02f}, Chalk, 0.005f)
        .Box({{0.15f, 0.3f, -0.05f}}, {0.1f, 0.02f, 0.03f}, White, 0.008f)
        .Pop();
    for (const float x : {-0.27f, 0.27f})
        sign.Box({{x, 0.4f, 0.2f}, {-14, 0, 0}}, {0.04f, 0.82f, 0.04f}, Shade(Wood), 0.01f);
    return sign.Build();
}

/// One dart, lying along +z with its tip at the front.
MeshPtr DartMesh(Color flights, Color shaft) {
    MeshBuilder dart;
    dart.Detail(2);
    const Vec3 along{90, 0, 0};
    dart.Cone({{0, 0, 0.2f}, along}, 0.012f, 0.0f, 0.07f, Color::Hex(0xd8d4e8))
        .Cylinder({{0, 0, 0.12f}, along}, 0.022f, 0.1f, Slate)
        .Cylinder({{0, 0, 0.0f}, along}, 0.01f, 0.16f, shaft);
    for (const float turn : {0.f, 90.f})
        dart.Box({{0, 0, -0.1f}, {0, 0, turn}}, {0.11f, 0.004f, 0.1f}, flights, 0.002f);
    return dart.Build();
}

/// The fire dart: red hot, and wider in the flights.
MeshPtr FireDartMesh() {
    MeshBuilder dart;
    dart.Detail(2);
    const Vec3 along{90, 0, 0};
    dart.Cone({{0, 0, 0.21f}, along}, 0.014f, 0.0f, 0.08f, Gold)
        .Cylinder({{0, 0, 0.12f}, along}, 0.026f, 0.1f, Red)
        .Cylinder({{0, 0, 0.0f}, along}, 0.011f, 0.16f, Orange);
    for (const float turn : {0.f, 60.f, 120.f})
        dart.Extrude({{0, 0, -0.1f}, {0, 90, turn}},
                     {{-0.06f, -0.07f}, {0.06f, -0.03f}, {0.06f, 0.03f}, {-0.06f, 0.07f}}, 0.004f, Orange);
    return dart.Build();
}

/// The bar around the board, as two draws.
const Scenery& Bar() {
    static const Scenery bar = [] {
        using namespace props;
        return Room({.wall = Color::Hex(0x6a4fb0),
                     .panelling = Color::Hex(0x4a3680),
                     .floor = Wood,
                     .flooring = Flooring::Planks,
                     .width = 7,
                     .backWall = WallZ})
            .Put(BarCounter(2.4f, Pink), {-2.25f, 0, 1.0f}, 90)
            .Put(Stool(Gold), {-1.3f, 0, 0.7f})
            .Put(Plant(Gold), {1.45f, 0, 1.7f}, 0, 1.3f)
            .Put(RoundTable(Cream), {1.5f, 0, 0.1f})
            .Put(Mug(Gold), {1.4f, TableHeight + 0.06f, 0.05f})
            .Put(Mug(Blue), {1.65f, TableHeight + 0.06f, 0.2f})
            .Hang(Bunting(3), {0, 3.35f})
            .Put(PendantLamp(0.6f, Gold), {0, 3.7f, 1.2f})
            .Finish();
    }();
    return bar;
}

rules::DartBehaviour& Dart(GameObject& root, const MeshPtr& mesh, Color spark, bool fire) {
    root.Child("Model").SetLocalScale(DartScale).Add<MeshRenderer>(mesh);
    auto& body = root.Add<Rigidbody>();
    body.Mass = 1;
    auto& tip = root.Add<SphereCollider>(0.03f);
    tip.Center = {0, 0, Tip};
    tip.IsTrigger = true;
    auto& dart = root.Add<rules::DartBehaviour>();
    dart._forceForward = ForceForward;
    dart._forceUp = ForceUp;
    GameObject& sparkObject = root.Child("Spark", {0, 0, Tip});
    Automatic(Sparkles(sparkObject, {}, spark));
    sparkObject.SetActive(false);
    dart._spark = sparkObject;
    if (fire) Continuous(Sparkles(root, {0, 0, -0.12f * DartScale}, Orange), 40);
    return dart;
}

Template<rules::DartBehaviour> DartTemplate(const char* name, Color flights, Color shaft) {
    return {name, [flights, shaft](GameObject& root) -> rules::DartBehaviour& {
                static Memo<Color, MeshPtr> meshes;
                const MeshPtr mesh = meshes.Get(flights, [&] { return DartMesh(flights, shaft); });
                return Dart(root, mesh, flights, false);
            }};
}

/// The friend beside the board, the prompt and the lines: they follow the score as the player sees it.
struct Banter : Component {
    Ref<rules::ScoreboardController> scoreboard;
    Ref<rules::DartController> hand;
    Ref<rules::DartMyExMinigameManager> game;
    Ref<Animator> friendAnimator;
    Ref<Text> prompt, speech;
    Ref<GameObject> bubble;
    int seenScore = 0, lines = 0;
    bool armed = false, won = false;

    void Say(std::string line) {
        speech->SetText(std::move(line));
        bubble->SetActive(false).SetActive(true);
    }

protected:
    void OnUpdate() override {
        if (!scoreboard || !hand) return;
        static const std::vector<std::string> cheers{"That's for 'I'll call you'! 📵", "Right in the selfie! 📸",
                                                     "That's for taking the dog! 🐶",  "Bullseye, babe! 💅",
                                                     "She kept your hoodie! 🧥",    "And my Netflix login! 📺"};
        if (scoreboard->Score() > seenScore) {
            seenScore = scoreboard->Score();
            friendAnimator->SetTrigger("Hit");
            Say(cheers[size_t(lines++) % cheers.size()]);
        }
        if (!armed && hand->LastShot) {
            armed = true;
            prompt->SetText("🔥 Fire dart! Make it count!");
            prompt->SetColor(Gold);
        }
        if (!won && game && game->IsWon()) {
            won = true;
            prompt->SetText("Moved on! 🎉");
            friendAnimator->SetTrigger("Win");
            Tween::Delay(this, 0.6f, [this] { Say("Closure feels AMAZING! 🔥"); });
        }
    }
};

MiniGameManager& Assemble(GameObject& root) {
    static const MeshPtr board = BoardMesh(), surround = SurroundMesh(), chalkboard = ChalkboardMesh(),
                         fireDart = FireDartMesh();
    static const SpritePtr photo = sprites::Portrait(cast::Roxy, Blush, 256);

    auto& game = root.Add<rules::DartMyExMinigameManager>();
    game._gameType = MiniGameTypes::DartMyEx;
    game._endGameScore = 100;

    const Stage stage(root, View);
    stage.camera.TakesTouches = true;
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 9;

    GameObject& set = root.Child("Set", {0, FloorY, 0});
    Bar().AddTo(set);

    // The board, its glow, the photo pinned over the bull, and the chalkboard above.
    GameObject& boardObject = root.Child("Board", {Bull.x, Bull.y, BoardZ});
    boardObject.Child("Mesh").Add<MeshRenderer>(board);
    root.Child("Surround", {0, SurroundBottom, WallZ - 0.03f}).Add<MeshRenderer>(surround).CastsShadow = false;
    GameObject& glow = boardObject.Child("Back light", {0, 0, 0.035f});
    glow.Add<SpriteRenderer>(sprites::Glow(), Vec2((BoardRadius + 0.32f) * 2)).SetColor({1, 1, 1, 0.43f});
    // The board's trigger frames the photo's, so that a dart meets one of them only. It takes in the cork around the
    // board, so that no throw the hand can make goes through the wall.
    GameObject& boardTrigger = boardObject.Child("Trigger", {0, 0, -0.01f});
    const Vec2 hole = PhotoSize + Vec2(0.06f, 0.14f), holeAt = PhotoAt + Vec2(0, -0.04f);
    const float left = -Surround.x / 2, right = Surround.x / 2, bottom = SurroundBottom - Bull.y;
    const float top = bottom + Surround.y;
    const float holeLeft = holeAt.x - hole.x / 2, holeRight = holeAt.x + hole.x / 2;
    const float holeBottom = holeAt.y - hole.y / 2, holeTop = holeAt.y + hole.y / 2;
    const auto strip = [&](Vec2 from, Vec2 to) {
        auto& box = boardTrigger.Add<BoxCollider>(Vec3(to - from, 0.05f));
        box.Center = Vec3((from + to) / 2.f, 0);
        box.IsTrigger = true;
    };
    strip({left, bottom}, {holeLeft, top});
    strip({holeRight, bottom}, {right, top});
    strip({holeLeft, bottom}, {holeRight, holeBottom});
    strip({holeLeft, holeTop}, {holeRight, top});
    boardTrigger.Add<rules::DartBoardTriggerHandler>()._backLight = glow;

    GameObject& photoObject = boardObject.Child("Photo", {PhotoAt, -0.06f}).SetLocalEuler({0, 0, -4});
    photoObject.Child("Paper", {0, -0.04f, 0.004f})
        .Add<SpriteRenderer>(sprites::Rounded(), PhotoSize + Vec2(0.06f, 0.14f));
    photoObject.Add<SpriteRenderer>(photo, PhotoSize);
    TextLabel::Create(photoObject, "Caption", "MY EX 💔", 0.07f, Ink).At({0, -0.36f, -0.002f});
    photoObject.Child("Pin", {0, 0.31f, -0.01f})
        .Add<MeshRenderer>(MeshBuilder().Detail(2).Sphere({}, 0.025f, Red).Build());
    auto& pictureTrigger = photoObject.Add<BoxCollider>(Vec3(PhotoSize.x + 0.06f, PhotoSize.y + 0.14f, 0.05f));
    pictureTrigger.Center = {0, -0.04f, -0.01f};
    pictureTrigger.IsTrigger = true;
    auto& picture = photoObject.Add<rules::PictureTriggerHandler>();
    picture._backLight = glow;

    GameObject& chalk = root.Child("Scoreboard", {0.66f, FloorY, 1.1f}).SetLocalEuler({0, -14, 0}).SetLocalScale(0.9f);
    chalk.Add<MeshRenderer>(chalkboard);
    GameObject& face = chalk.Child("Tilt").SetLocalEuler({ChalkLean, 0, 0}).Child("Face", {0, 0.62f, -0.04f});
    TextLabel::Create(face, "Title", "SCORE", 0.1f, Lighten(Chalk, 0.75f)).At({0, 0.22f, -0.02f});
    auto& scoreText = TextLabel::Create(face, "Score", "0", 0.2f, White).At({0, 0.02f, -0.02f});
    TextLabel::Create(face, "Goal", "🔥 at 1750", 0.065f, Gold).At({0, -0.2f, -0.02f});
    auto& scoreboard = chalk.Add<rules::ScoreboardController>();
    scoreboard._scoreText = scoreText;
    picture._scoreboardController = scoreboard;

    // The friend who brought her here, by the board.
    const Person friendly = Person(set, cast::Mei, "Friend").At({-0.8f, 0, 1.1f}).Turned(-30);
    friendly.Animator().On("Hit", clips::Clap()).Then("Idle").LoopOn("Win", clips::Dance());
    friendly.Doing(clips::Laugh());

    // Touches anywhere steer the hand.
    GameObject& pad = root.Child("Touch pad", {0, 0.9f, -1.6f});
    pad.Add<BoxCollider>(Vec3(8, 8, 0.01f));
    auto& relay = pad.Add<ShirtCleaningInputManager>();

    GameObject& hand = root.Child("Hand");
    auto& controller = root.Add<rules::DartController>();
    controller._inputManager = relay;
    controller._movingObject = hand;
    controller._targetPosWithoutLerp = root.Child("Aim");
    controller._stepSize = AimStep;
    controller._xMin = -BoardRadius;
    controller._xMax = BoardRadius;
    controller._yMin = 0;
    controller._yMax = Bull.y + BoardRadius;
    controller._blueDart = DartTemplate("Blue dart", Blue, Ink);
    controller._greenDart = DartTemplate("Green dart", Green, Ink);
    controller._fireDart = {"Fire dart", [](GameObject& dartRoot) -> rules::DartBehaviour& {
                                return Dart(dartRoot, fireDart, Orange, true);
                            }};
    controller.Board = boardObject;
    game._dartController = controller;

    // The close-up looks along the board's face at the bull, from low on the right.
    GameObject& close = root.Child("Close camera");
    auto& closeCamera = close.Add<Camera>();
    closeCamera.FieldOfView = 34;
    closeCamera.NearClip = 0.05f;
    closeCamera.FarClip = 60;
    closeCamera.Depth = 1;
    closeCamera.BackgroundColor = stage.camera.BackgroundColor;
    auto& follower = close.Add<rules::CameraFollower>();
    follower.TargetToFollow = boardObject;
    follower.FollowOffset = {0.85f, -0.2f, -2.3f};
    follower.FollowMethod = rules::CameraFollower::FollowType::Rigid;
    close.SetPosition(Bull + follower.FollowOffset).LookAt(Bull + Vec3(0, 0, -0.4f));
    close.SetActive(false);
    auto& bullseye = root.Add<rules::BullseyeManager>();
    bullseye._inputManager = relay;
    bullseye._dartMovingObject = hand;
    bullseye._closeCamera = close;
    bullseye._mainCamera = stage.camera.Object();

    GameObject& finish = root.Child("Finish");
    Confetti(finish, {0, 2.2f, 1.2f});
    Stars(finish, Bull + Vec3(0, 0, -0.2f));
    for (auto* effect : finish.GetAllInChildren<ParticleSystem>(true)) Automatic(*effect);
    finish.SetActive(false);
    game._finishParticle = finish;

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Text& prompt = Prompt(canvas, "Drag to aim, let go to throw! 🎯");
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {620, 140}, -200);
    bubble.body.At(Anchors::BottomLeft, {340, 650}).Hidden();

    auto& banter = root.Add<Banter>();
    banter.scoreboard = scoreboard;
    banter.hand = controller;
    banter.game = game;
    banter.friendAnimator = friendly.Animator();
    banter.prompt = prompt;
    banter.speech = bubble.text;
    banter.bubble = bubble.body.Object();
    return game;
}

}  // namespace

Template<MiniGameManager> DartMyEx() {
    return {"DartMyEx", Assemble};
}

}  // namespace content
