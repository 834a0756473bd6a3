#include "content/minigames/suspiciouspartner/SuspiciousPartner.h"

#include "content/kit/Kit.h"
#include "content/minigames/suspiciouspartner/Cases.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/Painter.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_MiniGame.h"

namespace content {
namespace {

using namespace suspicious;
using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::Suspicious_Partner_Minigame;
using Relay = Utilities::AnimEventTriggerDetector;

// The searcher stands in the doorway; the magnifier's ray runs straight into the room along +z from a plane in front
// of her, and the lens is drawn where that ray lands.
const Vec3 CameraAt{0.1f, 1.6f, -2.2f}, LookAt{0.1f, 1.15f, 2.4f};
// This is 0.3 in front of the camera's z of -2.2. Ray distances are measured from here, so the
// bedroom's back wall at z 3 is 4.9 away.
constexpr float MagnifierZ = -1.9f;
// The clamps must enclose every clue, or a level ray could not reach it. The clues now lie between
// x -0.4 and 0.95 and between y 0.47 and 2.3.
constexpr float LeftClamp = -0.9f, RightClamp = 1.1f, DownClamp = 0.1f, UpClamp = 2.7f;
// MagnifierSize equals the side of the painted picture, so one picture pixel covers one canvas
// unit. LensDiameter only sets the size of the progress ring.
constexpr float LensDiameter = 250, MagnifierSize = 470;
constexpr float CaptionSeconds = 2.8f;

/// A magnifier as seen from the front: the lens in the middle of the picture, the handle towards the lower right.
SpritePtr MagnifierPicture(Color rim, Color handle, Color band, bool gems) {
    constexpr int Side = 470;
    constexpr float Mid = Side / 2.f, Glass = 118;
    Painter paint(Side, Side);
    // The handle is drawn along +x from the centre and swung 45 degrees by the rotation. It comes
    // before the rim so that the rim covers its inner end: the handle starts at 126 from the
    // centre and the rim reaches 132.
    paint.Save().Translate({Mid, Mid}).Rotate(45);
    paint.Outlined(Path::RoundedRect({Glass + 8, -24, 104, 48}, 22), handle, 7, Ink)
        .Outlined(Path::RoundedRect({Glass - 4, -18, 30, 36}, 8), band, 6, Ink);
    // These gems use the rotated axes and so must be drawn before Restore. The rim's gems further
    // down use the picture's own axes, at the top and left of the rim.
    if (gems) paint.Circle({Glass + 92, 0}, 11, Pink).Circle({Glass + 62, 0}, 9, Sky);
    paint.Restore();
    paint.Outlined(Path::Circle({Mid, Mid}, Glass + 14), rim, 8, Ink)
        .Fill(Path::Circle({Mid, Mid}, Glass - 6),
              Paint::Radial({Mid - 30, Mid - 30}, Glass * 1.3f, Colors::White.WithAlpha(0.3f), Sky.WithAlpha(0.05f)))
        .Stroke(Path::Circle({Mid, Mid}, Glass - 6), 5, Ink.WithAlpha(0.5f))
        .Fill(Path::Ellipse({Mid - 52, Mid - 58}, {26, 14}), Colors::White.WithAlpha(0.7f));
    if (gems) paint.Circle({Mid, Mid - Glass - 14}, 13, Red).Circle({Mid - Glass - 14, Mid}, 11, Sky);
    return paint.ToSprite();
}

SpritePtr ClassicMagnifier() {
    // Painting happens once, on the first call, and every later call shares the sprite.
    static const SpritePtr sprite = MagnifierPicture(Slate, Wood, Gold, false);
    return sprite;
}

SpritePtr GoldenMagnifier() {
    static const SpritePtr sprite = MagnifierPicture(Gold, Violet, Gold, true);
    return sprite;
}

/// Draws the lens where the magnifier's ray meets the room, and tilts it with the magnifier.
class LensFollower : public Component {
public:
    Ref<Camera> camera;
    Ref<GameObject> magnifier;
    Ref<RectTransform> canvas, lens;

protected:
    // Finds how far the ray travels, turns that point into a screen position and moves the lens
    // there. The direction is normalised so that the hit distance can be multiplied straight back
    // onto it.
    void OnLateUpdate() override {
        const Vec3 from = magnifier->Position(), along = Math::Normalized(magnifier->Forward());
        if (const auto hit = Physics::Raycast({from, along}, 100)) {
            // The first hit is taken as it is, and later ones are eased so the lens doesn't jump
            // at the edge of an object. At 60 frames a second the factor is about 0.23, so going
            // from the wall at 4.9 to a piece at 3.2 gives about 4.5 after one frame.
            _distance = _distance < 0 ? hit->Distance : Math::Lerp(_distance, hit->Distance, Time::Delta() * 14);
        } else if (_distance < 0) {
            // Used only until something has been hit. After that, a ray that misses keeps the last
            // distance.
            _distance = 3;
        }
        const Vec3 screen = camera->WorldToScreenPoint(from + along * _distance);
        // If the point has no position on the canvas, the lens stays where it was.
        if (const auto local = canvas->ScreenToLocal({screen.x, screen.y})) lens->SetAnchoredPosition(*local);
        lens->Object().SetLocalEuler({0, 0, magnifier->LocalEuler().z});
    }

private:
    // Negative means no distance is known yet, which keeps the first frame from easing in from a
    // made-up value.
    float _distance = -1;
};

/// Says what a found piece is, under the prompt, for a while.
class Caption : public Component {
public:
    Ref<Image> card, edge;
    Ref<Text> emoji, line;

    // Fills in the card, pops it up and sets a timer to hide it. It can be called while an earlier
    // caption is still up, in which case the new text replaces the old.
    void Show(const Clue& clue) {
        emoji->SetText(clue.emoji + (clue.says == StateOfSuspicion::Cheater ? "😡" : "😇"));
        line->SetText(clue.line);
        edge->SetColor(clue.says == StateOfSuspicion::Cheater ? Red : Green);
        card->Object().SetActive(true).SetLocalScale(0.4f);
        // Clears the previous pop and hide timer first. Without this, a clue found 2 seconds after
        // another would lose its caption after 0.8 seconds, when the first timer ran out.
        Tween::CancelOn(card);
        Tween::Scale(card, Vec3(1), 0.3f).SetEase(Ease::OutBack);
        Tween::Delay(card, CaptionSeconds, [card = card] { card->Object().SetActive(false); });
    }
};

Caption& AddCaption(Canvas& canvas) {
    auto& edge = Plate(canvas, "Clue", {900, 220}, Green, 46).At(Anchors::Top, {0, -420});
    // Card and edge are the same plate: the face is 20 smaller each way, which leaves a 10-wide
    // border that takes the verdict colour. Hiding the plate hides everything on it.
    auto& card = edge;
    auto& face = Plate(edge, "Face", {880, 200}, White, 40);
    auto& emoji = Emoji(face, "Emoji", "", 76);
    emoji.At({-350, 0}).Sized({170, 120});
    auto& line = Paragraph(face, "Line", "", 46);
    line.At({85, 0}).Sized({660, 180});
    card.Object().SetActive(false);
    // The component lives on the canvas and not on the card, so it isn't switched off along with
    // the card.
    auto& caption = canvas.Object().Add<Caption>();
    caption.card = card;
    caption.edge = edge;
    caption.emoji = emoji;
    caption.line = line;
    return caption;
}

// The pieces' own acting: a slow breath while hidden, a shake while the ring fills, then a proud bob once found.
ClipPtr Breathe(float scale) {
    // Keys hold absolute scales, so the clue's own scale has to be multiplied in. A clue of scale
    // 1.6 swells to 1.728 and returns to 1.6, and the loop closes without a jump.
    return Clip(1.6f).Scale("Look", {{0, scale}, {0.8f, scale * 1.08f, Ease::InOutQuad}, {1.6f, scale}}).Share();
}

ClipPtr Inspect(float scale) {
    return Clip(rules::Mercek_Detector::FillSeconds)
        .Scale("Look", {{0, scale}, {0.3f, scale * 1.2f, Ease::OutBack}, {1.1f, scale * 1.35f}})
        .Rotation("Look", {{0, {0, 0, 0}},
                           {0.2f, {0, 0, 8}},
                           {0.4f, {0, 0, -8}},
                           {0.6f, {0, 0, 10}},
                           {0.8f, {0, 0, -10}},
                           {1.1f, {0, 0, 0}}})
        .Share();
}

// Starts at 1.35 times the clue's scale, where Inspect ends, so the piece carries on from the size
// it had reached. A clue of scale 1.6 goes from 2.16 to a peak of 2.56.
ClipPtr Proud(float scale) {
    return Clip(2)
        .Scale("Look", {{0, scale * 1.35f}, {0.25f, scale * 1.6f, Ease::OutBack}, {1, scale * 1.4f}, {2, scale * 1.4f}})
        .Offset("Look", {{0, {0, 0, 0}},
                         {0.5f, {0, 0.08f, 0}, Ease::OutQuad},
                         {1.25f, {0, 0.03f, 0}, Ease::InOutQuad},
                         {2, {0, 0.08f, 0}, Ease::InOutQuad}})
        .Share();
}

// Builds a piece as a parent with the collider, layer and animator, and a child with the mesh. The
// clips address that child by the name "Look", so renaming it breaks them. Because scale and turn
// go on the child, the collider keeps its size while the mesh swells and shakes.
Ref<rules::SuspiciousPartner_Object> AddPiece(GameObject& parent, const Clue& clue, Ref<Caption> caption) {
    GameObject& piece = parent.Child(clue.name, clue.at);
    const Prop look = Prop(piece, "Look", clue.mesh).Turned(clue.turned).Scaled(clue.scale);
    piece.SetLayer(rules::Mercek_Detector::EvidenceLayer);
    look.Object().SetLayer(Layers::Default);

    // Generous, and in front of any wall the piece hangs on, so that the ray meets it first.
    const bool onWall = clue.mesh && clue.at.y > 1;
    auto& box = piece.Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.3f));
    box.Center = onWall ? Vec3(0, 0, -0.15f) : Vec3(0, 0.2f, -0.15f);

    auto& relay = piece.Add<Relay>();
    auto& sparkles = Sparkles(piece, {0, 0.2f, 0});
    // A faint twinkle gives away that something lies there, not what it is.
    GameObject& glint = Continuous(Sparkles(piece, {0, 0.15f, -0.1f}, White), 1.5f).Object();
    glint.SetLocalScale(0.5f);
    auto& animator = piece.Add<Animator>();
    const float scale = clue.scale;
    // Idle goes to Loading and back on Cancel, and Collect leads through Found to Proud. The relay
    // fires 0.01 seconds before the Loading clip ends, which keeps the event inside the clip. The
    // Found callback copies the clue because it runs long after this function has returned.
    animator.Loop("Idle", Breathe(scale))
        .State("Loading", Inspect(scale),
               {Cue(rules::Mercek_Detector::FillSeconds - 0.01f, relay, &Relay::OnAnimEventNonParam)})
        .State("Found", Clip(0.05f).Share(),
               {Cue(0, Action(&piece,
                              [&box, &sparkles, &glint, caption, clue] {
                                  // Once found, the ray passes it by, so it never fills the ring again.
                                  box.SetEnabled(false);
                                  glint.SetActive(false);
                                  sparkles.Play();
                                  if (caption) caption->Show(clue);
                              }))})
        .Then("Proud")
        .Loop("Proud", Proud(scale))
        // Found beats a cancel that comes in the same frame, as when the finger lifts just as the piece counts.
        .WhenTrigger("", "Collect", "Found")
        .WhenTrigger("Idle", "Loading", "Loading")
        .WhenTrigger("Loading", "Cancel", "Idle");

    // The relay given here is the same one the Loading cue fires, which is how the end of the fill
    // reaches the evidence object.
    auto& evidence = piece.Add<rules::SuspiciousPartner_Object>();
    evidence._objectIs = clue.says;
    evidence._animator = animator;
    evidence._animEvent = relay;
    return evidence;
}

/// What the ray stops on besides evidence: the shell of the room and its big furniture.
void AddSolids(GameObject& parent, const Case& room, float backWall) {
    GameObject& solids = parent.Child("Solids");
    const auto solid = [&](const char* name, Vec3 at, Vec3 size) { solids.Child(name, at).Add<BoxCollider>(size); };
    solid("Floor", {0, -0.05f, 1}, {8, 0.1f, 8});
    // The centre is pushed back by half the thickness, so the front face lies exactly at backWall:
    // for the bedroom the centre is 3.05 and the face 3.
    solid("Back wall", {0, 2, backWall + 0.05f}, {8, 4, 0.1f});
    solid("Left wall", {-3.55f, 2, 1}, {0.1f, 4, 8});
    solid("Right wall", {3.55f, 2, 1}, {0.1f, 4, 8});
    solid("Ceiling", {0, 4.05f, 1}, {8, 0.1f, 8});
    for (const auto& [at, size] : room.furniture) solid("Furniture", at, size);
}

/// Stands in the room and reacts to the verdict.
Ref<Animator> AddPartner(GameObject& parent, const Case& room) {
    Person partner = Person(parent, room.partner, room.partnerName).At(room.partnerAt).Turned(room.partnerTurned);
    // Sitting is tested first, so a seated cheater just sits and shows no nerves during the
    // search. Only a standing one plays Nervous.
    if (room.partnerSits) {
        partner.Doing(clips::Sit());
    } else {
        partner.Doing(room.verdict == StateOfSuspicion::Cheater ? clips::Nervous() : clips::Idle());
    }
    return partner.Animator().LoopOn("Innocent", clips::Laugh()).LoopOn("Cheater", clips::Panic());
}

Ref<Animator> AddLady(GameObject& parent, const Case& room) {
    const Person lady =
        Person(parent, room.lady, "Searcher").At(room.ladyAt).Turned(room.ladyTurned).Doing(clips::Think());
    return lady.Animator().LoopOn("Innocent", clips::Swoon()).LoopOn("Cheater", clips::Fume());
}

/// The two people of a room, whom the game's verdict reaches through the stand-ins below.
struct LevelCast : Component {
    Ref<Animator> partner, lady;
};

/// Stands in for one of the two people of whichever room is on, and passes the verdict on to them.
Animator& AddStandIn(GameObject& parent, const char* name, Ref<rules::SuspiciousPartner_Gameplay> gameplay,
                     Ref<Animator> LevelCast::*who) {
    auto& animator = parent.Child(name).Add<Animator>();
    const auto pass = [gameplay, who](const char* trigger) {
        return Cue(0, Action(gameplay.Get(), [gameplay, who, trigger] {
                       const auto& level = gameplay->_currentLevel;
                       if (!level) return;
                       if (const auto* cast = level->Object().Get<LevelCast>(); cast && cast->*who)
                           (cast->*who)->SetTrigger(trigger);
                   }));
    };
    animator.State("Waiting")
        .On("Innocent", Clip(0.1f).Share(), {pass("Innocent")})
        .On("Cheater", Clip(0.1f).Share(), {pass("Cheater")});
    return animator;
}

Animator& AddVerdict(Canvas& canvas, GameObject& room) {
    auto& banner = RectTransform::Create(canvas, "Verdict").At({0, 200});
    Label(banner, "Innocent", "INNOCENT! 😇", 120, Green).Hidden();
    Label(banner, "Cheater", "CHEATER! 😡", 130, Red).Hidden();
    Label(banner, "Innocent note", "He was planning a surprise!", 56).At({0, -120}).Hidden();
    Label(banner, "Cheater note", "Pack your bags!", 60).At({0, -120}).Hidden();
    // Both labels are switched off at time 0, the headline appears at 0.3 seconds and the note at
    // 0.8. Each scale track starts at 0 at the moment its label turns on, so the label never
    // flashes up at full size.
    const auto pop = [](const char* name, const char* note) {
        return Clip(2.4f)
            .Active(name, {{0, false}, {0.3f, true}})
            .Scale(name, {{0.3f, 0.f}, {0.6f, 1.f, Ease::OutBack}, {2.4f, 1.f}})
            .Active(note, {{0, false}, {0.8f, true}})
            .Scale(note, {{0.8f, 0.f}, {1.1f, 1.f, Ease::OutBack}, {2.4f, 1.f}})
            .Share();
    };
    // The particles belong to the room and not the canvas, and are cued at 0.3 seconds to burst as
    // the headline appears.
    auto& confetti = Confetti(room, {0.1f, 1.6f, 1.6f});
    auto& stars = Stars(room, {0.3f, 1.4f, 1.6f});
    return banner.Object()
        .Add<Animator>()
        .State("Quiet")
        .On("OutroInnocent", pop("Innocent", "Innocent note"), {Cue(0.3f, confetti, &ParticleSystem::Play)})
        .On("OutroCheater", pop("Cheater", "Cheater note"), {Cue(0.3f, stars, &ParticleSystem::Play)});
}

/// The strip of evidence boxes above the banner.
Ref<UIObjectsHandler> AddBoxes(Canvas& canvas, int count) {
    auto& strip = RectTransform::Create(canvas, "Evidence").At(Anchors::Bottom, {0, 255});
    auto& handler = strip.Object().Add<UIObjectsHandler>();
    constexpr float Gap = 190;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the strip: four boxes land at -285, -95, 95 and 285, with 30 between
        // neighbouring cards. The division must stay in floating point, since whole-number
        // division would turn 1.5 into 1 and shift the row.
        auto& card = Card(strip, "Box " + std::to_string(i), {160, 160}).At({(i - (count - 1) / 2.f) * Gap, 0});
        Label(card, "Unknown", "?", 84, Slate);
        auto& box = card.Object().Add<UIBoxBehaviour>();
        // Both faces start hidden, leaving only the question mark to be seen.
        box._angel = Emoji(card, "Angel", "😇", 64).Object().SetActive(false);
        box._angry = Emoji(card, "Angry", "😡", 64).Object().SetActive(false);
        handler._uiBoxes.push_back(box);
    }
    return handler;
}

Template<rules::SuspiciousPartner_Level> Level(Case (*script)(), Ref<Caption> caption) {
    // The case is read once, here, and the builder below keeps its own copy, so it can run after
    // this function has ended.
    const Case room = script();
    return {room.name, [=](GameObject& root) -> rules::SuspiciousPartner_Level& {
                room.room(root, room.mood);
                AddSolids(root, room, room.backWall);
                auto& level = root.Add<rules::SuspiciousPartner_Level>();
                level._suspectIs = room.verdict;
                // Evidence keeps the order in which the case lists its clues.
                for (const Clue& clue : room.clues) level._evidenceList.push_back(AddPiece(root, clue, caption));
                auto& cast = root.Add<LevelCast>();
                cast.partner = AddPartner(root, room);
                cast.lady = AddLady(root, room);
                return level;
            }};
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::SuspiciousPartner_MiniGame>();
    game._gameType = MiniGameTypes::SuspiciousPartner;
    game._endGameScore = 100;

    const Stage stage(root, {.from = CameraAt, .at = LookAt, .fieldOfView = 50});
    game._miniGameCamera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 10;
    auto& cameraController = stage.camera.Object().Add<SuspiciousPartner_CameraController>();
    cameraController.LeftBorderCamX = -3;
    cameraController.RightBorderCamX = 3;
    // Pitch is limited to 3 either side of the camera's starting angle, so a new camera height or
    // target needs no change here.
    const float pitch = cameraController._initialEulerOfCam.x;
    cameraController.LeftBorderCamY = pitch - 3;
    cameraController.RightBorderCamY = pitch + 3;

    Canvas& canvas = GameCanvas(root);
    game._miniGameCanvas = canvas;
    auto& touch = Image::TouchArea(canvas, "Touch").Stretched();
    auto& joystick = touch.Object().Add<JoystickRatio_InputManager>();

    auto& gameplay = root.Add<rules::SuspiciousPartner_Gameplay>();
    game._gameplay = gameplay;

    // The magnifier, its ring and the two looks of it, of which the store picks one.
    GameObject& magnifier =
        root.Child("Magnifier", {(LeftClamp + RightClamp) / 2, (DownClamp + UpClamp) / 2, MagnifierZ});
    // The magnifier starts midway between its clamps, at x 0.1 and y 1.4.
    auto& movement = magnifier.Add<rules::Mercek_Movement>();
    movement._input = joystick;
    movement._camController = cameraController;
    movement._leftClamp = LeftClamp;
    movement._rightClamp = RightClamp;
    movement._downClamp = DownClamp;
    movement._upClamp = UpClamp;
    auto& detector = magnifier.Add<rules::Mercek_Detector>();
    detector._movement = movement;
    gameplay._mercek = detector;

    auto& lens = RectTransform::Create(canvas, "Lens");
    lens.Sized(Vec2(MagnifierSize));
    // Both looks and the ring ignore touches, so a drag that starts on the lens still reaches the
    // touch area behind it.
    auto& classic = Image::Create(lens, "Classic magnifier", ClassicMagnifier()).Stretched().Untouchable();
    auto& golden = Image::Create(lens, "Golden magnifier", GoldenMagnifier()).Stretched().Untouchable();
    golden.Object().SetActive(false);
    // At 290 across, the ring sits just outside the 264-wide rim. It starts empty, and the
    // detector is given it to fill.
    auto& ring = Image::Create(lens, "Ring", sprites::Ring(), Orange)
                     .Sized(Vec2(LensDiameter + 40))
                     .Untouchable()
                     .Filled(Image::FillMethod::Clockwise, 0);
    detector._filledTarget = ring;
    auto& follower = lens.Object().Add<LensFollower>();
    follower.camera = stage.camera;
    follower.magnifier = magnifier;
    follower.canvas = canvas.Object().Get<RectTransform>();
    follower.lens = lens;

    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    // The classic look comes first and the golden one second, and only the classic starts out
    // active.
    game.RewardedGameObjectsHideable.Object = {classic.Object(), golden.Object()};
    // Reuses the picture already painted for the golden magnifier under a name of its own, so
    // nothing is painted twice.
    static const SpritePtr prize = Sprite::Create(GoldenMagnifier()->Picture, {}, "Golden magnifier");
    game.RewardedObjectSpritesHideable.Object = {prize};
    game.ObjectPrizeForSashimiWithMoney = 500;

    Prompt(canvas, "Hold and drag the magnifier onto clues 🔍");
    Caption& caption = AddCaption(canvas);
    // The count is fixed and must equal the number of clues in each case.
    gameplay._uiObjectsHandler = AddBoxes(canvas, 4);
    gameplay._animator = AddVerdict(canvas, root);
    gameplay._charAnimator = AddStandIn(root, "Partner stand-in", gameplay, &LevelCast::partner);
    gameplay._ladyAnimator = AddStandIn(root, "Searcher stand-in", gameplay, &LevelCast::lady);

    // Each room is built in full and then switched off, so at the start neither is showing. The
    // list order is bedroom first, then living room.
    for (Case (*script)() : {SleepyBedroom, ShadyLivingRoom}) {
        auto& level = Level(script, caption).Instantiate(root);
        level.Object().SetActive(false);
        gameplay._levels.push_back(level);
    }
    return game;
}

}  // namespace

Template<MiniGameManager> SuspiciousPartner() {
    return {"SuspiciousPartner", Assemble};
}

}  // namespace content
