/*
 * Builds a swipe game in which a girl poses before a mirror while arrows move along a strip past a
 * marked zone. Assemble makes the scene and gives the rule components references into it; the
 * gameplay object stays inactive until the chat raises StartGame and Opening::Begin runs. Each
 * direction has one pose clip, one render texture and one picture, tied together by the integer
 * value of the direction. A cue in the clip makes PhotoBooth render into that texture, and the
 * gallery holds the pictures that wrap it. Routine alone decides the order of the arrows.
 */
#include "content/minigames/bathroomselfie/BathroomSelfie.h"

#include "content/kit/Kit.h"
#include "content/kit/people/Pose.h"
#include "engine/motion/Tween.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/bathroomselfie/BathroomSelfieMinigameManager.h"
#include "minigames/bathroomselfie/ChatScenario.h"
#include "minigames/bathroomselfie/SwipeDetector.h"

namespace content {
namespace {

namespace rules = MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts;
using namespace kit;
using namespace kit::palette;
using rules::SwipeDirections;

// The glare gets a layer of its own so that the photo lens can drop it from its culling mask.
constexpr int FlashLayer = Layers::FirstFree;
// StripY is measured up from the canvas bottom and ZoneX sideways from the middle. The first arrow
// starts TutorialPoint away from the centre of the zone, so moving the zone moves the arrows with
// it.
constexpr float StripY = 330, ZoneX = -80, FirstArrowX = ZoneX + rules::SelfieGameplayManager::TutorialPoint;
// The field of view is in degrees and serves both the mirror shot and the hand points in Assemble,
// which would land beside the zone if the two used different angles.
constexpr float ArrowSize = 130, FieldOfView = 46;
// The render textures and gallery images take this size, and PhotoFrame paints the same 260 by 316
// with numbers of its own, so change both together.
constexpr Vec2 PhotoSize{260, 316};
const kit::Shot Mirror{{0, 1.42f, -2.7f}, {0, 1.08f, 0.3f}, FieldOfView};

// What she swipes through, in order. The first two are shown with the hand.
constexpr SwipeDirections U = SwipeDirections::Up, D = SwipeDirections::Down, L = SwipeDirections::Left,
                          R = SwipeDirections::Right;
// One entry makes one arrow, one expected angle and one gallery photo, so these lists keep the
// same length of 15. The tutorial reads entries 0 and 1, so at least two are needed.
const std::vector<SwipeDirections> Routine{U, R, L, D, R, U, L, R, D, U, L, D, R, L, U};

// Counter-clockwise degrees that turn an arrow drawn pointing up into the given direction. Up
// takes the default of 0. Assemble uses the same angle to work out which way the tutorial hand
// moves.
float TurnOf(SwipeDirections direction) {
    switch (direction) {
        case SwipeDirections::Left:
            return 90;
        case SwipeDirections::Down:
            return 180;
        case SwipeDirections::Right:
            return 270;
        default:
            return 0;
    }
}

// clang-format off
namespace moves {
// SelfieArm appears in both keys of the Selfie loop, so the phone arm keeps still while the rest
// of her sways.
constexpr Arm SelfieArm{78, 24, 70, -10}, OnHip{-12, 42, 88, -72}, Peace{10, 150, 60, 60};
constexpr Leg Cross{0, 4, -4}, Popped{8, 22, 10};

// The resting pose is the first key of the Selfie loop and the first and last key of each Strike,
// so that a strike leaves the loop and returns to it without a jump.
const Pose selfie{.chest = {-2, 0, 0}, .head = {-4, 0, 4}, .left = OnHip, .right = SelfieArm,
                  .leftLeg = Cross, .rightLeg = {0, 0, 4}};

// The clip is a static local, built on the first call and handed out again afterwards; the other
// clip functions here work the same way.
ClipPtr Texting() {
    static const ClipPtr clip = Sway(1.6f,
        {.head = {20, 4, 0}, .left = {25, 6, 95, -28}, .right = {27, 6, 99, -28}},
        {.chest = {2, 0, 0}, .head = {22, -3, -3}, .left = {25, 6, 99, -24}, .right = {27, 6, 95, -32}}).Share();
    return clip;
}

ClipPtr Selfie() {
    static const ClipPtr clip = Sway(1.4f, selfie,
        {.hips = {0, 0, 3}, .chest = {-3, 4, -2}, .head = {-6, -4, 7}, .left = OnHip, .right = SelfieArm,
         .leftLeg = Cross, .rightLeg = {0, 0, 4}, .stretch = 1.01f}, Expression::Smug).Share();
    return clip;
}

/// Snaps into the pose with an overshoot, holds it for the camera and eases back.
ClipPtr Strike(const Pose& pose, Expression face) {
    // She dips at 0.1 s, reaches the pose at 0.3 s, keeps it until 0.85 s and is back at rest at
    // 1.1 s. The photo cue at FlashDelay catches the held pose as long as that delay falls between
    // 0.3 and 0.85. Fields left out of the dip, such as the left arm, take the Pose defaults and
    // not the values of selfie.
    return Perform({{0, selfie}, {0.1f, {.shift = {0, -0.05f, 0}, .chest = {8, 0, 0}, .right = SelfieArm,
                                         .leftLeg = {20, 40}, .rightLeg = {20, 40}, .stretch = 0.96f}},
                    {0.3f, pose, Ease::OutBack}, {0.85f, pose}, {1.1f, selfie}}, face).Share();
}

ClipPtr High() {
    static const ClipPtr clip = Strike({.shift = {0, 0.05f, 0}, .chest = {-10, 0, 6}, .head = {-18, 0, 10},
        .left = Peace, .right = {120, 20, 40, -10}, .leftLeg = {0, 0, 3}, .rightLeg = {-6, 10, 6, 30},
        .stretch = 1.04f}, Expression::Joyful);
    return clip;
}

// The drop of 0.32 goes with the deeply folded legs, so tune the two together to keep her feet
// near the floor.
ClipPtr Low() {
    static const ClipPtr clip = Strike({.shift = {0, -0.32f, 0}, .chest = {14, 0, 0}, .head = {-12, 0, -8},
        .left = {40, 30, 120, -40}, .right = {60, 20, 60, -10}, .leftLeg = {60, 110, 14}, .rightLeg = {60, 110, 14},
        .stretch = 0.97f}, Expression::Smug);
    return clip;
}

ClipPtr LeanLeft() {
    static const ClipPtr clip = Strike({.shift = {-0.08f, 0, 0}, .hips = {0, 0, -10}, .chest = {0, -14, 14},
        .head = {0, -10, 14}, .left = {60, 40, 140, -40}, .right = SelfieArm, .leftLeg = {0, 0, -2},
        .rightLeg = Popped}, Expression::InLove);
    return clip;
}

// Shift, hips and the popped leg mirror LeanLeft, but the phone arm gets values of its own here
// instead of SelfieArm.
ClipPtr LeanRight() {
    static const ClipPtr clip = Strike({.shift = {0.08f, 0, 0}, .hips = {0, 0, 10}, .chest = {0, 14, -14},
        .head = {4, 16, -12}, .left = OnHip, .right = {95, 10, 50, -20}, .leftLeg = Popped,
        .rightLeg = {0, 0, -2}}, Expression::Happy);
    return clip;
}
}  // namespace moves
// clang-format on

SpritePtr UpArrow() {
    // Drawn in white so that the tint of each Image gives the colour, and pointing up because
    // TurnOf counts from there.
    static const SpritePtr sprite =
        Painter(128, 128)
            .Polygon({{64, 8}, {120, 64}, {86, 64}, {86, 120}, {42, 120}, {42, 64}, {8, 64}}, White)
            .ToSprite();
    return sprite;
}

/// A white instant-photo frame with a clear window.
SpritePtr PhotoFrame() {
    // The window leaves a border of 16 at the left, right and top and of 64 at the bottom, since
    // 316 - 16 - 236 = 64. The frame is a child of the photo, which shows through the hole.
    static const SpritePtr sprite = Painter(260, 316)
                                        .RoundedRect({0, 0, 260, 316}, 14, White)
                                        .Erase(Path::RoundedRect({16, 16, 228, 236}, 6))
                                        .ToSprite();
    return sprite;
}

/// Takes the photo of a pose at the moment of the flash, into the picture of that pose.
struct PhotoBooth : Component {
    Ref<Camera> camera;
    // Indexed by the integer value of the swipe direction.
    std::vector<RenderTexturePtr> shots;

    // Renders once, on demand, since the camera is disabled and draws nothing by itself. A second
    // strike of the same pose renders into the same texture again. An index outside the list
    // throws from at().
    void Shoot(int pose) {
        camera->TargetTexture = shots.at(pose);
        camera->Render();
    }
};

/// Starts play once the chat is done: the phone goes away and she turns to the mirror.
struct Opening : Component {
    Ref<GameObject> chat, gameplay;
    Ref<Animator> girl;

    void Begin() {
        // The callback captures its own copy of the reference, so it doesn't depend on this
        // component. The phone is switched off after the 0.25 s shrink, while play starts at once.
        Tween::Scale(chat, Vec3(0), 0.25f).SetEase(Ease::InBack).OnComplete([chat = chat] { chat->SetActive(false); });
        gameplay->SetActive(true);
        // Must match the "Ready" trigger that Assemble gives to her animator.
        girl->SetTrigger("Ready");
    }
};

// Her lines sit 90 to the right in pink and his 90 to the left in white. The bubble is returned
// hidden, for the scenario to reveal. A negative y goes down from the top of the phone screen.
Image& AddChatBubble(GameObject& phone, const std::string& line, bool hers, float y) {
    auto& bubble = Plate(phone, hers ? "Hers" : "His", {620, 150}, hers ? Pink : White, 48)
                       .At(Anchors::Top, {hers ? 90.f : -90.f, y});
    Paragraph(bubble, "Text", line, 46, hers ? White : Ink).Stretched({34, 14}).Aligned(Alignment::Left);
    bubble.Hidden();
    return bubble;
}

rules::ChatScenario& AddOpening(GameObject& root, Canvas& canvas, CanvasGroup& play) {
    auto& scenario = root.Add<rules::ChatScenario>();
    // This group holds the play interface and starts at zero, so the scenario has the means to
    // bring it in.
    scenario.CanvasGroup = play;
    auto& phone = Card(canvas, "Chat", {800, 820}, Ink).At(Anchors::Top, {0, -1110});
    auto& screen = Plate(phone, "Screen", {760, 780}, Lilac, 44);
    auto& header = Plate(screen, "Header", {760, 120}, White, 44).At(Anchors::Top, {0, -60});
    Disc(header, "Avatar", 90, Blue).At(Anchors::Left, {70, 0});
    Emoji(header, "Face", "🧔", 70).At(Anchors::Left, {70, 0});
    Text::Create(header, "Name", "Jake 💙", 50, Ink)
        .Sized({460, 60})
        .At(Anchors::Left, {360, 0})
        .Aligned(Alignment::Left);
    // The three bubbles lie at -230, -420 and -610, a step of 190 that leaves 40 between plates
    // 150 high.
    scenario._boy.Bubble =
        AddChatBubble(screen, "Where are you?? Send a pic, I miss your face 🥺", false, -230).Object();
    scenario._girlChatBubbles = {
        {AddChatBubble(screen, "Omg wait, my hair is a DISASTER 😱", true, -420).Object()},
        {AddChatBubble(screen, "Ok. Bathroom mirror. Best light in the house ✨📸", true, -610).Object()}};
    return scenario;
}

/// Shows the sent photos as a pile at the right, each sliding in from off screen.
rules::PhotoGalleryCollection& AddGallery(GameObject& root, GameObject& play, std::vector<SpritePtr> pictures) {
    auto& gallery = root.Add<rules::PhotoGalleryCollection>();
    gallery._sprites = std::move(pictures);
    // Photos are placed from the pile's left edge, which lies where the one at 590 ends up on the right.
    auto& pile = RectTransform::Create(play, "Photos").At(Anchors::TopLeft, {300, -560}).Sized({0, PhotoSize.y});
    // One photo for each arrow, so a full run of hits can't outnumber them. They start without a
    // sprite; the four pictures wait in _sprites.
    for (int i = 0; i < std::ssize(Routine); ++i) {
        auto& photo = Image::Create(pile, "Photo", nullptr, White).Sized(PhotoSize).Untouchable();
        // Anchored to the left edge of a pile of zero width, so that a photo's x is simply its
        // distance from the pile's origin.
        photo.Rectangle().SetAnchors({0, 0.5f}, {0, 0.5f});
        // The pile starts at 300, which puts this at 1800 on a canvas 1080 wide, well past the
        // right edge.
        photo.Rectangle().SetAnchoredPosition({1500, 0});
        Image::Create(photo, "Frame", PhotoFrame()).Stretched().Untouchable();
        photo.Hidden();
        gallery._photos.push_back(photo);
    }
    return gallery;
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::BathroomSelfieMinigameManager>();
    game._gameType = MiniGameTypes::BathroomSelfie;
    // The game scores nothing of its own: a win pays what every won level pays.
    game._endGameScore = 100;

    const Stage stage(root, Mirror);
    game._camera = stage.camera;
    game._customSun = stage.sun;
    Bathroom(root, Mood::Sky);

    // She is seen from the mirror, phone in hand.
    static const MeshPtr phone = props::Phone(Pink);
    auto roxy = Person(root, cast::Roxy, "Roxy").At({0, 0, 0.2f}).Doing(moves::Texting());
    roxy.Holding(Prop(root, "Phone", phone));
    auto& girl = root.Add<rules::BathroomGirlBehaviour>();
    girl._animator = roxy.Animator();

    auto& booth = root.Add<PhotoBooth>();
    {
        // The lens sits at (0, 1.52, -2.3), a little above and in front of the mirror camera, and
        // looks slightly down at (0, 1.2, 0.2). The offset is written twice, for the position and
        // for the direction, so both must change together.
        Camera& lens =
            root.Child("Photo camera", Mirror.from + Vec3(0, 0.1f, 0.4f))
                .SetLocalRotation(Math::LookRotation(Vec3(0, 1.2f, 0.2f) - Mirror.from - Vec3(0, 0.1f, 0.4f)))
                .Add<Camera>();
        lens.FieldOfView = 34;
        lens.NearClip = 0.4f;
        lens.CullingMask &= ~Layers::Mask(FlashLayer);
        // Disabled so that it doesn't draw each frame; PhotoBooth::Shoot calls Render when a
        // picture is due.
        lens.SetEnabled(false);
        booth.camera = lens;
        // One texture for each direction, which relies on the direction values running from 0 to
        // 3.
        for (int pose = 0; pose < 4; ++pose) booth.shots.push_back(RenderTexture::Create(PhotoSize.x, PhotoSize.y));
    }
    // Made in the order of the textures, so a direction picks the same entry in both lists. The
    // sprites exist before any photo has been taken.
    std::vector<SpritePtr> pictures;
    for (const RenderTexturePtr& shot : booth.shots) pictures.push_back(Sprite::Create(shot));
    // The index names the trigger and chooses the texture, so "Pose_2" always goes with shots[2].
    // After the strike she falls back to the Selfie loop.
    const auto pose = [&](ClipPtr clip, int index) {
        roxy.Animator()
            .On("Pose_" + std::to_string(index), std::move(clip),
                {Cue(rules::BathroomGirlBehaviour::FlashDelay, booth, &PhotoBooth::Shoot, index)})
            .Then("Selfie");
    };
    // The same clip serves two states: one is entered by the trigger that ends the texting, the
    // other is where the poses return to.
    roxy.Animator().LoopOn("Ready", moves::Selfie()).Loop("Selfie", moves::Selfie());
    pose(moves::High(), int(SwipeDirections::Up));
    pose(moves::Low(), int(SwipeDirections::Down));
    pose(moves::LeanLeft(), int(SwipeDirections::Left));
    pose(moves::LeanRight(), int(SwipeDirections::Right));

    // The flash: a glare over the whole mirror, on a layer that the photos leave out.
    GameObject& flash = stage.camera.Object().Child("Flash", {0, 0, 0.6f}).SetLayer(FlashLayer);
    auto& selfieFlash = flash.Add<rules::SelfieFlash>();
    girl._selfieFlash = selfieFlash;
    for (const auto& [size, at] : {std::pair{Vec2(1.4f), Vec3(0)}, std::pair{Vec2(0.35f), Vec3(0.05f, 0.04f, 0)}}) {
        auto& glow = flash.Child("Glow", at).Add<SpriteRenderer>(sprites::Glow(), size);
        // Transparent at rest, so the glare is unseen until SelfieFlash raises it.
        glow.SetColor(White.WithAlpha(0));
        selfieFlash._sprites.push_back(glow);
    }

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Prompt(canvas, "Swipe the way the arrow points!");
    auto& playRoot = RectTransform::Create(canvas, "Play").Stretched();
    auto& play = playRoot.Object().Add<CanvasGroup>(0.f);

    // The strip runs along the bottom, under the frame that marks the zone.
    auto& track = Pill(playRoot, "Track", {1140, 200}, Ink.WithAlpha(0.55f)).At(Anchors::Bottom, {0, StripY});
    auto& zone = Image::Create(track, "Point area", sprites::Ring(), White).Sized(Vec2(190)).At({ZoneX, 0});
    zone.Untouchable();
    auto& strip = RectTransform::Create(track, "Strip").At({0, 0});
    auto& swipes = root.Add<rules::SwipeGenerationBehaviour>();
    swipes._angles = Routine;
    swipes._currentAngle = Routine.front();

    // Inactive during the chat, which holds back the manager and the swipe detector that both live
    // on this object.
    GameObject& gameplayObject = root.Child("Gameplay").SetActive(false);
    auto& gameplay = gameplayObject.Add<rules::SelfieGameplayManager>();
    gameplay.SwipeGenerationBehaviour = swipes;
    gameplay._arrowGroup = strip;
    gameplay._flowSpeed = 120;
    // Arrow i stands Period * i beyond the first and is turned by Routine[i]. The image and its
    // DirectionArrow are added in the same pass, so index i means the same arrow in both lists.
    for (int i = 0; i < std::ssize(Routine); ++i) {
        auto& arrow = Image::Create(strip, "Arrow", UpArrow(), i % 2 ? Pink : Violet)
                          .Sized(Vec2(ArrowSize))
                          .At({FirstArrowX + rules::SelfieGameplayManager::Period * i, 0})
                          .Tilted(TurnOf(Routine[i]))
                          .Untouchable();
        swipes._arrows.push_back(arrow);
        gameplay.Arrows.push_back(arrow.Object().Add<rules::DirectionArrow>());
    }

    // The single catcher for swipes. The zone, the arrows and the photos are untouchable so that
    // they don't take a touch meant for it.
    auto& touches = Image::TouchArea(playRoot, "Swipes");
    gameplay._inputManagerImage = touches;
    auto& input = touches.Object().Add<rules::BathroomSelfieInputManager>();
    auto& detector = gameplayObject.Add<rules::SwipeDetector>();
    detector.BathroomGirl = girl;
    detector._gameplayManager = gameplay;
    detector._inputManager = input;
    detector._swipeGenerationBehaviour = swipes;
    detector._pointArea = zone;

    girl.PhotoGalleryCollection = AddGallery(root, playRoot, pictures);

    auto& opening = root.Add<Opening>();
    rules::ChatScenario& scenario = AddOpening(root, canvas, play);
    // Looked up by name, so AddOpening must have run before this.
    opening.chat = canvas.Object().Find("Chat");
    opening.gameplay = gameplayObject;
    opening.girl = roxy.Animator();
    // Capturing by reference works because the component belongs to root and outlives this
    // function.
    scenario.StartGame.Add(&opening, [&opening] { opening.Begin(); });

    // The ending: her post goes up, and the likes pour in.
    auto& ending = RectTransform::Create(canvas, "Posted").At(Anchors::Top, {0, -420});
    auto& ribbon = Ribbon(ending, "Ribbon", "Posted! ❤️ 2,481 likes", Pink, 820);
    ribbon.Object().SetActive(false);
    auto& likes = OnCanvas(Hearts(ending, {0, 0, 0}));
    auto& confetti = Confetti(root, {0, 2.3f, 0.4f});
    static const ClipPtr post =
        Clip(0.6f).Active("Ribbon", {{0, true}}).Scale("Ribbon", {{0, 0.f}, {0.35f, 1.f, Ease::OutBack}}).Share();
    auto& animator = ending.Object().Add<Animator>();
    animator.State("Post", post, {Cue(0.1f, likes, &ParticleSystem::Play), Cue(0.1f, confetti, &ParticleSystem::Play)});
    // Disabled so that the ending doesn't play on load; the game holds the reference for when it
    // is due.
    animator.SetEnabled(false);
    game._animator = animator;

    // The hand shows each of the first two arrows' swipes over the zone, through points just before the camera.
    auto& tutorial = root.Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    game._tutorialHandler = tutorial;
    // Turns a canvas point, counted from the bottom left of 1080 by 1920, into a point one unit
    // ahead of the camera, where half the view is tan(23°) = 0.424 high and 0.239 wide. The zone
    // at (460, 330) becomes (-0.148, -0.656) in screen terms, so the hand point lies at about
    // (-0.035, -0.279, 1).
    const auto onScreen = [&](Vec2 canvasPoint) -> GameObject& {
        const float height = std::tan(glm::radians(FieldOfView / 2)), width = height * 1080 / 1920;
        const Vec2 ndc = canvasPoint / Vec2(540, 960) - Vec2(1);
        return stage.camera.Object().Child("Hand point", {ndc.x * width, ndc.y * height, 1});
    };
    const Vec2 zoneOnScreen{540 + ZoneX, StripY};
    const auto phase = [&](SwipeDirections direction) {
        const float turn = glm::radians(TurnOf(direction));
        // The direction as a unit vector: Left has a turn of 90, which gives (-1, 0). The hand
        // then drags from 90 before the zone to 120 past it.
        const Vec2 way{-std::sin(turn), std::cos(turn)};
        using Phase = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
        return Phase{stage.camera,
                     HandActionTypes::Drag,
                     onScreen(zoneOnScreen - way * 90.f),
                     onScreen(zoneOnScreen + way * 120.f),
                     LoopTypes::Normal,
                     0.7f};
    };
    tutorial._tutorialPhases = {phase(Routine[0]), phase(Routine[1])};
    return game;
}

}  // namespace

Template<MiniGameManager> BathroomSelfie() {
    return {"BathroomSelfie", Assemble};
}

}  // namespace content
