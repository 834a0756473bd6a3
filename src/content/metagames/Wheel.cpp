/*
 * Builds the wheel game: a lit studio, two wheels of prizes, buttons made of meshes and a canvas
 * for the heading. Assemble creates the game component, camera and scenery, then AddWheel makes
 * each wheel from a WheelLook, with AddSlice placing the prizes in look order. What turns hangs
 * under the child Spinning, while pointer, bulbs and confetti stay on the wheel's root. The angles
 * are written out as 60 degrees a slice, so they hold for six slices and must change along with
 * the slice count.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/kit/Sculpt.h"
#include "content/metagames/MetaGames.h"
#include "content/metagames/Treasure.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "metagames/WheelOfFortune.h"

namespace content::metagames {

using namespace kit::palette;
using namespace WheelOfFortune;
using Relay = Utilities::AnimEventTriggerDetector;

namespace {

// ContentRadius is how far from the wheel's middle a slice has its origin, where the prize sits.
// Wedge and AddSlice must both use it, or the tips of the wedges would not meet.
constexpr float Radius = 2.9f, ContentRadius = 1.95f;
const Vec3 WheelCentre{0, 5.6f, 0};

// Both arrays run in slice order, so the colour and the money at the same index belong together.
struct WheelLook {
    std::array<Color, Wheel::SliceCount> colors;
    std::array<int, Wheel::SliceCount> money;
    Color rim;
};

const WheelLook Free{{Pink, Gold, Blue, Violet, Mint, Orange}, {100, 250, 50, 500, 150, 300}, treasure::Gold};
const WheelLook Mega{{Violet, treasure::Gold, Color::Hex(0x6d4cd6), treasure::Gold, Violet, treasure::Gold},
                     {1000, 600, 2000, 750, 1500, 900},
                     treasure::PaleGold};

MeshRenderer& AddMesh(GameObject& parent, std::string name, MeshPtr mesh, MaterialPtr material = {},
                      Placement at = {}) {
    GameObject& object = parent.Child(std::move(name), at.position).SetLocalEuler(at.euler).SetLocalScale(at.scale);
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

/// A sixth of the wheel, drawn around the point where its prize sits, with the wheel's middle below it.
MeshPtr Wedge(Color color) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(color, [color] {
        // The first point is the wheel's middle. The arc then runs from -30 to 30 degrees in eight
        // steps of 7.5, and its top lies 2.9 - 1.95 = 0.95 above the prize.
        std::vector<Vec2> outline{{0, -ContentRadius}};
        for (int step = 0; step <= 8; ++step) {
            const float angle = glm::radians(-30.f + 7.5f * float(step));
            outline.emplace_back(Radius * std::sin(angle), Radius * std::cos(angle) - ContentRadius);
        }
        // The lighter inlay is the same outline at 0.86, nearer to the viewer, which leaves a
        // border of the full colour.
        return MeshBuilder()
            .Extrude({{0, 0, 0.1f}}, outline, 0.2f, color)
            .Extrude({{0, 0, -0.02f}, {}, {0.86f, 0.86f, 1}}, outline, 0.04f, Lighten(color, 0.25f))
            .Build();
    });
}

MeshPtr Rim(Color color) {
    static kit::Memo<Color, MeshPtr> made;
    return made.Get(color, [color] {
        MeshBuilder rim;
        rim.Detail(4).Torus({{0, 0, 0.05f}, {90, 0, 0}}, Radius + 0.1f, 0.2f, color);
        rim.Cylinder({{0, 0, 0.25f}, {90, 0, 0}}, Radius + 0.05f, 0.12f, Shade(color, 0.4f));
        for (int i = 0; i < Wheel::SliceCount; ++i) {
            // Bars at multiples of 60 degrees cover the joins, as the slices are centred 30
            // degrees off them. Each reaches from 0.05 to 2.95, and the hub hides the inner end.
            rim.Push({{}, {0, 0, 60.f * float(i)}})
                .Box({{0, (Radius + 0.1f) / 2, -0.02f}}, {0.09f, Radius, 0.26f}, White, 0.04f)
                .Pop();
        }
        rim.Cylinder({{0, 0, -0.1f}, {90, 0, 0}}, 0.55f, 0.35f, color)
            .Cylinder({{0, 0, -0.2f}, {90, 0, 0}}, 0.4f, 0.3f, Lighten(color, 0.5f));
        return rim.Build();
    });
}

/// Twelve bulbs round the rim, in two sets that blink in turn.
MeshPtr Bulbs(int set) {
    static const std::array<MeshPtr, 2> meshes = [] {
        std::array<MeshPtr, 2> built;
        for (int which = 0; which < 2; ++which) {
            MeshBuilder bulbs;
            bulbs.Detail(2);
            // The 24 places are 15 degrees apart; set 0 takes the even ones and set 1 the odd, 12
            // each. The bulbs are white, which leaves their colour to SetColor.
            for (int i = which; i < 24; i += 2) {
                const float angle = glm::radians(15.f * float(i));
                bulbs.Sphere({{(Radius + 0.12f) * std::sin(angle), (Radius + 0.12f) * std::cos(angle), -0.12f}}, 0.13f,
                             White);
            }
            built[size_t(which)] = bulbs.Build();
        }
        return built;
    }();
    return meshes[size_t(set)];
}

// The tip is 0.5 below the origin. Placed at Radius + 0.25 it ends at 2.65, inside the wedges'
// outer edge at 2.9.
MeshPtr Pointer() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Extrude({{0, 0, -0.2f}}, {{-0.42f, 0.45f}, {0.42f, 0.45f}, {0, -0.5f}}, 0.25f, Red)
                                    .Sphere({{0, 0.42f, -0.35f}}, 0.22f, treasure::Gold)
                                    .Build();
    return mesh;
}

// After the scale of 1.2 in AddScenery the pole is 3.84 high, past the rim's lowest point at 2.4,
// and its front at 0.36 stays behind the rim's back at 0.31.
MeshPtr Stand() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Box({{0, 1.6f, 0.5f}}, {0.5f, 3.2f, 0.4f}, Shade(Violet, 0.2f), 0.15f)
                                    .Box({{0, 0.15f, 0.5f}}, {3, 0.3f, 1.4f}, Violet, 0.15f)
                                    .Box({{0, 0.34f, 0.5f}}, {2.6f, 0.1f, 1.1f}, treasure::Gold, 0.05f)
                                    .Build();
    return mesh;
}

Slice& AddSlice(GameObject& wheel, int index, const WheelLook& look) {
    // Slice 0 is turned by 30 degrees and slice 1 by -30, so they lie left and right of the top,
    // and the rest follow clockwise. As built, the pointer stands on the join between those two.
    // The turn also makes each slice's own up point away from the middle.
    const float angle = -(60.f * float(index) - 30.f);
    const float radians = glm::radians(angle);
    GameObject& object = wheel
                             .Child(fmt::format("Slice{}", index + 1),
                                    {-ContentRadius * std::sin(radians), ContentRadius * std::cos(radians), 0})
                             .SetLocalEuler({0, 0, angle});
    auto& slice = object.Add<Slice>();
    slice._money = look.money[size_t(index)];
    AddMesh(object, "Wedge", Wedge(look.colors[size_t(index)]), treasure::Shiny());

    // Picks dark text with a white outline for pale slices. The colours are compared exactly, so
    // another pale one must be added here.
    const bool light = look.colors[size_t(index)] == treasure::Gold || look.colors[size_t(index)] == Mint;
    slice._text = TextLabel::Create(object, "Money", std::to_string(slice._money), 0.5f, light ? Ink : White)
                      .At({0, -0.25f, -0.15f})
                      .Outlined(light ? White : Ink, 0.05f);
    GameObject& coins = object.Child("Coins", {0, 0.35f, -0.2f});
    AddMesh(coins, "Coin", treasure::Coin(), treasure::Shiny(), {{0, 0, 0}, {0, 0, 0}, Vec3(0.42f)});
    AddMesh(coins, "Coin2", treasure::Coin(), treasure::Shiny(), {{0.2f, -0.08f, 0.05f}, {0, 0, 12}, Vec3(0.36f)});
    slice._obj = coins;

    // The other form of the prize, in nearly the same place as the coins, so it starts off. It is
    // this parent that is inactive, not the object of the renderer stored below, which has no
    // sprite yet.
    GameObject& picture = object.Child("Picture", {0, 0.05f, -0.2f}).SetActive(false);
    auto& halo = picture.Child("Halo", {0, 0, 0.02f}).Add<SpriteRenderer>(kit::sprites::Glow(), Vec2(1.9f));
    halo.SetColor(White);
    slice._objImage = picture.Child("Image").Add<SpriteRenderer>(nullptr, Vec2(1.35f));
    return slice;
}

template <class W>
W& AddWheel(GameObject& parent, std::string name, const WheelLook& look) {
    GameObject& root = parent.Child(std::move(name), WheelCentre);
    auto& wheel = root.Add<W>();
    // On the root, so it stays still while the wheel turns.
    root.Add<BoxCollider>(Vec3{2 * Radius, 2 * Radius, 0.6f});

    GameObject& spinning = root.Child("Spinning");
    wheel.WheelObject = spinning;
    AddMesh(spinning, "Rim", Rim(look.rim), treasure::Shiny());
    for (int i = 0; i < Wheel::SliceCount; ++i) wheel.Slices.emplace_back(AddSlice(spinning, i, look));

    GameObject& lights = root.Child("Bulbs");
    AddMesh(lights, "A", Bulbs(0), treasure::Glowing()).SetColor(treasure::PaleGold);
    AddMesh(lights, "B", Bulbs(1), treasure::Glowing()).SetColor(White);
    // Step keys swap the sets after 0.4 s without a blend, so one is lit whenever the other is
    // dark.
    kit::Loops(lights, Clip(0.8f)
                           .Active("A", {{0, true}, {0.4f, false, Ease::Step}, {0.8f, true, Ease::Step}})
                           .Active("B", {{0, false}, {0.4f, true, Ease::Step}, {0.8f, false, Ease::Step}})
                           .Share());
    AddMesh(root, "Pointer", Pointer(), treasure::Shiny(), {{0, Radius + 0.25f, -0.35f}});

    // The confetti waits under an inactive holder until that is switched on.
    GameObject& particles = root.Child("Particles", {0, 0, -1}).SetActive(false);
    particles.Add<Particles>();
    auto& confetti = kit::Automatic(kit::Confetti(particles, {0, -1.5f, 0}));
    confetti.UnscaledTime = true;
    confetti.Object().SetLocalScale(2.2f);
    wheel.Particles = particles;
    return wheel;
}

MeshPtr ButtonMesh(Color color, Vec2 size) {
    static kit::Memo<std::pair<Color, float>, MeshPtr> made;
    return made.Get({color, size.x}, [=] {
        return MeshBuilder()
            .Box({{0, -0.08f, 0.06f}}, {size.x, size.y, 0.3f}, Shade(color, 0.35f), size.y * 0.45f)
            .Box({{0, 0, -0.05f}}, {size.x, size.y, 0.3f}, color, size.y * 0.45f)
            .Box({{0, size.y * 0.22f, -0.19f}}, {size.x * 0.8f, size.y * 0.16f, 0.04f}, Lighten(color, 0.35f),
                 size.y * 0.07f)
            .Build();
    });
}

Wheel3DButton& AddButton(GameObject& parent, std::string name, Vec3 at, std::string label, Color color, Vec2 size,
                         bool plain = false) {
    GameObject& root = parent.Child(std::move(name), at).SetActive(false);
    auto& button = root.Add<Wheel3DButton>();
    // On the root rather than the model, so the touch area keeps its size while the face grows and
    // shrinks.
    root.Add<BoxCollider>(Vec3{size.x, size.y, 0.5f});
    auto& relay = root.Add<Relay>();
    button._animEventTriggerDetector = relay;

    GameObject& model = root.Child("Model");
    // A plain button is a smaller label alone, and it does not pulse while idle.
    if (!plain) AddMesh(model, "Face", ButtonMesh(color, size), treasure::Shiny());
    TextLabel::Create(model, "Label", std::move(label), plain ? 0.42f : 0.5f, plain ? White : White)
        .At({0, 0, -0.25f})
        .Outlined(Ink, 0.07f);

    const ClipPtr open = Clip(0.4f).Scale("Model", {{0, 0.f}, {0.4f, 1.f, Ease::OutBack}}).Share();
    const ClipPtr idle = Clip(1.1f).Scale("Model", {{0, 1.f}, {0.55f, 1.06f}, {1.1f, 1.f}}).Share();
    const ClipPtr press = Clip(0.3f).Scale("Model", {{0, 1.f}, {0.08f, 0.86f, Ease::OutQuad}, {0.3f, 1.f}}).Share();
    const ClipPtr close = Clip(0.3f).Scale("Model", {{0, 1.f}, {0.3f, 0.f, Ease::InBack}}).Share();
    auto& animator = kit::UnscaledAnimator(root);
    // Hidden holds the model at zero size until Open. Close ends at zero again, and at that point,
    // 0.3 s, the relay reports Closed; the cue has to move with the clip's length.
    animator.State("Hidden", Clip(0.1f).Scale("Model", {{0, 0.f}}).Share())
        .On("Open", open)
        .Then("Idle")
        .Loop("Idle", plain ? Clip(1).Share() : idle)
        .On("Spin", press)
        .Then("Idle")
        .On("Close", close, {Cue(0.3f, relay, &Relay::OnAnimEvent, std::string("Closed"))});
    button._animator = animator;
    return button;
}

void AddScenery(GameObject& root) {
    GameObject& set = kit::Studio(root, kit::Mood::Lilac);
    set.SetLocalScale(2.6f).SetLocalPosition({0, 0, 1.5f});
    AddMesh(root, "Stand", Stand(), treasure::Shiny(), {{0, 0, 0}, {}, Vec3(1.2f)});
    auto& glow = root.Child("Glow", WheelCentre + Vec3{0, 0, 1.2f}).Add<SpriteRenderer>(kit::sprites::Rays(), Vec2(11));
    glow.SetColor(treasure::Gold.WithAlpha(0.55f));
    // One full turn in 20 s, linear so that it neither slows nor jumps where the loop starts
    // again.
    kit::Loops(glow.Object(), Clip(20).Rotation("", {{0, {}}, {20, {0, 0, -360}, Ease::Linear}}).Share());
}

WheelOfFortuneManager& Assemble(GameObject& root) {
    root.SetActive(false).SetLayer(Layers::MicroGame);
    auto& game = root.Add<WheelOfFortuneManager>();
    game._microGameType = MicroGameTypes::Spinner;

    const Vec3 eye{0, 4.9f, -24}, target{0, 4.5f, 0};
    auto& camera = root.Child("Camera", eye).Add<Camera>();
    camera.Object().SetLocalRotation(Math::LookRotation(target - eye));
    camera.FieldOfView = 34;
    camera.Depth = 2;
    camera.CullingMask = Layers::Mask(Layers::MicroGame);
    // The buttons are colliders in the scene rather than widgets on the canvas, so touches must
    // come through this camera.
    camera.TakesTouches = true;
    camera.NearClip = 1;
    camera.FarClip = 80;
    game._camera = camera;
    auto& sun = root.Child("Sun").SetLocalEuler({36, -22, 0}).Add<Light>();
    game._customSun = sun;
    // Has to exceed the 24 or so from the eye to the wheel, or shadows there would be cut off.
    game._customShadowDistance = 40;
    game._useCustomShadowDistance = true;

    AddScenery(root);
    auto& level = root.Child("Wheels").Add<WheelOfFortuneLevelManager>();
    level.SoftWheel = AddWheel<SoftWheel>(level.Object(), "SoftWheel", Free);
    auto& mega = AddWheel<RewardedWheel>(level.Object(), "MegaWheel", Mega);
    // Lies behind the wheel. The glow is 8.2 across, so it reaches 0.9 beyond the rim's outer edge
    // at 3.2.
    GameObject& shine = mega.Object().Child("Shine", {0, 0, 0.4f});
    auto& ring = shine.Add<SpriteRenderer>(kit::sprites::Glow(), Vec2(2 * Radius + 2.4f));
    ring.SetColor(treasure::Gold);
    mega._animator = kit::UnscaledAnimator(shine)
                         .Loop("Idle", Clip(1.6f).Scale("", {{0, 1.f}, {0.8f, 1.04f}, {1.6f, 1.f}}).Share())
                         .State("Mega_Wheel_Gold_Shine", Clip(3).Scale("", {{0, 1.f}, {0.4f, 1.18f}, {3, 1.f}}).Share())
                         .Then("Idle");
    mega._mainSlice = mega.Slices.front();
    level.RewardedWheel = mega;

    // Everything stands above the studio's floor, which would hide it from the camera.
    level.TurnButton = AddButton(level.Object(), "TurnButton", {0, 1.9f, -6}, "SPIN!", Green, {3.2f, 1.1f});
    level.RewardedButton =
        AddButton(level.Object(), "RewardedButton", {0, 1.9f, -6}, "🎬 MEGA SPIN", Pink, {3.9f, 1.1f});
    level.NoThanksButton =
        AddButton(level.Object(), "NoThanksButton", {0, 0.9f, -6}, "No thanks", White, {2.6f, 0.7f}, true);
    game._fortuneLevels = {level};

    auto& canvas = kit::GameCanvas(root, "Canvas");
    game._canvas = canvas;
    kit::Ribbon(canvas, "Heading", "Lucky wheel!", Pink, 760).At(Anchors::Top, {0, -300});
    kit::Label(canvas, "Prompt", "Spin to win a prize!", 56).At(Anchors::Top, {0, -420});
    // Runs once the whole tree exists, since the camera draws this layer alone.
    root.SetLayerRecursively(Layers::MicroGame);
    return game;
}

}  // namespace

Template<MicroGameManager> WheelOfFortuneGame() {
    return {"WheelOfFortune", [](GameObject& root) -> MicroGameManager& { return Assemble(root); }};
}

}  // namespace content::metagames
