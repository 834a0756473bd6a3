/*
 * Assembles the tattoo-removal minigame in code: textures and meshes are drawn, two people posed,
 * and a paintable patch hung on the man's back. Input from the touch pad goes to the brush
 * controller, whose moving object carries both tools, and their painters change the patch. Two
 * change counters compare the patch with one empty texture and report to Parlour, which swaps the
 * skin and speaks. Assemble fills in the game component's references as it goes, so a part has to
 * exist before the line that hands it on.
 */
#include "content/minigames/tattooerase/TattooErase.h"

#include "content/kit/Kit.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/tattooerase/TattooEraseMinigame.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = GameMechBehaviours::MiniGames::TattooErase;
using Sketch = ::Painter;

// The tattoo's patch of back, in metres, and its texels: sized so that erasing down to 1344 texels leaves a ghost of
// the old one and drawing 2304 fills most of the new one's lines.
const Vec2 PatchSize{0.3f, 0.35f};
// The grid holds 128 x 150 = 19200 texels, so 1344 is 7% of it and 2304 is 12%. Changing either
// side shifts what both limits mean. A texel is about 2.3 mm both ways (0.3 / 128 and 0.35 / 150),
// which keeps circles round on the skin.
constexpr int PatchWide = 128, PatchHigh = 150;
constexpr float ToolStep = 0.0009f;
constexpr float DockScale = 0.045f;
constexpr Color OldRed = Color::Hex(0xe8345e), TattooInk = Color::Hex(0x23305e), Stencil = Color::Hex(0x8f6bff);

/// The old tattoo: a heart with her name on a banner.
TexturePtr OldTattoo() {
    Sketch paint(PatchWide, PatchHigh);
    // With the origin at the middle column, x runs evenly to both sides: the banner's -54 to 54
    // lands on texels 10 to 118. The heart's y of -38 to 44 lands on 32 to 114.
    paint.Save().Translate({64, 70});
    const Path heart = Path::Polygon(
        {{0, 44}, {-40, 8}, {-46, -14}, {-38, -32}, {-20, -38}, {0, -24}, {20, -38}, {38, -32}, {46, -14}, {40, 8}});
    paint.Outlined(heart, OldRed, 4, Ink);
    // Painted after the heart, so it covers the heart's middle. The points at x = -48 and 48 notch
    // its ends, and the letters, from y = -3 to 15, fit inside its -8 to 20.
    paint.Outlined(Path::Polygon({{-54, -8}, {54, -8}, {48, 6}, {54, 20}, {-54, 20}, {-48, 6}}), Cream, 3, Ink);
    // T, I, N, A in straight strokes.
    const auto stroke = [&](Vec2 a, Vec2 b) { paint.Line(a, b, 3.5f, Ink); };
    stroke({-36, -3}, {-24, -3}), stroke({-30, -3}, {-30, 15});
    stroke({-14, -3}, {-14, 15});
    stroke({-4, 15}, {-4, -3}), stroke({-4, -3}, {8, 15}), stroke({8, 15}, {8, -3});
    stroke({18, 15}, {24, -3}), stroke({24, -3}, {30, 15}), stroke({20, 9}, {28, 9});
    paint.Restore();
    return paint.ToTexture();
}

/// The new tattoo's lines: an anchor, the classic for a man who means to stay.
void Anchor(Sketch& paint, float width, const Paint& ink) {
    // Coordinates are texels of the 128 x 150 patch, whatever the canvas size; a caller with a
    // larger canvas has to scale first.
    paint.Stroke(Path::Circle({64, 22}, 10), width, ink);
    paint.Line({64, 32}, {64, 126}, width, ink).Line({38, 50}, {90, 50}, width, ink);
    Path arc;
    for (int i = 0; i <= 16; ++i) {
        // Sweeps the lower part of an ellipse in 16 straight pieces. The sine is negative here and
        // subtracted, so y grows: 200 degrees gives about (23, 102), the midpoint 270 gives (64,
        // 128) just under the shank's foot, and 340 gives about (105, 102).
        const float t = glm::radians(Math::Lerp(200.f, 340.f, float(i) / 16));
        const Vec2 point{64 + std::cos(t) * 44, 88 - std::sin(t) * 40};
        if (i == 0)
            arc.MoveTo(point);
        else
            arc.LineTo(point);
    }
    paint.Stroke(arc, width, ink);
    // The two flukes mirror each other about x = 64, so paired x values add up to 128. They sit on
    // the arc's ends and have to move with them.
    paint.Polygon({{14, 96}, {30, 90}, {26, 108}}, ink).Polygon({{114, 96}, {98, 90}, {102, 108}}, ink);
}

// Lines are 8 texels wide against the stencil's 1.6, so the mask reaches 3.2 texels past the
// visible guide on either side.
TexturePtr AnchorMask() {
    Sketch paint(PatchWide, PatchHigh);
    Anchor(paint, 8, White);
    return paint.ToTexture();
}

// Twice the patch's resolution with a matching scale of 2, so the shared coordinates still line up
// with the paint once both are shown at PatchSize, only with finer lines.
SpritePtr AnchorStencil() {
    Sketch paint(PatchWide * 2, PatchHigh * 2);
    paint.Scale(Vec2(2));
    Anchor(paint, 1.6f, Stencil.WithAlpha(0.85f));
    return paint.ToSprite();
}

TexturePtr Filled(Color color, int wide, int high) {
    Sketch paint(wide, high);
    paint.Rectangle({0, 0, float(wide), float(high)}, color);
    return paint.ToTexture();
}

MeshPtr EraserMesh() {
    // Lying along its local z, the working end at the origin.
    return MeshBuilder()
        .Detail(4)
        .Box({{0, 0, 0.06f}}, {0.05f, 0.05f, 0.1f}, White, 0.012f)
        .Box({{0, 0, 0.16f}}, {0.07f, 0.07f, 0.12f}, Blue, 0.02f)
        .Cylinder({{0, 0, 0.3f}, {90, 0, 0}}, 0.016f, 0.2f, Slate)
        .Build();
}

// The parts meet end to end along z: tip 0 to 0.04, barrel 0.04 to 0.20, cap 0.20 to 0.26.
// Lengthening one means moving the centres of those behind it.
MeshPtr PenMesh() {
    return MeshBuilder()
        .Detail(4)
        .Cone({{0, 0, 0.02f}, {-90, 0, 0}}, 0.004f, 0.02f, 0.04f, Slate)
        .Cylinder({{0, 0, 0.12f}, {90, 0, 0}}, 0.024f, 0.16f, Pink)
        .Cylinder({{0, 0, 0.23f}, {90, 0, 0}}, 0.02f, 0.06f, Ink)
        .Build();
}

ParticleSystem& Sparks(GameObject& parent, Color color) {
    auto& sparks = parent.Child("Sparks").Add<ParticleSystem>();
    // Nothing is emitted over time; the tool's Painter receives the system and the rate stays zero
    // here.
    sparks.Rate = 0;
    sparks.MaxParticles = 120;
    sparks.Shape = ParticleSystem::Shapes::Sphere;
    sparks.Radius = 0.01f;
    sparks.StartSpeed = {0.05f, 0.25f};
    sparks.StartLifetime = {0.1f, 0.25f};
    sparks.StartSize = {0.004f, 0.012f};
    sparks.StartColor = color;
    sparks.Sprites = {sprites::Circle()};
    return sparks;
}

/// What they say, and the skin healing once the old tattoo is nearly gone.
struct Parlour : Component {
    Ref<Text> prompt, speech;
    Ref<GameObject> bubble;
    Ref<PaintableTexture> skin;
    Ref<ParticleSystem> shine;
    Ref<Animator> girl;
    TexturePtr clearSkin;
    // Both flags only ever go from false to true, so each reaction happens once however often the
    // counters report.
    bool healed = false, done = false;

    // The line is captured by copy because the delay outlives the call. Switching the bubble off
    // and on makes it appear afresh even when an earlier line is still showing.
    void Say(std::string line, float delay) {
        Tween::Delay(this, delay, [this, line] {
            speech->SetText(line);
            bubble->SetActive(false).SetActive(true);
        });
    }
    // Takes the number of texels that still differ from the empty texture, which falls as he is
    // rubbed clean. With the limit of 1344, a report of 1500 is ignored and 1344 itself passes.
    void Erased(int count) {
        if (healed || count > rules::TattooEraseMinigame::ErasedCount) return;
        healed = true;
        // The empty source goes in before the clear, so the clear no longer works from the heart.
        // Leftover specks would otherwise count as ink, since the drawing counter uses the same
        // empty reference.
        skin->Source = clearSkin;
        skin->Clear();
        shine->Play();
        prompt->SetText("Now trace the anchor! ⚓");
        Say("Bye bye, TINA! 👋", 0.2f);
    }
    // Works the other way round from Erased: the count climbs with the ink, and the first report
    // at or above the limit ends the drawing.
    void Drawn(int count) {
        if (count < rules::TattooEraseMinigame::DrawnCount) return;
        if (done) return;
        done = true;
        prompt->SetText("Smooth! 😎");
        Say("An anchor? Is that for... me? 🥰", 3.6f);
        // Uses the same delay as the line above, so she swoons as she speaks.
        Tween::Delay(this, 3.6f, [this] { girl->SetTrigger("Swoon"); });
    }
};

MiniGameManager& Assemble(GameObject& root) {
    // Built on the first call and shared by later ones. The empty texture is the reference of both
    // counters and also the healed skin's source, so painting into it would upset all three uses.
    static const TexturePtr old = OldTattoo(), anchor = AnchorMask(), everywhere = Filled(White, 8, 8),
                            clear = Texture::Create(PatchWide, PatchHigh);
    static const SpritePtr stencil = AnchorStencil();
    static const MeshPtr eraserMesh = EraserMesh(), penMesh = PenMesh();

    auto& game = root.Add<rules::TattooEraseMinigame>();
    game._gameType = MiniGameTypes::TattooErase;
    game._endGameScore = 100;

    // The parlour is laid out for a camera on its -z side and turned so that the camera looks along -x: the brush
    // then moves in world z and y as the finger goes right and up.
    GameObject& set = root.Child("Set").SetLocalEuler({0, -90, 0});
    const Stage stage(set, Shot{.from = {0, 1.55f, -3.6f}, .at = {0, 1.2f, 0}, .fieldOfView = 50});
    stage.camera.TakesTouches = true;
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 8;
    Studio(set, Mood::Lilac);

    const Person man =
        Person(set, cast::Chad.With(Hat::None).Wearing(Outfit::TShirt, skin::Rosy), "Man").At({0, 0, 0.3f}).Turned(180);
    man.Animator().Loop("Idle", clips::Nervous());
    game._manAnimator = man.Animator();
    auto& relay = man.Object().Add<Utilities::AnimEventTriggerDetector>();
    game._manAnimEventTriggerDetector = relay;
    const Person girl = Person(set, cast::Lola, "Girlfriend").At({1.05f, 0, 0.9f}).Turned(-30).Doing(clips::Browse());
    static const MeshPtr phone = props::Phone();
    girl.Holding(Prop(set, "Phone", phone));
    // The state's name has to match the trigger that Parlour::Drawn sets.
    girl.Animator().LoopOn("Swoon", clips::Swoon());
    man.Animator().State("Finish", clips::Flex(),
                         {Cue(1, relay, &Utilities::AnimEventTriggerDetector::OnAnimEvent, std::string("Finished"))});
    man.Animator().WhenTrigger("", "Finish", "Finish").Then("Proud").Loop("Proud", clips::Cheer());

    // The tattoo's patch of skin, on his back.
    GameObject& chest = man.Joint(joint::Chest);
    // A child of the chest joint, so the tattoo follows his fidgeting.
    GameObject& patch = chest.Child("Tattoo", {0, 0.21f, -0.2f});
    auto& skin = patch.Add<PaintableTexture>(old, PatchSize);
    patch.Add<SpriteRenderer>(Sprite::Create(skin.Texture()), PatchSize);
    // Two millimetres in front of the paint, so the guide does not fight with it for depth, and
    // hidden at the start.
    GameObject& outline = patch.Child("Stencil", {0, 0, -0.002f}).SetActive(false);
    game._outliner = outline.Add<SpriteRenderer>(stencil, PatchSize);
    game._paintable = skin;
    auto& erased = patch.Add<ChangeCounter>();
    erased.Target = skin;
    erased.Reference = clear;
    erased.Tolerance = 40;
    game._paintableChangeCounter1 = erased;
    auto& drawn = patch.Add<ChangeCounter>();
    drawn.Target = skin;
    drawn.Reference = clear;
    drawn.Tolerance = 60;
    // Off at first because the old tattoo differs from the empty reference too: its banner alone
    // covers about 2856 texels, more than the 2304 that count as a finished drawing.
    drawn.SetEnabled(false);
    game._paintableChangeCounter2 = drawn;

    auto& level = root.Child("Level").Add<rules::TattooLevel>();
    level.FirstTex = everywhere;
    level.SecondTex = anchor;
    level.Outliner = stencil;
    game.Levels = {level};

    // The close-up: square on to his back.
    const Vec3 back = patch.Position();
    // A separate marker keeps the opening view after the camera itself has moved.
    game._cameraStart = set.Child("Overview")
                            .SetPosition(stage.camera.Object().Position())
                            .SetRotation(stage.camera.Object().Rotation());
    game._cameraToGo = root.Child("Close-up", back + Vec3(1.05f, 0.02f, 0)).SetEuler({2, -90, 0});

    // Touches anywhere steer the tool.
    GameObject& pad = root.Child("Touch pad", back + Vec3(0.5f, 0, 0)).SetEuler({0, -90, 0});
    // Far larger than the patch and between it and the close-up camera, so a finger beside the
    // tattoo still registers.
    pad.Add<BoxCollider>(Vec3(8, 8, 0.01f));
    auto& input = pad.Add<rules::InputManager>();
    game._inputManager = input;

    // The tools ride on a follower that stays just off the skin; each slides in and out along its dock.
    const Vec3 rest = back + Vec3(0.03f, -0.06f, 0.06f);
    GameObject& follower = root.Child("Tool", rest);
    auto& controller = root.Add<rules::BrushController>();
    controller._inputManager = input;
    controller._movingObject = follower;
    controller._targetPosWithoutLerp = root.Child("Aim", rest);
    controller._stepSize = ToolStep;
    // The controller's x is world z. Half the width less a 2 cm margin lets the tool travel 0.13
    // either way, and 0.155 up and down.
    controller._xMin = back.z - PatchSize.x / 2 + 0.02f;
    controller._xMax = back.z + PatchSize.x / 2 - 0.02f;
    controller._yMin = back.y - PatchSize.y / 2 + 0.02f;
    controller._yMax = back.y + PatchSize.y / 2 - 0.02f;
    // Equal limits pin the depth, which is world x, at 3 cm off the skin.
    controller._zMin = controller._zMax = rest.x;
    game._controller = controller;

    const auto tool = [&](const char* name, rules::Painter::PainterType type, const MeshPtr& mesh, const Brush& brush,
                          Color sparks) -> rules::Painter& {
        // The dock's turn makes its z axis vertical, and its scale shrinks the slide: one unit
        // along it is 4.5 cm. The model is scaled back by 1 / 0.045, about 22, to keep its real
        // size.
        GameObject& dock =
            follower.Child(std::string(name) + " dock").SetLocalEuler({-90, 0, 0}).SetLocalScale(DockScale);
        GameObject& object = dock.Child(name, {0, 0, -rules::Painter::SlideIn});
        GameObject& model = object.Child("Model").SetLocalScale(1 / DockScale);
        model.SetRotation(Math::Euler({-35, -120, 0}));
        model.Add<MeshRenderer>(mesh);
        auto& painter = object.Add<HitNearbyPainter>();
        painter.Brush = brush;
        painter.Targets = {skin};
        painter.Reach = 0.2f;
        // Disabled so that a waiting tool leaves no paint; the rules' Painter gets the reference
        // below.
        painter.SetEnabled(false);
        auto& made = object.Add<rules::Painter>();
        made._cleanerType = type;
        made._painter = painter;
        made._particles = {Sparks(object, sparks)};
        game._rwObjects.push_back(object);
        return made;
    };
    game._eraser = tool(
        "Eraser", rules::Painter::PainterType::Eraser, eraserMesh,
        {.Mode = Brush::Blend::Erase, .Radius = 0.04f, .Hardness = 0.35f, .Strength = 0.25f, .Spacing = 0.25f}, White);
    game._pen =
        tool("Pen", rules::Painter::PainterType::Pen, penMesh,
             {.Color = Color32(TattooInk), .Radius = 0.022f, .Hardness = 0.5f, .Strength = 0.5f, .Spacing = 0.25f},
             TattooInk);

    // The interface.
    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Text& prompt = Prompt(canvas, "Rub out her name! 🧽");
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {780, 120}, 150);
    bubble.body.At(Anchors::Top, {-60, -430}).Hidden();
    auto& parlour = root.Add<Parlour>();
    parlour.prompt = prompt;
    parlour.speech = bubble.text;
    parlour.bubble = bubble.body.Object();
    parlour.skin = skin;
    parlour.clearSkin = clear;
    parlour.girl = girl.Animator();
    parlour.shine = Sparkles(patch, {0, 0, -0.03f}, White);
    parlour.Say("My new girlfriend is on her way! 😰", 0.2f);
    // Subscribed last, once the fields that both handlers use are filled in.
    erased.Updated.Add(&parlour, &Parlour::Erased);
    drawn.Updated.Add(&parlour, &Parlour::Drawn);
    return game;
}

}  // namespace

// Hands over the builder itself, so nothing is made until the template is used.
Template<MiniGameManager> TattooErase() {
    return {"TattooErase", Assemble};
}

}  // namespace content
