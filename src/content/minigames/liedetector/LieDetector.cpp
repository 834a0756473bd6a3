/*
 * Builds the interrogation scene under one root object and connects it to the rules components
 * that run the questioning. Assemble works in an order its parts depend on: the verdict, the
 * answer bubble and the interrogation come before the buttons and suspects that hold references to
 * them. In play, control goes out through the two decision buttons, which call Decide with the
 * player's choice. It comes back through the suspects' animators: their EndCheering and EndCrying
 * states carry a cue that calls Verdict::Show, which sets off the partner, the headline, the
 * closing line and the stars.
 */
#include "content/minigames/liedetector/LieDetector.h"

#include "content/kit/Kit.h"
#include "content/minigames/liedetector/Suspects.h"
#include "engine/motion/Tween.h"
#include "engine/render/Painter.h"
#include "minigames/liedetector/LieDetectorMinigameManager.h"

namespace content {
namespace {

using namespace liedetector;
using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::LieDetector_Minigame::LieDetector_Scripts;

// Both suspects are placed here, so at most one should be switched on at a time. The stars burst
// above the same point.
constexpr Vec3 SuspectSpot{-0.3f, 0, 0.35f};
constexpr Color Lime = Color::Hex(0xb5e655);

/// The partner who asks the questions, and the verdict that ends them.
struct Verdict : Component {
    Ref<Animator> partner;
    Ref<Text> headline, speech;
    Ref<GameObject> banner, bubble;
    Ref<ParticleSystem> stars;

    // Needs every reference above to be set. The trigger names must match the partner's LoopOn
    // states in Assemble, and the line is the suspect's own gloat or sob.
    void Show(bool fooled, std::string line) {
        partner->SetTrigger(fooled ? "Fooled" : "Busted");
        headline->SetText(fooled ? "He fooled you! 🙈" : "BUSTED! 🚨");
        headline->SetColor(fooled ? Red : Green);
        // The scale goes to zero before the tween starts, so the banner grows from nothing;
        // OutBack carries it a little past full size before it settles.
        Tween::Scale(banner->SetActive(true).SetLocalScale(0), Vec3(1), 0.35f).SetEase(Ease::OutBack);
        speech->SetText(line);
        // Switching off first makes the second call a real change even if the bubble is already
        // up, so whatever it does on being enabled happens again.
        bubble->SetActive(false).SetActive(true);
        if (!fooled) stars->Play();
    }
};

MeshPtr Polygraph() {
    // Heights are stacked by hand: the paper is 0.012 thick around 0.225, so its top is at 0.231,
    // just where the 0.004 thick traces around 0.233 begin. Move one and the others must follow.
    return MeshBuilder()
        .Box({{0, 0.11f, 0}}, {0.62f, 0.22f, 0.38f}, Cream, 0.04f)
        .Box({{0, 0.225f, 0.03f}}, {0.5f, 0.012f, 0.24f}, White, 0.004f)
        .Box({{-0.1f, 0.233f, 0}}, {0.2f, 0.004f, 0.012f}, Red)
        .Box({{0.06f, 0.233f, 0.06f}}, {0.26f, 0.004f, 0.012f}, Blue)
        .Box({{-0.02f, 0.233f, -0.05f}}, {0.3f, 0.004f, 0.012f}, Violet)
        .Box({{0, 0.12f, -0.192f}}, {0.5f, 0.12f, 0.01f}, Ink, 0.02f)
        .Sphere({{-0.2f, 0.12f, -0.2f}}, 0.025f, Red)
        .Sphere({{-0.12f, 0.12f, -0.2f}}, 0.025f, Green)
        .Sphere({{0.2f, 0.12f, -0.2f}}, 0.025f, Gold)
        .Cylinder({{0.24f, 0.32f, 0.12f}}, 0.012f, 0.22f, Ink)
        .Sphere({{0.24f, 0.43f, 0.12f}}, 0.03f, Red)
        .Build();
}

void Furnish(GameObject& root) {
    Office(root, Mood::Sky);
    // Static, so the meshes are built on the first call and shared by later ones.
    static const MeshPtr table = props::Table({1.9f, 0.8f}, Wood), machine = Polygraph(), lamp = props::TableLamp(Pink);
    Prop(root, "Table", table).At({0, 0, -0.55f});
    Prop(root, "Polygraph", machine).At({0.35f, props::TableHeight, -0.6f}).Turned(-10);
    Prop(root, "Lamp", lamp).At({-0.7f, props::TableHeight, -0.5f});
}

rules::Victim& AddSuspect(GameObject& root, const Suspect& script, Verdict& verdict, Text& answer, GameObject& bubble) {
    GameObject& spot = root.Child(script.name, SuspectSpot).SetActive(false);
    const Person man = Person(spot, script.look).Turned(-12).Doing(clips::Nervous());
    // The line is copied into the cue because the script is a temporary that ends with the
    // AddSuspect call. The verdict is held by reference and must outlive the animator.
    const auto ends = [&](bool fooled, std::string line) {
        return Cue(0.1f, [&verdict, fooled, line] { verdict.Show(fooled, line); });
    };
    // The verdict cue hangs on a brief one-shot state ahead of each loop, so it does not come
    // round again whenever the dance or the crying repeats.
    man.Animator()
        .On("Relax", clips::Shrug())
        .Then("Idle")
        .On("Shake", clips::Gasp())
        .Then("Idle")
        .On("EndCheering", Clip(0.02f).Share(), {ends(true, script.gloat)})
        .Then("Cheering")
        .Loop("Cheering", clips::Dance())
        .On("EndCrying", Clip(0.02f).Share(), {ends(false, script.sob)})
        .Then("Crying")
        .Loop("Crying", clips::Cry());

    auto& victim = spot.Add<rules::Victim>();
    victim._animator = man.Animator();
    victim._answer = answer;
    victim._bubble = bubble;
    // Order matters: an answer shares its index with an entry of Readings, which Assemble copies
    // into LieMeters.
    victim._answers.assign(script.answers.begin(), script.answers.end());
    return victim;
}

/// Green for the truth on the left, red for lies on the right, as the needle leans.
SpritePtr DialFace() {
    const Vec2 centre{300, 300};
    Painter paint(600, 320);
    // Each number is the angle where a band ends; it starts where the last one ended. From 180,
    // green runs to 228, lime to 256, and red closes the half circle at 360. Since y grows
    // downwards here, these angles pass over the top from left to right.
    const std::pair<float, Color> bands[] = {{228, Green}, {256, Lime}, {284, Gold}, {318, Orange}, {360, Red}};
    float from = 180;
    for (const auto& [to, color] : bands) {
        paint.Fill(Path::Sector(centre, 280, from, to), color);
        from = to;
    }
    // Painted last, the white disc covers the inner parts of the bands and leaves a ring from
    // radius 170 to 280. Its lower half falls mostly outside the 320 high picture.
    paint.Stroke(Path::Sector(centre, 280, 180, 360), 10, Ink).Fill(Path::Circle(centre, 170), White);
    return paint.ToSprite();
}

rules::MeterBehaviour& AddMeter(GameObject& root, Canvas& canvas) {
    static const SpritePtr face = DialFace();
    Image& card = Card(canvas, "Meter", {640, 400}).At(Anchors::Bottom, {0, 560});
    Image::Create(card, "Dial", face).Sized({560, 299}).At({0, 45});
    Emoji(card, "Truth", "😇", 64).At({-215, -150});
    Emoji(card, "Lie", "🤥", 64).At({215, -150});
    Label(card, "Name", "LIE-O-METER", 40, Violet).At({0, -163});
    // Sits near the centre of the dial's arc. The needle and hub are its children, so the rules
    // need just this one object to swing both.
    auto& pivot = RectTransform::Create(card, "Needle pivot").At({0, -95});
    Plate(pivot, "Needle", {18, 240}, Ink, 9).At({0, 110});
    Disc(pivot, "Hub", 56, Pink);

    auto& meter = root.Add<rules::MeterBehaviour>();
    meter._meterPivot = pivot.Object();
    return meter;
}

RectTransform& AddDecisionBar(Canvas& canvas) {
    auto& bar = RectTransform::Create(canvas, "Decision bar").At(Anchors::Top, {0, -650}).Sized({720, 56});
    // Two halves of 360 centred at -180 and 180 meet at zero, under the middle mark. The returned
    // point is the one part the rules receive.
    Pill(bar, "Caught side", {360, 44}, Green).At({-180, 0});
    Pill(bar, "Fooled side", {360, 44}, Red).At({180, 0});
    Plate(bar, "Middle", {8, 70}, White, 4);
    Label(bar, "Caught", "🚨 Busted", 44).At({-250, 62});
    Label(bar, "Fooled", "Fooled 🙈", 44).At({250, 62});
    auto& point = RectTransform::Create(bar, "Point");
    Disc(point, "Rim", 92, Ink);
    Disc(point, "Face", 78, White);
    Emoji(point, "Suspect", "🤔", 58);
    return point;
}

Button& AddDecision(Canvas& canvas, rules::InterrogationBehaviour& interrogation, bool believe) {
    Button& button =
        believe ? FatButton(canvas, "Believe", "👍 Believe", Green) : FatButton(canvas, "Liar", "🤥 Liar!", Red);
    button.At(Anchors::Bottom, {believe ? -245.f : 245.f, 250}).OnClick(&interrogation, [&interrogation, believe] {
        interrogation.Decide(believe);
    });
    // Starts hidden and dead to touches; the rules get the button through _decisionButtons and
    // have to bring it in.
    button.SetInteractable(false);
    button.Object().SetLocalScale(0);
    return button;
}

SpritePtr GymBroPortrait() {
    Painter paint(400, 400);
    paint.Outlined(Path::Ellipse({200, 335}, {135, 75}), Orange, 8, Ink);
    for (int spike = 0; spike < 7; ++spike) {
        const float x = 110 + 30 * spike;
        // Tips alternate between 48 and 62, and the spikes, 52 wide but 30 apart, overlap. The
        // head and headband are painted afterwards to cover their feet.
        paint.Outlined(Path::Polygon({{x - 26, 150}, {x, 48 + 14 * float(spike % 2)}, {x + 26, 150}}), Gold, 7, Ink);
    }
    paint.Outlined(Path::Circle({200, 210}, 95), skin::Tan, 8, Ink)
        .Outlined(Path::RoundedRect({104, 132, 192, 34}, 14), Red, 6, Ink)
        .Fill(Path::Sector({200, 245}, 34, 0, 180), Ink)
        .RoundedRect({178, 245, 44, 12}, 4, White);
    for (const float side : {-1.f, 1.f}) {
        paint.Ellipse({200 + side * 38, 205}, {13, 16}, Ink)
            .Circle({204 + side * 38, 199}, 5, White)
            .Line({200 + side * 22, 180}, {200 + side * 56, 172}, 8, Ink);
    }
    return Sprite::Create(paint.ToSprite()->Picture, {}, "Gym bro");
}

MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::LieDetectorMinigameManager>();
    game._gameType = MiniGameTypes::LieDetector;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    static const SpritePtr portrait = GymBroPortrait();
    game._hasRewardedObjects = game.RewardedObjectsShowIs2D = true;
    game.RewardedObjectSpritesHideable.Object = {portrait};
    game.ObjectPrizeForSashimiWithMoney = 500;

    const Stage stage(root);
    game._camera = stage.camera;
    game._customSun = stage.sun;
    Furnish(root);

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Prompt(canvas, "Truth or lie? Watch the needle!");

    auto& verdict = root.Add<Verdict>();
    verdict.partner = Person(root, cast::Tina, "Partner")
                          .At({0.85f, 0, 0.2f})
                          .Turned(38)
                          .Doing(clips::Think())
                          .Animator()
                          .LoopOn("Busted", clips::Fume())
                          .LoopOn("Fooled", clips::Swoon());
    verdict.stars = Stars(root, SuspectSpot + Vec3(0, 1.9f, 0));
    auto& banner = RectTransform::Create(canvas, "Verdict").At(Anchors::Top, {0, -850});
    verdict.headline = Label(banner, "Headline", "", 96);
    verdict.banner = banner.Object();
    banner.Hidden();
    const Bubble end = SpeechBubble(canvas, "End speech", "", {820, 150}, -120);
    end.body.At(Anchors::Top, {0, -420}).Hidden();
    verdict.speech = end.text;
    verdict.bubble = end.body.Object();

    // The rules pop the bubble to a scale of (-1, -1): turned half round, it then reads the right way up.
    auto& holder = RectTransform::Create(canvas, "Answer").At(Anchors::Top, {0, -420}).Sized({900, 190});
    holder.Object().SetLocalScale(0);
    const Bubble answer = SpeechBubble(holder, "Bubble", "", {900, 190}, 120);
    // The half turn takes a point (x, y) to (-x, -y), and the holder's negative scale takes it
    // back to (x, y).
    answer.body.Tilted(180);

    auto& interrogation = root.Add<rules::InterrogationBehaviour>();
    game._interrogationBehaviour = interrogation;
    interrogation.MeterBehaviour = AddMeter(root, canvas);
    interrogation.LieMeters.assign(Readings.begin(), Readings.end());
    interrogation._decisionBar._point = AddDecisionBar(canvas);
    interrogation._decisionButtons._believe = AddDecision(canvas, interrogation, true);
    interrogation._decisionButtons._dontBelieve = AddDecision(canvas, interrogation, false);

    // Added last, as their cues and fields refer to the verdict and to the one answer bubble they
    // share. The husband comes first in _victims, the gym bro second.
    for (Suspect (*script)() : {Husband, GymBro})
        game._victims.push_back(AddSuspect(root, script(), verdict, answer.text, holder.Object()));
    return game;
}

}  // namespace

Template<MiniGameManager> LieDetector() {
    return {"LieDetector", Assemble};
}

}  // namespace content
