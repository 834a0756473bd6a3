/*
 * Builds the fingerprint minigame: a wine cabinet whose glass carries hidden prints that come up
 * as the player drags a powder brush over them. Assemble makes the meshes and textures once, lays
 * out the scene, then wires it together. Touches on an unseen pad reach the brush controller, the
 * brush's painter marks the powder film and the prints, and a change counter on each print reports
 * to Clues. Clues keeps the tally and, on the last print, finishes the game. The steps in Assemble
 * lean on their order, since later objects take references to earlier ones.
 */
#include "content/minigames/fingerprint/Fingerprint.h"

#include "content/kit/Kit.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PaintCounter.h"
#include "minigames/fingerprint/FingerprintMinigameManager.h"

namespace content {
namespace {

using namespace kit;
using namespace kit::palette;
namespace rules = MiniGames::Fingerprint_Minigame::Fingerprint_Scripts;
using MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::ChangeCounterBehaviour;
using MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager;
using MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::Trend;
using rules::FingerprintMinigameManager;

// The cabinet's glass stands at the world's origin, facing the camera, so that the brush's bounds are in world units.
const Vec2 GlassSize{0.82f, 0.98f};
constexpr float FloorY = -1.3f;
// The brush floats 0.06 in front of the glass. The brush, its aim point and the painter's tip
// offset all derive from this, so a new depth carries through to all three.
const Vec3 ToolStart{0.3f, -0.3f, -0.06f};
/// World units per pixel of drag, for a brush that keeps up with the finger.
constexpr float ToolStep = 0.00135f;
// The camera stands at negative z and looks towards positive z, so a smaller z is nearer the
// viewer. The small layer offsets in Assemble rely on this.
const Shot View{.from = {0, 1.1f, -3.6f}, .at = {0, 0.16f, 1}, .fieldOfView = 48};
constexpr Color Powder = Color::Hex(0xf6f1ff);

/// One print on the glass: where, how it leans, how big, in world units from the glass's middle.
struct Print {
    Vec2 at;
    // Degrees about z, applied to the whole print object, so the ridges and the painted area turn
    // together.
    float turn;
    Vec2 size;
};
// Four fingers and a thumb round the handle: someone opened it in a hurry.
const std::vector<Print> Prints{{{0.13f, 0.22f}, -12, {0.14f, 0.18f}},
                                {{0.26f, 0.13f}, -4, {0.14f, 0.185f}},
                                {{0.31f, -0.04f}, 8, {0.135f, 0.17f}},
                                {{0.02f, -0.22f}, 38, {0.15f, 0.19f}}};
// Shared by the ridge masks and the blank textures the prints are painted on. The goal is counted
// in mask texels and compared with painted ones, so the two must keep the same resolution.
constexpr int PrintTexels = 64;
/// The share of a print's ridges that must be dusted for it to count as found: enough that it reads as a print.
constexpr float FoundShare = 0.7f;

/// A whorl of ridges, a little broken, where the powder clings.
TexturePtr RidgeMask(int seed) {
    Painter paint(PrintTexels, PrintTexels);
    const Vec2 middle{PrintTexels / 2.f, PrintTexels / 2.f + 2};
    paint.Save().Translate(middle).Scale({0.8f, 1});
    // Radii run from 4 to 30.4 texels, and the scale above narrows the widest to about 24.3
    // across, which makes the whorl an upright oval.
    for (int ring = 0; ring < 9; ++ring) {
        const float radius = 4.f + 3.3f * float(ring);
        // Turns each ring's breaks by a different angle so that they don't line up, and lets the
        // seed vary the pattern: ring 1 of seed 2 gives 47 + 62 = 109 degrees.
        const float gap = float((ring * 47 + seed * 31) % 360);
        // Nine arcs of 34 degrees, 6 degrees apart, go once round. The last starts at gap + 345
        // and ends at gap + 379, again 6 degrees short of where the first began.
        for (float from = gap + 25; from < gap + 360; from += 40) {
            const float to = from + 34, a = glm::radians(from), b = glm::radians(to);
            Path arc;
            // Six chords of under 6 degrees each stand in for the curve. The loop includes both
            // ends, so it yields seven points.
            const int steps = 6;
            for (int i = 0; i <= steps; ++i) {
                const float t = Math::Lerp(a, b, float(i) / steps);
                const Vec2 point{std::cos(t) * radius, std::sin(t) * radius};
                if (i == 0)
                    arc.MoveTo(point);
                else
                    arc.LineTo(point);
            }
            paint.Stroke(arc, 1.6f, White);
        }
    }
    paint.Restore();
    return paint.ToTexture();
}

/// The glass: dark, with a sheen, so that the powder shows white.
SpritePtr GlassPicture() {
    // 128 by 152 has nearly the proportions of GlassSize (0.84 wide to 1 high), so the sheen isn't
    // visibly stretched.
    Painter paint(128, 152);
    paint.Rectangle({0, 0, 128, 152}, Paint::Vertical(0, 152, Color::Hex(0x4a3f7a).WithAlpha(0.42f),
                                                      Color::Hex(0x2b2140).WithAlpha(0.55f)));
    paint.Fill(Path::Polygon({{14, 0}, {40, 0}, {6, 52}, {0, 52}, {0, 22}}), White.WithAlpha(0.16f));
    paint.Fill(Path::Polygon({{96, 152}, {118, 152}, {128, 134}, {128, 104}}), White.WithAlpha(0.1f));
    return paint.ToSprite();
}

// Modelled in the glass's own coordinates: the door lies round z = 0, the body runs back to z =
// 0.44 and the base rests on FloorY. It therefore needs no offset when placed in the scene.
MeshPtr CabinetMesh() {
    // With the present sizes, top is 0.63 and half is 0.47, which makes the body 1.93 high and 1
    // wide.
    const float bottom = FloorY, top = GlassSize.y / 2 + 0.14f, half = GlassSize.x / 2 + 0.06f, depth = 0.42f;
    MeshBuilder cabinet;
    cabinet.Detail(3);
    const float height = top - bottom;
    // The body behind the glass door, and the door's frame round the glass.
    const float width = half * 2 + 0.06f, middle = bottom + height / 2;
    cabinet.Box({{0, middle, depth + 0.01f}}, {width, height, 0.02f}, Shade(Wood, 0.2f), 0.01f);
    for (const float side : {-1.f, 1.f})
        cabinet.Box({{side * (width / 2 - 0.02f), middle, depth / 2 + 0.02f}}, {0.04f, height, depth}, Wood, 0.015f);
    cabinet.Box({{0, top - 0.02f, depth / 2 + 0.02f}}, {width, 0.04f, depth}, Wood, 0.015f);
    cabinet.Box({{0, -GlassSize.y / 2 - 0.1f, depth / 2 + 0.02f}}, {width, 0.04f, depth}, Wood, 0.015f);
    // Fills the space from the floor up to the glass's lower edge, -1.3 to -0.49, behind the
    // drawers.
    cabinet.Box({{0, (bottom - GlassSize.y / 2) / 2, depth / 2 + 0.02f}}, {width, -GlassSize.y / 2 - bottom, depth},
                Shade(Wood, 0.1f), 0.02f);
    cabinet.Box({{0, top - 0.05f, 0.0f}}, {half * 2, 0.1f, 0.04f}, Wood, 0.015f);
    cabinet.Box({{0, -GlassSize.y / 2 - 0.05f, 0.0f}}, {half * 2, 0.1f, 0.04f}, Wood, 0.015f);
    // Each upright spans 0.41 to 0.47 from the middle, so its inner edge meets the edge of the
    // glass without covering it.
    for (const float side : {-1.f, 1.f})
        cabinet.Box({{side * (half - 0.03f), top / 2 - GlassSize.y / 4, 0.0f}}, {0.06f, GlassSize.y + 0.24f, 0.04f},
                    Wood, 0.015f);
    // The drawers under the door.
    for (int drawer = 0; drawer < 2; ++drawer) {
        // Drawers 0.26 high at a pitch of 0.3 leave a gap of 0.04. Their centres are -0.75 and
        // -1.05, so the lower one ends at -1.18, clear of the floor.
        const float y = -GlassSize.y / 2 - 0.26f - 0.3f * float(drawer);
        cabinet.Box({{0, y, -0.005f}}, {half * 2 - 0.06f, 0.26f, 0.03f}, Lighten(Wood, 0.15f), 0.02f)
            .Box({{0, y, -0.03f}}, {0.16f, 0.035f, 0.03f}, Gold, 0.015f);
    }
    // The handle the prints are round.
    cabinet.Box({{half - 0.1f, 0.08f, -0.03f}}, {0.03f, 0.2f, 0.03f}, Gold, 0.014f);
    // Bottles on the shelves behind the glass.
    for (int shelf = 0; shelf < 2; ++shelf) {
        const float y = -0.35f + 0.45f * float(shelf);
        cabinet.Box({{0, y, 0.2f}}, {half * 2 - 0.1f, 0.02f, 0.36f}, Cream, 0.008f);
        for (int bottle = 0; bottle < 4; ++bottle) {
            const Color glass = bottle % 2 ? Color::Hex(0x3a7d4a) : Color::Hex(0x8a2846);
            const float x = -0.27f + 0.18f * float(bottle);
            // The body is centred 0.12 above the shelf's centre and is 0.22 high, so it stands
            // exactly on the shelf's top face at y + 0.01. The neck starts where the body ends, at
            // y + 0.23.
            cabinet.Cylinder({{x, y + 0.12f, 0.22f}}, 0.04f, 0.22f, glass)
                .Cylinder({{x, y + 0.28f, 0.22f}}, 0.014f, 0.1f, glass)
                .Box({{x, y + 0.12f, 0.178f}}, {0.05f, 0.06f, 0.004f}, Cream, 0.004f);
        }
    }
    return cabinet.Build();
}

// With the bristles at the origin, tilting the brush swings the handle while the bristles stay at
// the tool's position.
MeshPtr BrushMesh() {
    // Lying along its local y, bristles at the origin.
    return MeshBuilder()
        .Detail(4)
        .Cylinder({{0, 0.05f, 0}}, 0.03f, 0.1f, Color::Hex(0x1f1a2e))
        .Cone({{0, -0.005f, 0}}, 0.045f, 0.02f, 0.06f, Color::Hex(0x2a2338))
        .Cylinder({{0, 0.12f, 0}}, 0.016f, 0.05f, Gold)
        .Cylinder({{0, 0.26f, 0}}, 0.013f, 0.24f, Violet)
        .Build();
}

ParticleSystem& Dust(GameObject& parent) {
    auto& dust = parent.Child("Dust").SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>();
    dust.Rate = 60;
    // Starts silent. The rate is already set, so switching emission on is enough to raise dust;
    // the brush controller receives this system for that.
    dust.EmissionEnabled = false;
    dust.Shape = ParticleSystem::Shapes::Cone;
    dust.ConeAngle = 50;
    dust.Radius = 0.02f;
    dust.StartSpeed = {0.05f, 0.3f};
    dust.StartLifetime = {0.3f, 0.7f};
    dust.StartSize = {0.008f, 0.024f};
    dust.Gravity = 0.25f;
    dust.Drag = 2;
    dust.StartColor = Powder.WithAlpha(0.85f);
    dust.Palette = {Powder, Lilac};
    dust.Sprites = {sprites::Circle()};
    return dust;
}

// The comparison is strict: with a limit of 128, a texel of alpha 128 is left out. This drops the
// faint edges of the ridge strokes from the count.
int TexelsAbove(const Texture& picture, uint8_t alpha) {
    return int(std::ranges::count_if(picture.Pixels(), [alpha](Color32 texel) { return texel.a > alpha; }));
}

/// Counts the prints as they come up, and says so.
struct Clues : Component {
    Ref<FingerprintMinigameManager> game;
    Ref<Text> counter, prompt, speech;
    Ref<GameObject> bubble;
    Ref<ParticleSystem> confetti;
    int found = 0, total = 0;

    // Must be called once per print: a repeat for the same print would count it twice and bring
    // the ending early. Calls before the last one stop after updating the counter.
    void Found(ParticleSystem& shine) {
        shine.Play();
        ++found;
        counter->SetText(std::to_string(found) + "/" + std::to_string(total));
        if (found < total) return;
        prompt->SetText("Caught! 🕵️");
        game->Finish(true);
        confetti->Play();
        // Both delays start now, so the second line replaces the first 1.0 later. Neither waits
        // for the other.
        Say("These are the MAID's prints! 😱", 0.2f);
        Say("I was just... dusting! 😅", 1.2f);
    }
    // Calls don't queue: each one sets its own delay, and whichever comes due last is the line
    // left showing.
    void Say(std::string line, float delay) {
        // The text is captured by value because it must outlast this call. Turning the bubble off
        // and on again reactivates it even when an earlier line is still showing.
        Tween::Delay(this, delay, [this, line] {
            speech->SetText(line);
            bubble->SetActive(false).SetActive(true);
        });
    }
};

MiniGameManager& Assemble(GameObject& root) {
    // These statics are built on the first call and reused by later ones, so replaying the game
    // doesn't remake the meshes or redraw the pictures.
    static const MeshPtr cabinet = CabinetMesh(), brush = BrushMesh();
    static const SpritePtr glass = GlassPicture();
    static const std::vector<TexturePtr> ridges = [] {
        std::vector<TexturePtr> all;
        // Kept in the order of Prints, because the loop below pairs mask i with print i. The index
        // is also the seed, which gives each print its own whorl.
        for (size_t i = 0; i < Prints.size(); ++i) all.push_back(RidgeMask(int(i)));
        return all;
    }();
    static const TexturePtr clear = Texture::Create(PrintTexels, PrintTexels), dustClear = Texture::Create(96, 112);

    auto& game = root.Add<FingerprintMinigameManager>();
    game._gameType = MiniGameTypes::Fingerprint;
    game._endGameScore = 100;

    const Stage stage(root, View);
    stage.camera.TakesTouches = true;
    game._camera = stage.camera;
    game._customSun = stage.sun;
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 8;

    // The set's origin is lowered to the floor, so what is placed in it at height 0 stands on the
    // ground. The cabinet hangs from the root instead, as its mesh already reaches down to FloorY.
    GameObject& set = root.Child("Set", {0, FloorY, -0.7f});
    LivingRoom(set, Mood::Peach);
    root.Child("Cabinet").Add<MeshRenderer>(cabinet);

    // He points at his cabinet, then sulks; the maid dusts the shelf, whistling, until the prints give her away.
    auto& relayOfMan = root.Child("Cues").Add<rules::ManAnimationBehaviour>();
    const Person man = Person(set, cast::Mike.Wearing(Outfit::Suit, Blue), "Man").At({-0.85f, 0, 1.35f}).Turned(-15);
    // The opening gesture carries a cue at 0.6 that calls OnGameStarted on the relay, so this clip
    // does more than decorate: dropping the cue drops that call.
    man.Animator()
        .State("Opening", clips::Point(), {Cue(0.6f, relayOfMan, &rules::ManAnimationBehaviour::OnGameStarted)})
        .Then("Idle")
        .Loop("Idle", clips::Think())
        .LoopOn("Finish", clips::Fume());
    man.Animator().Play("Opening");
    game._manAnimator = man.Animator();
    game._manAnimationBehaviour = relayOfMan;

    const Person maid = Person(set, cast::Roxy.With(Hat::Headband).Wearing(Outfit::Dress, Ink), "Maid")
                            .At({0.85f, 0, 1.45f})
                            .Turned(-25);
    maid.Doing(clips::Browse());
    // The state leads back to itself, so once entered the panic repeats.
    maid.Animator().State("Caught", clips::Panic()).Then("Caught");
    maid.Animator().SetEnabled(false);
    game._maidAnimator = maid.Animator();

    // The glass, the powder that settles on it where the brush goes, and the prints under the powder.
    root.Child("Glass", {0, 0, -0.004f}).Add<SpriteRenderer>(glass, GlassSize);
    GameObject& dustObject = root.Child("Powder", {0, 0, -0.006f});
    auto& dust = dustObject.Add<PaintableTexture>(dustClear, GlassSize);
    dustObject.Add<SpriteRenderer>(Sprite::Create(dust.Texture()), GlassSize).SetColor(White.WithAlpha(0.28f));

    Canvas& canvas = GameCanvas(root);
    game._canvas = canvas;
    Text& prompt = Prompt(canvas, "Dust for prints! 🖌️");
    const Counter counter = CounterPill(canvas, "Prints", "🔍", "0/" + std::to_string(Prints.size()));
    counter.pill.At(Anchors::Bottom, {0, 250});
    const Bubble bubble = SpeechBubble(canvas, "Speech", "", {760, 120}, -120);
    // Hidden and empty until the first Say fills it and switches it on.
    bubble.body.At(Anchors::Top, {60, -430}).Hidden();

    auto& clues = root.Add<Clues>();
    clues.game = game;
    clues.counter = counter.text;
    clues.prompt = prompt;
    clues.speech = bubble.text;
    clues.bubble = bubble.body.Object();
    // The goal follows the list, so adding a print to Prints raises the counter's total and the
    // number needed to finish.
    clues.total = int(Prints.size());
    clues.Say("Who's been at my wine?! 🍷", 0.4f);

    // The powder film and the prints all go into one list, so a single stroke marks the film and
    // whatever print lies under it.
    std::vector<Ref<PaintableTexture>> surfaces{dust};
    for (size_t i = 0; i < Prints.size(); ++i) {
        const Print& print = Prints[i];
        GameObject& object =
            root.Child("Print", {print.at, -0.008f - 0.0005f * float(i)}).SetLocalEuler({0, 0, print.turn});
        auto& surface = object.Add<PaintableTexture>(clear, print.size);
        // Limits the powder to the ridges, so brushing brings up the whorl instead of a plain
        // smear.
        surface.SetMask(ridges[i], TextureChannel::Alpha);
        object.Add<SpriteRenderer>(Sprite::Create(surface.Texture()), print.size);
        auto& changes = object.Add<ChangeCounter>();
        changes.Target = surface;
        changes.Tolerance = 70;
        auto& watcher = object.Add<ChangeCounterBehaviour>();
        watcher.Counter = changes;
        // The goal scales with each mask: one with 1000 solid texels would need 700.
        watcher.PaintValue = float(TexelsAbove(*ridges[i], 128)) * FoundShare;
        watcher._trend = Trend::Ascending;
        auto& shine = Sparkles(object, {0, 0, -0.02f}, White);
        // Both captures refer to components, not to locals of this function, so they outlast it.
        // Each print gets its own shine.
        watcher._onPaintEnd.Add(&clues, [&clues, &shine] { clues.Found(shine); });
        surfaces.push_back(surface);
    }

    // Touches anywhere in front of the glass steer the brush.
    GameObject& pad = root.Child("Touch pad", {0, 0, -0.4f});
    // The pad has no renderer and lies nearer the camera than the brush and cabinet. At 6 by 6 it
    // reaches far past the glass, so a drag may start beside the cabinet.
    pad.Add<BoxCollider>(Vec3(6, 6, 0.01f));
    auto& relay = pad.Add<ShirtCleaningInputManager>();

    GameObject& tool = root.Child("Brush", ToolStart);
    // Zero scale keeps the brush out of sight at the start.
    GameObject& tilt = tool.Child("Tilt").SetLocalScale(0.f);
    // The tilt is set in world angles each frame; this undoes its resting turn so that the brush leans up and right.
    tilt.Child("Model")
        .SetLocalRotation(Math::Inverse(Math::Euler({-114, -105, 112})) * Math::Euler({-20, 0, -30}))
        .Add<MeshRenderer>(brush);
    auto& controller = root.Add<FingerprintBrushController>();
    controller._inputManager = relay;
    controller._movingObject = tool;
    controller._targetPosWithoutLerp = root.Child("Aim", ToolStart);
    controller._angularObject = tilt;
    controller._stepSize = ToolStep;
    // Keeps the brush's centre within 0.37 across and 0.45 up or down. The margin of 0.04 is less
    // than the brush's radius of 0.05, so powder can still reach the glass's edges.
    controller._xMin = -GlassSize.x / 2 + 0.04f;
    controller._xMax = GlassSize.x / 2 - 0.04f;
    controller._yMin = -GlassSize.y / 2 + 0.04f;
    controller._yMax = GlassSize.y / 2 - 0.04f;
    controller._animator = tilt.Add<Animator>();
    controller._animator->Loop("Dusting", clips::Wave());
    controller._animator->SetEnabled(false);
    auto& painter = tool.Add<HitNearbyPainter>();
    painter.Brush = {.Color = Color32(Powder), .Radius = 0.05f, .Hardness = 0.3f, .Strength = 0.35f, .Spacing = 0.25f};
    painter.Targets = surfaces;
    // Cancels the brush's distance from the glass: from z = -0.06, an offset of 0.06 puts the
    // painting point on the plane z = 0.
    painter.Tip = {0, 0, -ToolStart.z};
    painter.SetEnabled(false);
    controller._hitNearby = painter;
    controller._particles.Particles = {Dust(tool)};
    game._controller = controller;

    // Found plays this on the last print, so it must be set before play can get that far.
    clues.confetti = Confetti(root, {0, 0.6f, -0.3f});
    return game;
}

}  // namespace

// Hands over Assemble without calling it, so nothing is built until the template is used.
Template<MiniGameManager> Fingerprint() {
    return {"Fingerprint", Assemble};
}

}  // namespace content
