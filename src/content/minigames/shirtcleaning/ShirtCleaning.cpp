/*
 * Builds the shirt cleaning minigame in code: pictures and meshes are drawn first, then Assemble
 * places them and wires the events that run the game. The player sprays foam over lipstick kisses,
 * then a brush erases foam and lipstick together. Both layers are paintable textures watched by
 * counters: enough foam swaps the spray for the brush, and little enough lipstick wins. A timer
 * runs beside this and leads to the loss. The texel counts that decide each step come from the
 * same pictures that are shown, so redrawing a kiss moves the goals with it.
 */
#include "content/minigames/shirtcleaning/ShirtCleaning.h"

#include "content/kit/Kit.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Countdown.h"
#include "minigames/common/DragFollower.h"
#include "minigames/common/PaintCounter.h"
#include "minigames/shirtcleaning/CleanerHandler.h"
#include "minigames/shirtcleaning/ShirtCleaningMinigameManager.h"
#include "minigames/shirtcleaning/ShirtCleaningScenarioController.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts;

// The shirt hangs at the world's origin, facing the camera, so that the brush's bounds are in world units.
const Vec2 ShirtSize{0.9f};
// Stains, foam mask and blank texture share this size, so they match texel for texel. The kisses
// are placed in pixels of a 256 picture, so changing this number alone would shift them on the
// shirt.
constexpr int StainTexels = 256;
constexpr float FloorY = -1.3f;
// Lower right of the shirt and 0.07 in front of it. The camera looks from negative z, so a smaller
// z is nearer to the viewer. The x and y must stay inside the follower's limits set in Assemble.
const Vec3 ToolStart{0.28f, -0.28f, -0.07f};
/// World units per pixel of drag, for a tool that keeps up with the finger.
constexpr float ToolStep = 0.00135f;

const Shot View{.from = {0, 1.05f, -2.9f}, .at = {0, 0.12f, 1}, .fieldOfView = 48};
constexpr Color Lipstick = Color::Hex(0xe8245e), Foam = Color::Hex(0xf4fbff);

// One lipstick mark. StainPicture and FoamMask both read the same list, which keeps the foam area
// over the stains.
struct Kiss {
    Vec2 at;  ///< In the picture's pixels, from the top left, of 256.
    float turn, size;
};
// Pixel {84, 96} is left of and above the centre at 128. On a shirt 0.9 wide that is 84 / 256 *
// 0.9 - 0.45, about -0.155 in x, and about 0.11 in y.
const std::vector<Kiss> Kisses{{{84, 96}, -18, 1}, {{170, 122}, 14, 0.9f}, {{110, 178}, 6, 1.1f}};

// Draws around the origin after moving, turning and scaling the painter, so a larger grow widens
// the mark about its own centre. The upper lip spans 60 pixels; size 1 with grow 1.5 makes that
// 90. Restore undoes the transform, without which the next kiss would be placed relative to this
// one.
void DrawKiss(Painter& paint, const Kiss& kiss, float grow, const Paint& ink) {
    paint.Save().Translate(kiss.at).Rotate(kiss.turn).Scale(Vec2(kiss.size * grow));
    const Path upper = Path::Polygon({{-30, 2}, {-20, -12}, {-8, -14}, {0, -7}, {8, -14}, {20, -12}, {30, 2}});
    paint.Fill(upper, ink).Ellipse({0, 6}, {27, 13}, ink);
    paint.Restore();
}

TexturePtr StainPicture() {
    Painter paint(StainTexels, StainTexels);
    for (const Kiss& kiss : Kisses) {
        DrawKiss(paint, kiss, 1, Lipstick);
        // DrawKiss has already restored the painter, so the transform is set again for the dark
        // line between the lips.
        paint.Save().Translate(kiss.at).Rotate(kiss.turn).Scale(Vec2(kiss.size));
        paint.Line({-22, 2}, {22, 2}, 2.5f, Shade(Lipstick, 0.35f)).Restore();
    }
    return paint.ToTexture();
}

/// Where the foam clings: the stains and a little around them.
TexturePtr FoamMask() {
    Painter paint(StainTexels, StainTexels);
    for (const Kiss& kiss : Kisses) DrawKiss(paint, kiss, 1.5f, White);
    // The blur softens the mask's edge, so its alpha falls off gradually. That is why the texels
    // to be foamed are counted with an alpha cutoff rather than as anything above zero.
    return paint.Blur(3).ToTexture();
}

SpritePtr ShirtPicture() {
    const Color cloth = Color::Hex(0xbfe8ff), seam = Shade(cloth, 0.25f);
    Painter paint(512, 512);
    // The outline mirrors about x = 256, for example 150 and 362 are both 106 away. The loop below
    // relies on this: its seams at 256 ± 124 continue the body's sides at 132 and 380.
    const Path body = Path::Polygon({{150, 40},
                                     {205, 22},
                                     {307, 22},
                                     {362, 40},
                                     {470, 110},
                                     {430, 205},
                                     {380, 180},
                                     {380, 500},
                                     {132, 500},
                                     {132, 180},
                                     {82, 205},
                                     {42, 110}});
    paint.Outlined(body, Paint::Vertical(0, 512, Lighten(cloth, 0.4f), cloth), 8, seam);
    for (const float side : {-1.f, 1.f}) {
        paint.Line({256 + side * 124, 185}, {256 + side * 124, 480}, 3, Lighten(seam, 0.3f));
        paint.Outlined(Path::Polygon({{256, 60}, {256 + side * 58, 26}, {256 + side * 70, 70}, {256 + side * 20, 102}}),
                       White, 6, seam);
    }
    paint.Rectangle({246, 96, 20, 404}, Lighten(cloth, 0.2f)).Line({256, 100}, {256, 498}, 3, seam);
    // Six buttons run from y = 130 to 130 + 62 * 5 = 440, which keeps them on the strip drawn from
    // 96 to 500.
    for (int i = 0; i < 6; ++i)
        paint.Circle({256, 130 + 62.f * float(i)}, 8, White)
            .Stroke(Path::Circle({256, 130 + 62.f * float(i)}, 8), 2, seam);
    paint.Outlined(Path::RoundedRect({290, 150, 62, 66}, 8), Lighten(cloth, 0.25f), 4, seam);
    return paint.ToSprite();
}

MeshPtr RackMesh() {
    // The rack stands on the floor with its origin at the feet, so its height is measured from
    // there: 1.3 + 0.5 = 1.8. Placed at FloorY, its bar ends up at 0.5 in the world, just above
    // the shirt's top edge at 0.45.
    const float top = -FloorY + 0.5f, width = 1.16f;
    MeshBuilder rack;
    rack.Detail(3);
    for (const float side : {-1.f, 1.f}) {
        rack.Cylinder({{side * width / 2, top / 2, 0}}, 0.018f, top, Slate)
            .Box({{side * width / 2, 0.02f, 0}}, {0.08f, 0.04f, 0.5f}, Shade(Slate, 0.3f), 0.02f);
    }
    // The cylinder is built upright, so a quarter turn about z lays it across the two posts.
    return rack.Push({{0, top, 0}, {0, 0, 90}}).Cylinder({}, 0.016f, width, Slate).Pop().Build();
}

// The ring's centre is 0.06 above the origin and its radius is 0.03. Assemble puts the origin at
// 0.47, so the ring's lowest point is at 0.5, the height of the rack's bar. Move one and the other
// must follow.
MeshPtr HangerMesh() {
    return MeshBuilder()
        .Detail(3)
        .Push({{-0.14f, -0.05f, 0}, {0, 0, -22}})
        .Box({}, {0.32f, 0.018f, 0.018f}, Wood, 0.008f)
        .Pop()
        .Push({{0.14f, -0.05f, 0}, {0, 0, 22}})
        .Box({}, {0.32f, 0.018f, 0.018f}, Wood, 0.008f)
        .Pop()
        .Torus({{0, 0.06f, 0}, {90, 0, 0}}, 0.03f, 0.005f, Slate)
        .Build();
}

// The origin is at the bottle's base. The nozzle points to positive z, towards the shirt, and the
// label sits at negative z, just outside the 0.042 radius, where the camera sees it.
MeshPtr SprayMesh() {
    return MeshBuilder()
        .Detail(4)
        .Cylinder({{0, 0.075f, 0}}, 0.042f, 0.15f, Blue)
        .Box({{0, 0.09f, -0.0425f}}, {0.05f, 0.07f, 0.004f}, White, 0.01f)
        .Cone({{0, 0.16f, 0}}, 0.042f, 0.02f, 0.03f, Blue)
        .Box({{0, 0.19f, 0.012f}}, {0.035f, 0.035f, 0.07f}, White, 0.01f)
        .Box({{0, 0.165f, -0.004f}}, {0.016f, 0.04f, 0.02f}, Pink, 0.006f)
        .Cylinder({{0, 0.195f, 0.05f}, {90, 0, 0}}, 0.008f, 0.014f, Pink)
        .Build();
}

// The bristles are on the positive z side, facing the shirt, and the wooden back faces the camera.
MeshPtr BrushMesh() {
    return MeshBuilder()
        .Box({{0, 0, 0}}, {0.15f, 0.06f, 0.035f}, Wood, 0.014f)
        .Box({{0, 0, 0.028f}}, {0.14f, 0.05f, 0.022f}, White, 0.006f)
        .Push({{0.07f, -0.07f, -0.02f}, {0, 0, 40}})
        .Box({}, {0.03f, 0.14f, 0.025f}, Pink, 0.012f)
        .Pop()
        .Build();
}

ParticleSystem& Mist(GameObject& parent, Vec3 position) {
    auto& mist = parent.Child("Mist", position).Add<ParticleSystem>();
    // With a rate of zero there is no steady stream of its own. The system is handed to the
    // spray's CleanerHandler in Assemble.
    mist.Rate = 0;
    mist.Shape = ParticleSystem::Shapes::Cone;
    mist.ConeAngle = 14;
    mist.Radius = 0.005f;
    mist.StartSpeed = {0.6f, 1.4f};
    mist.StartLifetime = {0.12f, 0.3f};
    mist.StartSize = {0.012f, 0.035f};
    mist.Drag = 3;
    mist.StartColor = White.WithAlpha(0.85f);
    mist.Palette = {White, Sky};
    mist.Sprites = {sprites::Circle()};
    return mist;
}

ParticleSystem& Bubbles(GameObject& parent, Vec3 position) {
    auto& bubbles = parent.Child("Bubbles", position).SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>();
    bubbles.Rate = 30;
    // The rate is set but emission starts off, so no bubbles appear until it is switched on. At 30
    // a second and at most 0.8 seconds of life, about 24 are alive at once.
    bubbles.EmissionEnabled = false;
    bubbles.Shape = ParticleSystem::Shapes::Box;
    bubbles.BoxSize = {0.13f, 0.01f, 0.01f};
    bubbles.StartSpeed = {0.05f, 0.25f};
    bubbles.StartLifetime = {0.4f, 0.8f};
    bubbles.StartSize = {0.012f, 0.03f};
    // Negative gravity makes the bubbles drift upwards.
    bubbles.Gravity = -0.2f;
    bubbles.StartColor = White.WithAlpha(0.9f);
    bubbles.Sprites = {sprites::Ring()};
    return bubbles;
}

/// What the couple say, and the wife turning round when time is nearly up.
struct Couple : Component {
    Ref<Text> speech;
    Ref<GameObject> bubble, wife;
    Ref<Image> ring;

    // Shows a line after a delay in seconds. Each call waits on its own and replaces the text when
    // its turn comes, so two lines need different delays to be read one after the other. The line
    // is captured by value because the callback runs after this call has returned.
    void Say(std::string line, float delay) {
        Tween::Delay(this, delay, [this, line] {
            speech->SetText(line);
            // Switching off first means that a bubble already on screen is activated afresh for
            // the new line.
            bubble->SetActive(false).SetActive(true);
        });
    }
    // Turns the wife from the 150 degrees she is placed at to 200, over 1.2 seconds.
    void Warn() {
        ring->SetColor(Red);
        Say("Honey? Why is it so quiet? 🤨", 0);
        Tween::RotateLocal(wife, {0, 200, 0}, 1.2f).SetEase(Ease::InOutQuad);
    }
    // The target is a fixed angle, so she ends at 160 degrees whether or not Warn has turned her
    // before.
    void FaceHim() { Tween::RotateLocal(wife, {0, 160, 0}, 0.4f).SetEase(Ease::OutBack); }
};

/// The prompt of the second step.
struct Prompter : Component {
    Ref<Text> prompt;

    void Scrub() { prompt->SetText("Now scrub it off! 🧽"); }
};

// Puts the counter on the same object as the surface it measures. The tolerance should equal the
// alpha cutoff used for that surface's threshold in Assemble, 40 for foam and 60 for lipstick, or
// the count and its goal would measure different things.
ChangeCounter& Counter(PaintableTexture& surface, TexturePtr reference, int tolerance) {
    auto& counter = surface.Object().Add<ChangeCounter>();
    counter.Target = surface;
    counter.Reference = std::move(reference);
    counter.Tolerance = tolerance;
    return counter;
}

// The comparison is strict: with a cutoff of 40, a texel of alpha 40 is left out and one of 41 is
// counted.
int TexelsAbove(const Texture& picture, uint8_t alpha) {
    return int(std::ranges::count_if(picture.Pixels(), [alpha](Color32 texel) { return texel.a > alpha; }));
}

MiniGameManager& Assemble(GameObject& root) {
    // These statics are made on the first call and shared by later ones, so the drawing is done
    // once. The blank texture serves both as the foam's start and as the lipstick counter's
    // reference, so it has to stay blank.
    static const MeshPtr rack = RackMesh(), hanger = HangerMesh(), spray = SprayMesh(), brush = BrushMesh();
    static const SpritePtr shirt = ShirtPicture();
    static const TexturePtr stains = StainPicture(), mask = FoamMask(),
                            clean = Texture::Create(StainTexels, StainTexels);
    // Spraying needs 88 percent of the mask's texels, and scrubbing is done at 4 percent of the
    // lipstick's. With 10000 texels in each, that gives 8800 and 400. Multiplying before dividing
    // keeps the integer result exact to one texel.
    static const int sprayThreshold = TexelsAbove(*mask, 40) * 22 / 25, brushThreshold = TexelsAbove(*stains, 60) / 25;

    auto& game = root.Add<rules::ShirtCleaningMinigameManager>();
    game._gameType = MiniGameTypes::ShirtCleaning;
    game._endGameScore = 100;
    game._hasFailScreen = true;

    const Stage stage(root, View);
    stage.camera.TakesTouches = true;
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 8;

    GameObject& set = root.Child("Set", {0, FloorY, -0.7f});
    LivingRoom(set, Mood::Mint);
    set.Child("Rack", {0, 0, 0.76f}).Add<MeshRenderer>(rack);
    root.Child("Hanger", {0, ShirtSize.y / 2 + 0.02f, 0.03f}).Add<MeshRenderer>(hanger);

    // The couple, behind the rack: he sweats, she scrolls.
    const Person man = Person(set, cast::Mike.Wearing(Outfit::TShirt, White), "Man")
                           .At({-0.8f, 0, 1.3f})
                           .Turned(-12)
                           .Doing(clips::Nervous());
    man.Animator().LoopOn("Win", clips::Cheer()).LoopOn("Lose", clips::Panic());
    game._manAnimator = man.Animator();
    const Person wife = Person(set, cast::Tina, "Wife").At({0.85f, 0, 1.4f}).Turned(150).Doing(clips::Browse());
    static const MeshPtr phone = props::Phone();
    wife.Holding(Prop(set, "Phone", phone));
    wife.Animator().LoopOn("Win", clips::Swoon()).LoopOn("Lose", clips::Fume());
    game._womanAnimator = wife.Animator();

    // The shirt, its lipstick and the foam that the spray leaves on it.
    root.Child("Shirt").Add<SpriteRenderer>(shirt, ShirtSize);
    // Lipstick at -0.003 and foam at -0.006 lie slightly nearer to the camera than the shirt at 0.
    // The gaps keep the layers in order and stop them from flickering through each other.
    GameObject& stainObject = root.Child("Lipstick", {0, 0, -0.003f});
    auto& stain = stainObject.Add<PaintableTexture>(stains, ShirtSize);
    stainObject.Add<SpriteRenderer>(Sprite::Create(stain.Texture()), ShirtSize);
    GameObject& foamObject = root.Child("Foam", {0, 0, -0.006f});
    auto& foam = foamObject.Add<PaintableTexture>(clean, ShirtSize);
    // The mask holds the foam to the area around the kisses, which is also the area that
    // sprayThreshold is counted from.
    foam.SetMask(mask, TextureChannel::Alpha);
    foamObject.Add<SpriteRenderer>(Sprite::Create(foam.Texture()), ShirtSize);

    // Touches anywhere in front of the shirt steer the tool.
    GameObject& pad = root.Child("Touch pad", {0, 0, -0.4f});
    // Far larger than the shirt, so a drag that runs past its edge still lands on the pad.
    pad.Add<BoxCollider>(Vec3(6, 6, 0.01f));
    auto& relay = pad.Add<rules::ShirtCleaningInputManager>();

    GameObject& tool = root.Child("Tool", ToolStart);
    // Movement goes to the tool and rotation to this child. The painters are added to the tool, so
    // tilting the visible bottle or brush does not swing the point that paints.
    GameObject& tilt = tool.Child("Tilt");
    auto& follower = root.Add<rules::BrushController>();
    follower._inputManager = relay;
    follower._movingObject = tool;
    // Starts where the tool starts, so there is no distance to catch up before the first drag.
    follower._targetPosWithoutLerp = root.Child("Aim", ToolStart);
    follower._angularObject = tilt;
    follower._angle = 30;
    follower._stepSize = ToolStep;
    // The limits stay inside the shirt's edges at ±0.45. At ToolStep, crossing the whole width of
    // 0.8 takes a drag of about 593 pixels.
    follower._xMin = -0.4f;
    follower._xMax = 0.4f;
    follower._yMin = -0.42f;
    follower._yMax = 0.38f;

    // Adds one more painter to the tool at each call, so spray and brush have separate ones on the
    // same object. Both start disabled and are handed to their CleanerHandler.
    const auto painter = [&](const Brush& brush, std::vector<Ref<PaintableTexture>> targets) -> HitNearbyPainter& {
        auto& made = tool.Add<HitNearbyPainter>();
        made.Brush = brush;
        made.Targets = std::move(targets);
        // Cancels the tool's distance from the shirt: -0.07 + 0.07 puts the tip on the shirt's
        // plane at z = 0.
        made.Tip = {0, 0, -ToolStart.z};
        made.SetEnabled(false);
        return made;
    };

    GameObject& sprayObject = tilt.Child("Spray");
    sprayObject.Add<rules::SprayController>();
    sprayObject.Child("Bottle", {0.08f, -0.27f, -0.06f})
        .SetLocalEuler({-12, 0, 14})
        .SetLocalScale(1.3f)
        .Add<MeshRenderer>(spray);
    auto& sprayer = sprayObject.Add<rules::CleanerHandler>();
    sprayer._cleanerType = rules::CleanerHandler::Cleaner::Spray;
    sprayer._inputManager = relay;
    sprayer._painter = painter({.Color = Color32(Foam.WithAlpha(0.95f)),
                                .Radius = 0.09f,
                                .Hardness = 0.2f,
                                .Strength = 0.5f,
                                .Spacing = 0.25f},
                               {foam});
    GameObject& mistObject = sprayObject.Child("Nozzle", {0.05f, -0.03f, -0.02f});
    // Aims the mist at the same point as the painter's tip, so the spray is seen to land where the
    // foam appears. This is set once, and the nozzle then travels with the tool.
    mistObject.LookAt(tool.Position() + Vec3(0, 0, -ToolStart.z));
    sprayer._particles = {Mist(mistObject, {})};

    // Inactive until the spraying is done; the scenario case below brings it in.
    GameObject& brushObject = tilt.Child("Brush").SetActive(false);
    brushObject.Child("Block", {0, 0, -0.005f}).SetLocalEuler({0, 0, -25}).Add<MeshRenderer>(brush);
    auto& scrubber = brushObject.Add<rules::CleanerHandler>();
    scrubber._cleanerType = rules::CleanerHandler::Cleaner::Brush;
    scrubber._inputManager = relay;
    // Erases from both layers, so the foam comes off together with the lipstick under it. Only the
    // lipstick is measured for the win.
    scrubber._painter =
        painter({.Mode = Brush::Blend::Erase, .Radius = 0.055f, .Hardness = 0.35f, .Strength = 0.4f, .Spacing = 0.25f},
                {stain, foam});
    scrubber._particles = {Bubbles(brushObject, {0, 0.03f, -0.01f})};

    // The measuring: first how much of the lipstick is foamed, then how much is left.
    auto& scenario = root.Add<rules::ShirtCleaningScenarioController>();
    scenario._sprayChangeCounter = Counter(foam, nullptr, 40);
    scenario._brushSprayCounter = Counter(stain, clean, 60);
    // Off at the start, as only the foam is measured during the first step.
    scenario._brushSprayCounter->SetEnabled(false);

    auto& sprayed = foamObject.Add<rules::ChangeCounterBehaviour>();
    sprayed.Counter = scenario._sprayChangeCounter;
    sprayed.PaintValue = float(sprayThreshold);
    // Foam grows towards its threshold while lipstick shrinks towards its own, hence the opposite
    // trends.
    sprayed._trend = rules::Trend::Ascending;
    auto& scrubbed = stainObject.Add<rules::ChangeCounterBehaviour>();
    scrubbed.Counter = scenario._brushSprayCounter;
    scrubbed.PaintValue = float(brushThreshold);
    scrubbed._trend = rules::Trend::Descending;

    // The interface: what to do, how long is left, and what they say.
    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Text& prompt = Prompt(canvas, "Hold to spray the kisses! 💦");
    const Bar ring = ProgressRing(canvas, "Countdown", 170, Gold);
    ring.frame.At(Anchors::TopRight, {-110, -430});
    Text& seconds = Label(ring.frame, "Seconds", "", 44, Ink);
    seconds.Style.OutlineWidth = 0;
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {760, 120}, 120);
    // Hidden until Couple::Say activates it for the first line.
    bubble.body.At(Anchors::Top, {-110, -360}).Hidden();

    auto& couple = root.Add<Couple>();
    couple.speech = bubble.text;
    couple.bubble = bubble.body.Object();
    couple.wife = wife.Object();
    // The countdown drives this same fill, so Warn colours the very ring that shows the time left.
    couple.ring = ring.fill;
    auto& prompter = root.Add<Prompter>();
    prompter.prompt = prompt;

    auto& timer = canvas.Object().Add<rules::TimerBehaviour>();
    timer.Duration = 30;
    // The warning comes with 8 of the 30 seconds left, that is after 22.
    timer.LastRemaining = 8;
    auto& countdown = canvas.Object().Add<rules::CountdownManager>();
    countdown._timerBehaviour = timer;
    countdown._circularBar = ring.fill;
    countdown._timerText = seconds;

    // The template's sequence.
    scenario._scenario.Cases.resize(1);
    rules::ScenarioCase& scrubbing = scenario._scenario.Cases[0];
    // The case retires the spray before the brush comes in, then changes the prompt. The lambdas
    // here capture references to scene objects, which outlive this function; capturing a plain
    // local such as bubble by reference would not.
    scrubbing.Add(&sprayer, &rules::CleanerHandler::Dispose);
    scrubbing.Add(&scenario, [&scenario, &sprayObject] { scenario.DisposeObjectFromScreen(sprayObject); });
    scrubbing.Add(&scenario, [&scenario, &brushObject] { scenario.ScaleObjectOnScreen(brushObject); });
    scrubbing.Add(&prompter, &Prompter::Scrub);
    sprayed._onPaintEnd.Add(&scenario, &rules::ShirtCleaningScenarioController::InvokeCase);

    // The timer is stopped before the win is reported, so that its end, which reports a loss, does
    // not follow.
    scrubbed._onPaintEnd.Add(&timer, [&timer] { timer.Set(false); });
    scrubbed._onPaintEnd.Add(&scrubber, &rules::CleanerHandler::Dispose);
    scrubbed._onPaintEnd.Add(&game, [&game] { game.Finish(true); });
    auto& shine = Sparkles(root, {0, 0, -0.1f}, White);
    scrubbed._onPaintEnd.Add(&couple, [&couple, &shine, &foamObject] {
        // The win comes from the lipstick count alone, so foam can still be left on the shirt; it
        // fades out here.
        Tween::Fade(foamObject, 0, 0.6f);
        shine.Play();
        couple.FaceHim();
        couple.Say("You did the laundry?! 😍", 0.3f);
        // Comes 1.6 seconds after the line before it, which leaves time to read that one.
        couple.Say("Spotless, like my record! 😇", 1.9f);
    });

    timer._onLastRemaining.Add(&couple, &Couple::Warn);
    // Time can run out during either step, so both tools are retired, whichever is in use.
    timer._onTimerEnd.Add(&sprayer, &rules::CleanerHandler::Dispose);
    timer._onTimerEnd.Add(&scrubber, &rules::CleanerHandler::Dispose);
    // Both measurements stop before the loss is reported, so a threshold reached late cannot bring
    // out the brush or report a win.
    timer._onTimerEnd.Add(&sprayed, [&sprayed] { sprayed.SetRun(false); });
    timer._onTimerEnd.Add(&scrubbed, [&scrubbed] { scrubbed.SetRun(false); });
    timer._onTimerEnd.Add(&game, [&game] { game.Finish(false); });
    timer._onTimerEnd.Add(&couple, [&couple] {
        couple.FaceHim();
        couple.Say("Is that LIPSTICK?! Not my shade! 😡", 0.3f);
        couple.Say("It's... ketchup? 😰", 2);
    });
    return game;
}

}  // namespace

// Pairs the name with the function that builds the scene. The pictures and meshes are made when
// Assemble first runs.
Template<MiniGameManager> ShirtCleaning() {
    return {"ShirtCleaning", Assemble};
}

}  // namespace content
