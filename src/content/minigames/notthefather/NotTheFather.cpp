/*
 * Builds the DNA-test game as one scene. Assemble makes what all levels share first: the camera,
 * the clipboard with its scratch-off cover, the canvas and the Show that handles speech and
 * banners. It hooks these into the controller and then hands over three level templates. Building
 * a level places the couple and the baby and makes the photos and strips. From then on the people
 * act through animator triggers, whose cues call back into the shared Show.
 */
#include "content/minigames/notthefather/NotTheFather.h"

#include <map>

#include "content/kit/Kit.h"
#include "content/kit/Portraits.h"
#include "content/minigames/notthefather/Episodes.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "minigames/notthefather/NotTheFatherMiniGameManager.h"

namespace content {
namespace {

using namespace notthefather;
using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::NotTheFather_Minigame::NotTheFather_Scripts;

// The clipboard is held in front of the camera, in its space, between the prompt and the verdict buttons.
constexpr float BoardDistance = 0.6f;
// Both places are 0.6 ahead of the camera and differ in height alone, by 0.354, so the board keeps
// its apparent size between them.
const Vec3 BoardIn{0, -0.066f, BoardDistance}, BoardOut{0, -0.42f, BoardDistance};
const Vec2 BoardSize{0.282f, 0.2f}, PhotoSize{0.056f}, StripSize{0.168f, 0.036f}, CoverSize{0.186f, 0.128f};
constexpr float DadRow = 0.024f, BabyRow = -0.05f, PhotoX = -0.097f, StripX = 0.037f;
// Halfway between the two rows, at y -0.013. Its z of -0.004 is nearer the camera than the strips
// at -0.002, which keeps the cover in front of them.
const Vec3 CoverAt{StripX, (DadRow + BabyRow) / 2, -0.004f};
constexpr Color Walnut = Color::Hex(0xc98648);

const Shot Wide{.from = {0, 2.5f, -6.6f}, .at = {0, 1.2f, 0}, .fieldOfView = 48};
// The close view is kept as a place and a point to look at; Assemble turns the pair into a
// rotation.
const Vec3 CloseFrom{0, 1.45f, -3.55f}, CloseAt{0, 0.9f, 0.35f};

/// The speech bubble and the verdict banner, which every level's people use.
struct Show : Component {
    // The text is changed through `speech`, while `bubble` is the whole balloon that is switched
    // on and off.
    Ref<Text> speech;
    Ref<GameObject> bubble;
    Ref<Text> right, wrong;
    Ref<ParticleSystem> confetti;

    // Shows a line after the delay. The callback holds its own copy of the line, so the caller's
    // string may be gone by the time it runs. There is one bubble for everybody, so a later line
    // replaces an earlier one.
    void Say(std::string line, float delay) {
        Tween::Delay(this, delay, [this, line] {
            speech->SetText(line);
            // Switching off first makes the bubble's enable hooks run again even when it is still
            // showing the previous line.
            bubble->SetActive(false).SetActive(true);
        });
    }
    // Shows one of the two banners, which share a place on the canvas. The scale drops to 0 as the
    // banner is switched on, so it grows from nothing to full size, with a slight overshoot from
    // OutBack. Confetti goes with a right verdict alone.
    void Verdict(bool isRight) {
        Text& banner = isRight ? *right : *wrong;
        banner.Object().SetActive(true).SetLocalScale(0);
        Tween::Scale(banner, Vec3(1), 0.35f).SetEase(Ease::OutBack);
        if (isRight) confetti->Play();
    }
};

/// Says what to do while its object is on; once it goes, the reactions have the stage.
struct PromptSwap : Component {
    // Both fields must be filled in before the object is first enabled, because OnEnable uses the
    // prompt unchecked. Assemble adds this component to objects that are still inactive, which
    // leaves time for that.
    Ref<Text> prompt;
    std::string text;

    void OnEnable() override { prompt->SetText(text); }
    // Hides the prompt altogether instead of restoring its earlier text. The test covers a label
    // that is already gone when the object is disabled, as can happen while the scene is taken
    // down.
    void OnDisable() override {
        if (prompt) prompt->Object().SetActive(false);
    }
};

// Draws one strip with a band for each entry. A position from 0 to 1 maps onto the centre line
// from x 24 to 488, so 0.5 lands at 24 + 232 = 256, the middle. An empty list gives a bare strip.
SpritePtr DnaStrip(const std::vector<float>& bands, Color ink) {
    Painter paint(512, 112);
    paint.RoundedRect({0, 0, 512, 112}, 28, Cream).Stroke(Path::RoundedRect({3, 3, 506, 106}, 26), 6, Lilac);
    paint.Line({24, 56}, {488, 56}, 6, Lilac);
    for (size_t i = 0; i < bands.size(); ++i) {
        // Width goes by index: bands 0, 3 and 6 are 22 wide and the others 14. Both strips follow
        // this rule, so equal lists give equal patterns and differ in ink alone.
        const float x = 24 + bands[i] * 464, width = i % 3 == 0 ? 22.f : 14.f;
        paint.RoundedRect({x - width / 2, 14, width, 84}, width / 2, ink);
    }
    return paint.ToSprite();
}

// Paints the layer that gets rubbed off. The 320 by 220 canvas has nearly the proportions of
// CoverSize (1.455 against 1.453), so the stars are not visibly stretched.
TexturePtr ScratchCover() {
    Painter paint(320, 220);
    paint.RoundedRect({0, 0, 320, 220}, 26, Paint::Linear({0, 0}, {320, 220}, Color::Hex(0xd9d4ea), Slate))
        .Save()
        .Clip(Path::RoundedRect({0, 0, 320, 220}, 26));
    // Each stripe climbs 220 while moving 220 to the right, a 45 degree slant. Starting at x -160
    // lets stripes from beyond the left edge cross the upper left part; the clip trims whatever
    // passes the rounded outline.
    for (int i = -4; i < 12; ++i) {
        paint.Line({float(i) * 40, 220}, {float(i) * 40 + 220, 0}, 12, White.WithAlpha(0.28f));
    }
    // Ends the clip before the stars and the border are drawn.
    paint.Restore();
    for (const Vec2 at : {Vec2{60, 60}, Vec2{160, 110}, Vec2{260, 60}, Vec2{110, 170}, Vec2{230, 170}}) {
        paint.Fill(Path::Star(at, 24, 10, 4), Gold).Fill(Path::Star(at, 10, 4, 4), White);
    }
    paint.Stroke(Path::RoundedRect({4, 4, 312, 212}, 22), 7, Shade(Slate, 0.3f));
    return paint.ToTexture();
}

// The white sheet spans z 0 to 0.001 and the wood starts right behind it. That puts the front of
// the page at z 0, which is why the title, photos and strips sit at -0.002, just clear of it.
MeshPtr BoardMesh() {
    return MeshBuilder()
        .Box({{0, 0, 0.005f}}, {BoardSize.x, BoardSize.y, 0.008f}, Walnut, 0.008f)
        .Box({{0, -0.006f, 0.0005f}}, {BoardSize.x - 0.016f, BoardSize.y - 0.026f, 0.001f}, White, 0.004f)
        .Box({{0, BoardSize.y / 2 - 0.002f, -0.002f}}, {0.07f, 0.026f, 0.01f}, Gold, 0.005f)
        .Box({{0, BoardSize.y / 2 + 0.006f, -0.002f}}, {0.03f, 0.016f, 0.012f}, Shade(Gold), 0.005f)
        .Build();
}

// The gold disc ends at y 0.0015 and the orange one reaches 0.0021, so the centre stands slightly
// proud instead of flickering in the same plane.
MeshPtr CoinMesh() {
    return MeshBuilder()
        .Detail(4)
        .Cylinder({{0, 0, 0}}, 0.012f, 0.003f, Gold)
        .Cylinder({{0, 0.0016f, 0}}, 0.008f, 0.001f, Orange)
        .Build();
}

// The parts of the clipboard that Assemble must pass on to the controller.
struct Board {
    Ref<GameObject> dadPhoto, babyPhoto, dadDna, babyDna, scratching, hint;
    Ref<ChannelCounter> counter;
};

// Fills the clipboard with its title, four empty holders for photos and strips, the cover and the
// scratching tools. The meshes and the cover picture are static, so they are made on the first
// call and used again by later ones.
Board AddBoard(GameObject& board, Camera& camera) {
    static const MeshPtr mesh = BoardMesh(), coin = CoinMesh();
    static const TexturePtr cover = ScratchCover();
    board.Add<MeshRenderer>(mesh).CastsShadow = false;
    TextLabel::Create(board, "Title", "🧬 DNA TEST RESULT", 0.0135f, Violet)
        .At({0, 0.07f, -0.002f})
        .Sized({0.25f, 0.02f})
        .Unwrapped()
        .BestFit();

    Board parts;
    parts.dadPhoto = board.Child("Dad photo", {PhotoX, DadRow, -0.002f});
    parts.babyPhoto = board.Child("Baby photo", {PhotoX, BabyRow, -0.002f});
    parts.dadDna = board.Child("Dad DNA", {StripX, DadRow, -0.002f});
    parts.babyDna = board.Child("Baby DNA", {StripX, BabyRow, -0.002f});

    GameObject& coverObject = board.Child("Cover", CoverAt);
    // The sprite, the counter and the painter all work on this one paintable texture. The sprite
    // must show `paintable.Texture()`, not `cover`, or the rubbing would not be seen.
    auto& paintable = coverObject.Add<PaintableTexture>(cover, CoverSize);
    coverObject.Add<SpriteRenderer>(Sprite::Create(paintable.Texture()), CoverSize);
    auto& counter = coverObject.Add<ChannelCounter>();
    counter.Target = paintable;
    parts.counter = counter;

    // A sibling of the cover, not its child or parent, so the cover can be seen while rubbing is
    // still switched off.
    GameObject& scratching = board.Child("Scratching", CoverAt).SetActive(false);
    // The touch area reaches 0.015 past the cover on every side, so a stroke can begin or end just
    // outside it and still clear the edge.
    scratching.Add<BoxCollider>(Vec3(CoverSize + Vec2(0.03f), 0.01f));
    GameObject& tool = scratching.Child("Coin", {0.06f, -0.03f, -0.01f});
    tool.Child("Face").SetLocalEuler({-70, 0, 25}).Add<MeshRenderer>(coin).CastsShadow = false;
    auto& painter = scratching.Add<PointerPainter>();
    painter.Target = paintable;
    painter.Camera = camera;
    painter.Tool = tool;
    painter.ToolLift = 0.008f;
    // Erase takes paint away instead of adding it, which is what uncovers the strips behind.
    painter.Brush = {.Mode = Brush::Blend::Erase, .Radius = 0.017f, .Hardness = 0.35f, .Strength = 0.85f};
    parts.scratching = scratching;

    // A finger that rubs to and fro until the first rub.
    GameObject& hint = scratching.Child("Hint", {-0.05f, -0.02f, -0.012f});
    hint.Add<SpriteRenderer>(sprites::Hand(), Vec2(0.05f));
    Tween::MoveLocal(hint, Axis::X, 0.05f, 0.7f).SetEase(Ease::InOutQuad).PingPong();
    parts.hint = hint;
    return parts;
}

/// The reactions of one of the couple. `righteous` is what the verdict says of them when it is right.
void Direct(Animator& animator, const Answers& answers, float speakDelay, Ref<Show> show, bool verdicts,
            const ClipPtr& unjustifiedGrief) {
    // Adds one verdict reaction. The trigger first enters a 0.02 second clip that carries the
    // cues, then moves on to a looping state named after it, such as "Righteous_Joy reaction".
    // With the cues in the loop itself, the line would be spoken again on every round.
    const auto react = [&](const char* trigger, const ClipPtr& clip, bool isRight) {
        // The chosen answer is copied into the cue. `answers` refers to an episode that is local
        // to the level's builder and gone by the time a verdict is given.
        std::vector<Cue> cues{Cue(
            0, [show, line = isRight ? answers.right : answers.wrong, speakDelay] { show->Say(line, speakDelay); })};
        // Both people react to the same verdict, so just one of them, the mother, is told to bring
        // up the banner and confetti.
        if (verdicts) cues.emplace_back(0, [show, isRight] { show->Verdict(isRight); });
        const std::string state = std::string(trigger) + " reaction";
        animator.On(trigger, Clip(0.02f).Share(), std::move(cues)).Then(state).Loop(state, clip);
    };
    // "Righteous" triggers speak the answer for a right verdict and "Unjustified" ones the answer
    // for a wrong one. The triggers are matched by text, so their spelling must stay as whoever
    // fires them has it.
    react("Righteous_Joy", clips::Cheer(), true);
    react("Righteous_Grief", clips::Cry(), true);
    react("Unjustified_Joy", clips::Dance(), false);
    react("Unjustified_Grief", unjustifiedGrief, false);
}

/// An episode's photos and strips, drawn once.
struct Pictures {
    SpritePtr dad, baby, dadDna, babyDna;
};

// Draws a level's pictures the first time its name is asked for and returns the stored ones
// afterwards. The name is the key, so two episodes under one name would share the first one's
// pictures. The returned reference stays valid as the map grows, since std::map does not move its
// entries.
const Pictures& PicturesOf(const std::string& level, const Episode& episode) {
    static std::map<std::string, Pictures> drawn;
    auto [at, isNew] = drawn.try_emplace(level);
    if (isNew) {
        at->second = {sprites::Portrait(episode.dad, Sky), sprites::BabyPortrait(episode.baby, Blush),
                      DnaStrip(episode.dadBands, Blue), DnaStrip(episode.babyBands, Pink)};
    }
    return at->second;
}

// Makes the template of one level. The script runs when the level is built, not here. The lambda
// copies the name, the function pointer and the reference to the Show, so it does not depend on
// this call's arguments staying alive.
Template<rules::NotTheFatherLevel> Level(std::string name, Episode (*script)(), Ref<Show> show) {
    return {name, [=](GameObject& root) -> rules::NotTheFatherLevel& {
                // Lives only while the level is being built, so cues that fire later need their
                // own copies of its strings.
                const Episode episode = script();
                const Pictures& pictures = PicturesOf(name, episode);
                auto& level = root.Add<rules::NotTheFatherLevel>();
                level._trueFather = episode.trueFather;

                const Person mom = Person(root, episode.mom, "Mom").At({-0.55f, 0, 0.35f}).Turned(-18);
                auto& momRules = mom.Object().Add<rules::Mom>();
                momRules._modelAnimator = mom.Animator();
                // The "Idle" trigger leads her into "Claim", where her line is spoken at once.
                mom.Animator()
                    .State("Claim", clips::Point(), {Cue(0, [show, claim = episode.claim] { show->Say(claim, 0); })})
                    .WhenTrigger("Idle", "Idle", "Claim");
                // She answers without delay, and hers is the call that brings up the banner.
                Direct(mom.Animator(), episode.momSays, 0, show, true, clips::Fume());
                level._mom = momRules;

                const Person dad = Person(root, episode.dad, "Dad").At({0.55f, 0, 0.35f}).Turned(18);
                dad.Doing(clips::Carry());
                GameObject& arms = root.Child("Arms");
                // The empty "Arms" object is handed to him to hold, and the rules get the same
                // object below as the place for a baby in his hands.
                dad.Holding(arms);
                auto& dadRules = dad.Object().Add<rules::Dad>();
                dadRules._modelAnimator = dad.Animator();
                dadRules._babyInHandParent = arms;
                dadRules._dadPhotoParent =
                    dad.Object().Child("Photo").Add<SpriteRenderer>(pictures.dad, PhotoSize).Object();
                // His denial waits 2 seconds after his cue. If both are triggered together, her
                // claim can be read before the shared bubble changes.
                dad.Animator()
                    .State("Deny", clips::Nervous(),
                           {Cue(0, [show, denial = episode.denial] { show->Say(denial, 2); })})
                    .WhenTrigger("Idle", "Idle", "Deny");
                // The 1.6 second delay leaves her answer in the bubble for a while before his
                // replaces it.
                Direct(dad.Animator(), episode.dadSays, 1.6f, show, false, clips::Panic());
                level._dad = dadRules;

                // The baby starts as a child of the level's root, beside the father, and not
                // inside "Arms".
                const kit::Baby baby = kit::Baby(root, episode.baby).Scaled(0.6f).At({0.4f, 0.9f, 0.1f});
                auto& babyRules = baby.Object().Add<rules::Baby>();
                babyRules._babyModelParent = baby.Object();
                babyRules._babyPhotoParent =
                    root.Child("Baby photo").Add<SpriteRenderer>(pictures.baby, PhotoSize).Object();
                level._baby = babyRules;

                // The strips get no position here; the rows on the clipboard belong to the empty
                // holders made in AddBoard.
                level._dadDNA = root.Child("Dad DNA").Add<SpriteRenderer>(pictures.dadDna, StripSize).Object();
                level._babyDNA = root.Child("Baby DNA").Add<SpriteRenderer>(pictures.babyDna, StripSize).Object();
                return level;
            }};
}

// Adds one of the two answer buttons. The flag picks the caption, the colour, the handler and the
// side: his is at x -245, the other at 245, mirrored about the middle.
Button& AddVerdict(GameObject& parent, rules::NotTheFatherController& controller, bool isFather) {
    Button& button = isFather ? FatButton(parent, "Father", "👶 His baby!", Green)
                              : FatButton(parent, "Not father", "🙅 Not his!", Red);
    button.At(Anchors::Bottom, {isFather ? -245.f : 245.f, 250});
    return button.OnClick(&controller, isFather ? &rules::NotTheFatherController::Button_Father_OnClick
                                                : &rules::NotTheFatherController::Button_NotFather_OnClick);
}

// Puts the whole game together. The controller and the Show must exist before the buttons and
// levels that refer to them are made.
MiniGameManager& Assemble(GameObject& root) {
    auto& game = root.Add<rules::NotTheFatherMiniGameManager>();
    game._gameType = MiniGameTypes::NotTheFather;
    game._endGameScore = 100;

    const Stage stage(root, Wide);
    stage.camera.TakesTouches = true;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 12;
    Studio(root, Mood::Peach);

    auto& controller = root.Add<rules::NotTheFatherController>();
    game._controller = controller;
    controller._miniGameCamera = stage.camera;
    controller._cameraInPos =
        root.Child("Camera in", CloseFrom).SetLocalRotation(Math::LookRotation(CloseAt - CloseFrom));

    GameObject& camera = stage.camera.Object();
    // The board starts at its lower place and switched off. The two markers below are also
    // children of the camera, so all three stay lined up wherever the camera goes.
    GameObject& board = camera.Child("Clipboard", BoardOut).SetActive(false);
    controller._clipboardParent = board;
    controller._clipboardInPos = camera.Child("Clipboard in", BoardIn);
    controller._clipboardOutPos = camera.Child("Clipboard out", BoardOut);
    const Board parts = AddBoard(board, stage.camera);
    controller._clipboardDadPhoto = parts.dadPhoto;
    controller._clipboardBabyPhoto = parts.babyPhoto;
    controller._clipboardDadDNA = parts.dadDna;
    controller._clipboardBabyDNA = parts.babyDna;
    controller._paintCounter = parts.counter;
    controller._paintBrush = parts.scratching;
    controller._guideObject = parts.hint;

    Canvas& canvas = GameCanvas(root);
    controller._miniGameCanvas = canvas;
    Text& prompt = Prompt(canvas, "Is he the father? 🧬");
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {900, 130});
    // Hidden until the first call to Say switches it on.
    bubble.body.At(Anchors::Top, {0, -370}).Hidden();

    auto& show = root.Add<Show>();
    show.speech = bubble.text;
    show.bubble = bubble.body.Object();
    show.right = Label(canvas, "Right", "Correct! ✅", 120, Green).At(Anchors::Bottom, {0, 300}).Hidden();
    show.wrong = Label(canvas, "Wrong", "Wrong! ❌", 120, Red).At(Anchors::Bottom, {0, 300}).Hidden();
    show.confetti = Confetti(root, {0, 2.2f, 0.3f});

    // The scratching object is still inactive here, so both fields are set before OnEnable can
    // read them.
    auto& rubbing = parts.scratching->Add<PromptSwap>();
    rubbing.prompt = prompt;
    rubbing.text = "Rub off the cover! 🪙";

    auto& verdict = RectTransform::Create(canvas, "Verdict").Stretched();
    // Switched off before PromptSwap is added; otherwise its OnEnable could run with no prompt
    // set.
    verdict.Object().SetActive(false);
    auto& swap = verdict.Object().Add<PromptSwap>();
    swap.prompt = prompt;
    swap.text = "Do the DNA strips match?";
    AddVerdict(verdict, controller, true);
    AddVerdict(verdict, controller, false);
    controller._buttonsParent = verdict.Object();

    // Every level receives the same Show, so speech, banners and confetti exist once for the game.
    controller._levels = {Level("Gym bro", GymBro, show), Level("Plumber", Plumber, show), Level("Lord", Lord, show)};
    return game;
}

}  // namespace

// Names the game and passes Assemble as its builder; nothing is built until the template is used.
Template<MiniGameManager> NotTheFather() {
    return {"NotTheFather", Assemble};
}

}  // namespace content
