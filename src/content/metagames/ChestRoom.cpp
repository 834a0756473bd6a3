/*
 * Builds the treasure room where the player spends keys on chests, and hands its parts to a
 * `ChestOpeningMetaMiniGameManager`. `AddChestRoom` makes an inactive root with the manager on it,
 * then a camera, a light, the vault, nine places, nine chests and the interface, storing
 * references in the manager's fields along the way. The animations find their targets by child
 * name, so names such as "Model/Lid", "Amount" and "Face" must stay the same in the objects and in
 * the clips. What happens on a tap is left to the manager and the chest behaviours.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/metagames/MetaGames.h"
#include "content/metagames/Treasure.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "metagames/ChestOpeningMetaMiniGameManager.h"

namespace content::metagames {

using namespace kit::palette;
using Relay = Utilities::AnimEventTriggerDetector;

namespace {

/// Far from where the mini-games are built, and beyond what their cameras see.
const Vec3 RoomStage{0, -600, 0};
// The nine places match the eight entries of `looks` plus the mega chest in `AddChestRoom`; change
// them together.
constexpr int Columns = 3, Rows = 3;
// `OpenedAt` falls inside the opening clip of `OpenSeconds`: the amount appears at 0.5 and has
// until 0.8 to grow.
constexpr float ChestScale = 0.8f, OpenSeconds = 0.8f, OpenedAt = 0.5f;

// `primary` picks banknotes and a gold amount over sparkles and a blue one, and is passed on to
// the chest as `_isPrimaryScore`. `mega` makes the chest 1.15 times as big and adds the glow and
// the badge.
struct ChestLook {
    Color wood, bands;
    bool primary;
    bool mega = false;
};

MeshRenderer& AddMesh(GameObject& parent, std::string name, MeshPtr mesh, MaterialPtr material = {},
                      Vec3 position = {}) {
    auto& renderer = parent.Child(std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(material));
    return renderer;
}

/// The vault: deep blue walls with gold trim, heaps of coins and gems in the corners.
const kit::Scenery& Vault() {
    // Built on the first call and shared by later ones, so the meshes are made once however often
    // a room is added.
    static const kit::Scenery vault = [] {
        const Color floor = Color::Hex(0x3b3f9e), wall = Color::Hex(0x2c3a8f);
        kit::Room room({.wall = wall,
                        .panelling = Color::Hex(0x4a3fb0),
                        .floor = floor,
                        .flooring = kit::Flooring::Carpet,
                        .width = 10,
                        .backWall = 5.2f});
        // The rugs lie at 0.005 and 0.01 to keep clear of the floor and of each other. The upper
        // one is 0.4 smaller both ways, which leaves a violet border of 0.2.
        room.Lay(kit::props::Rug({6.6f, 6.4f}, Violet), {0, 0.005f, 1.3f})
            .Lay(kit::props::Rug({6.2f, 6}, Color::Hex(0x6d4cd6)), {0, 0.01f, 1.3f})
            .Hang(kit::props::Bunting(8), {0, 3.7f})
            .Hang(kit::props::Picture(kit::props::Motif::Star, Gold), {-2.6f, 2.5f}, 1.3f)
            .Hang(kit::props::Picture(kit::props::Motif::Heart, Gold), {2.6f, 2.5f}, 1.3f);
        // All the coins, gems and pillars go into one builder and reach the room as a single mesh.
        MeshBuilder heaps;
        for (const float side : {-1.f, 1.f}) {
            for (int i = 0; i < 7; ++i) {
                const auto f = float(i);
                heaps.Cylinder({{side * (3.6f - 0.08f * f), 0.05f + 0.1f * f, 4.2f - 0.3f * f}, {0, 0, 8 * side}},
                               0.55f - 0.05f * f, 0.1f, i % 2 ? treasure::Gold : treasure::DeepGold);
            }
            heaps.Box({{side * 3.9f, 1.5f, 4.9f}}, {0.5f, 3, 0.5f}, treasure::Gold, 0.12f);
            heaps.Sphere({{side * 3.9f, 3.15f, 4.9f}}, 0.32f, treasure::PaleGold);
            heaps.Append({{side * 3.1f, 0.35f, 3.4f}, {0, 30 * side, 0}, Vec3(0.5f)}, *treasure::Gem(Pink));
            heaps.Append({{side * 3.5f, 0.3f, 2.6f}, {0, -20 * side, 0}, Vec3(0.45f)}, *treasure::Gem(Blue));
        }
        // Treasure spills towards the front, where the camera looks down on it.
        for (const float side : {-1.f, 1.f}) {
            for (int i = 0; i < 9; ++i) {
                const auto f = float(i);
                // Three coins to a layer and three layers: coin 7 is in column 1 of layer 2, at x
                // = 2.17, y = 0.23, z = -0.95 on the right. The tilt grows with the number, from
                // flat for coin 0 to 64 and 48 degrees for coin 8, so the pile looks spilled and
                // not stacked.
                const Vec3 at{side * (2.35f - 0.18f * float(i % 3)), 0.05f + 0.09f * float(i / 3),
                              -1.1f + 0.35f * float(i % 3) - 0.1f * float(i / 3)};
                heaps.Cylinder({at, {8 * side * f, 0, 6 * f}}, 0.3f, 0.09f,
                               i % 2 ? treasure::Gold : treasure::DeepGold);
            }
            heaps.Append({{side * 2.05f, 0.3f, -0.4f}, {20, 25 * side, 0}, Vec3(0.4f)}, *treasure::Gem(Pink));
            heaps.Append({{side * 2.45f, 0.35f, 0.2f}, {-15, -30 * side, 0}, Vec3(0.38f)}, *treasure::Gem(Green));
        }
        room.Put(heaps.Build(), {});
        return room.Finish();
    }();
    return vault;
}

/// The lid flies open, the money rises out of it, and the amount stays above the chest.
Animator& AddChestAnimation(GameObject& chest, Relay& relay, ParticleSystem& burst, ParticleSystem& glitter,
                            bool mega) {
    // The same product sets the model's scale in `AddChest`. The clips write that scale as well,
    // so if the two differed the chest would change size once it is animated.
    const float size = ChestScale * (mega ? 1.15f : 1.f);
    // Rests for two seconds, then gives a short twitch of the lid and body to invite a tap.
    Clip closed = Clip(2.4f)
                      .Rotation("Model/Lid", {{0, {}}, {2.0f, {}}, {2.1f, {-9, 0, 0}}, {2.2f, {}}, {2.4f, {}}})
                      .Scale("Model", {{0, size}, {2.0f, size}, {2.1f, size * 1.05f}, {2.4f, size}})
                      .Active("Amount", {{0, false}});
    // The body squashes, overshoots and settles: 0.704, 0.896 and 0.8 for an ordinary chest. The
    // lid starts at 0.1, before the squash ends, and is open by 0.35. The amount is switched on at
    // a scale of zero, so it grows into view and does not pop up at full size.
    Clip open =
        Clip(OpenSeconds)
            .Scale("Model",
                   {{0, size}, {0.12f, size * 0.88f, Ease::OutQuad}, {0.3f, size * 1.12f, Ease::OutBack}, {0.5f, size}})
            .Rotation("Model/Lid", {{0.1f, {}}, {0.35f, {-125, 0, 0}, Ease::OutBack}})
            .Active("Amount", {{0, false}, {OpenedAt, true, Ease::Step}})
            .Scale("Amount", {{OpenedAt, 0.f}, {OpenSeconds, 1.f, Ease::OutBack}})
            .Offset("Amount", {{OpenedAt, {0, -0.4f, 0}}, {OpenSeconds, {}, Ease::OutBack}});
    // Repeats the pose in which the opening ends, so the change of state does not show. The pulse
    // ends at the scale it began with, which makes the loop seamless.
    Clip opened = Clip(1.2f)
                      .Scale("Model", {{0, size}})
                      .Rotation("Model/Lid", {{0, {-125, 0, 0}}})
                      .Active("Amount", {{0, true}})
                      .Scale("Amount", {{0, 1.f}, {0.6f, 1.08f}, {1.2f, 1.f}});
    // These paths exist on the mega chest alone, so they are added here and not in the clips
    // above. The badge goes as soon as the chest opens, while the glow stays until the opened
    // state begins.
    if (mega) {
        closed.Active("Badge", {{0, true}}).Active("Glow", {{0, true}});
        open.Active("Badge", {{0, false}});
        opened.Active("Badge", {{0, false}}).Active("Glow", {{0, false}});
    }
    auto& animator = kit::UnscaledAnimator(chest);
    // The particles start at 0.3, while the lid is still moving. The "Opened" text sent to the
    // relay at 0.5 is an event and not the state of that name, which begins 0.3 seconds later,
    // when the opening clip ends.
    animator.Loop("Closed", closed.Share())
        .On("Open", open.Share(),
            {Cue(0.3f, burst, &ParticleSystem::Play), Cue(0.3f, glitter, &ParticleSystem::Play),
             Cue(OpenedAt, relay, &Relay::OnAnimEvent, std::string("Opened"))})
        .Then("Opened")
        .Loop("Opened", opened.Share());
    return animator;
}

void AddMegaChestLook(GameObject& chest) {
    GameObject& glow = chest.Child("Glow", {0, 0.5f, 0.4f}).SetLocalEuler({52, 0, 0});
    auto& rays = glow.Add<SpriteRenderer>(kit::sprites::Rays(), Vec2(2.8f));
    rays.SetColor(treasure::Gold.WithAlpha(0.8f));
    // The keys hold the whole rotation, so the tilt of 52 degrees is repeated in them; without it
    // the rays would stand upright. Linear easing keeps the turn even across the loop.
    kit::Loops(glow, Clip(8).Rotation("", {{0, {52, 0, 0}}, {8, {52, 0, -360}, Ease::Linear}}).Share());
    auto& sparkles = kit::Continuous(kit::Sparkles(chest, {0, 0.9f, 0}, treasure::PaleGold), 6);
    sparkles.UnscaledTime = true;
    GameObject& badge = chest.Child("Badge", {0, 1.3f, -0.2f}).SetLocalEuler({52, 0, 0});
    auto& pill = badge.Child("Plate", {0, 0, 0.05f}).Add<SpriteRenderer>(kit::sprites::Rounded(), Vec2{1.25f, 0.46f});
    pill.SetColor(Pink);
    TextLabel::Create(badge, "Label", "🎬 MEGA", 0.26f).Outlined(Ink, 0.05f);
    kit::Loops(badge, kit::ui_clips::Pulse());
}

// `Chest` is `ChestBehaviour` or `RewardedChestBehaviour`; any type works that has the four fields
// filled in here.
template <class Chest>
Chest& AddChest(GameObject& parent, std::string name, const ChestLook& look) {
    GameObject& root = parent.Child(std::move(name));
    auto& chest = root.Add<Chest>();
    chest._isPrimaryScore = look.primary;
    // It sits on the root and not on the model, so the area for taps keeps its size while the
    // model squashes and stretches.
    root.Add<BoxCollider>(Vec3{1.15f, 0.95f, 0.8f}).Center = {0, 0.45f, 0};
    auto& relay = root.Add<Relay>();
    chest._animEventTriggerDetector = relay;

    // Body, lid and particles hang under the model and follow its scale; the amount is its sibling
    // and has its own.
    GameObject& model = root.Child("Model");
    model.SetLocalScale(ChestScale * (look.mega ? 1.15f : 1.f));
    AddMesh(model, "Body", treasure::ChestBody(look.wood, look.bands), treasure::Shiny());
    auto& lid = AddMesh(model, "Lid", treasure::ChestLid(look.wood, look.bands), treasure::Shiny(), {0, 0.62f, 0.4f});
    lid.Object().SetLocalEuler({});

    auto& burst = kit::Banknotes(model, {0, 0.8f, 0});
    if (!look.primary) {
        burst.Sprites = {kit::sprites::Sparkle(), kit::sprites::Star()};
        burst.Palette = {Blue, Lighten(Blue, 0.6f), Violet, White};
    }
    burst.UnscaledTime = true;
    auto& glitter = kit::Sparkles(model, {0, 0.9f, 0}, look.primary ? Gold : Blue);
    glitter.UnscaledTime = true;

    // Seen from the camera, which looks down on the chests from their front.
    GameObject& amount = root.Child("Amount", {0, 1.25f, -0.2f}).SetLocalEuler({52, 0, 0}).SetActive(false);
    GameObject& plate = amount.Child("Plate", {0, 0, 0.05f});
    auto& pill = plate.Add<SpriteRenderer>(kit::sprites::Rounded(), Vec2{1.2f, 0.48f});
    pill.SetColor(Ink.WithAlpha(0.8f));
    TextLabel::Create(amount, "Icon", look.primary ? "💵" : "💎", 0.28f).At({-0.34f, 0.02f, 0});
    chest._moneyAmountText = TextLabel::Create(amount, "Text", "0", 0.34f, look.primary ? Gold : Lighten(Blue, 0.4f))
                                 .At({0.18f, 0, 0})
                                 .Outlined(Ink, 0.05f);
    // Comes before the animation, whose mega clips refer to the "Badge" and "Glow" made here.
    if (look.mega) AddMegaChestLook(root);
    chest._animator = AddChestAnimation(root, relay, burst, glitter, look.mega);
    return chest;
}

/// The keys the player holds, as a row of gold discs under the heading.
std::vector<Ref<KeyBehaviour>> AddKeys(GameObject& parent) {
    std::vector<Ref<KeyBehaviour>> keys;
    auto& row = RectTransform::Create(parent, "Keys").At(Anchors::Bottom, {0, 265});
    for (int i = 0; i < 3; ++i) {
        auto& slot = RectTransform::Create(row, "Key" + std::to_string(i + 1)).At({float(i - 1) * 170, 0});
        kit::Disc(slot, "Socket", 150, Ink.WithAlpha(0.5f));
        auto& face = kit::Disc(slot, "Face", 136, Gold);
        kit::Disc(face, "Shine", 110, Lighten(Gold, 0.4f));
        kit::Emoji(face, "Icon", "🔑", 86).Tilted(-20);
        auto& key = slot.Object().Add<KeyBehaviour>();
        // The face hops up and shrinks to nothing, which leaves the dark socket showing as a spent
        // key.
        const ClipPtr use = Clip(0.5f)
                                .Offset("Face", {{0, {}}, {0.2f, {0, 60, 0}, Ease::OutQuad}, {0.5f, {}, Ease::InQuad}})
                                .Scale("Face", {{0, 1.f}, {0.2f, 1.25f}, {0.5f, 0.f, Ease::InBack}})
                                .Share();
        // A later key stays hidden longer, so a refill runs from left to right: the third waits
        // until 0.24, and all are full size at 0.45.
        const ClipPtr reset =
            Clip(0.45f).Scale("Face", {{0, 0.f}, {0.12f * float(i), 0.f}, {0.45f, 1.f, Ease::OutBack}}).Share();
        auto& animator = kit::UnscaledAnimator(slot.Object());
        // A key goes round in a circle: "Use" leads to "Used", which holds the face at zero, and
        // "Reset" brings it back to "Ready".
        animator
            .Loop("Ready",
                  Clip(1.4f).Rotation("Face", {{0, {0, 0, -6}}, {0.7f, {0, 0, 6}}, {1.4f, {0, 0, -6}}}).Share())
            .On("Use", use)
            .Then("Used")
            .State("Used", Clip(0.1f).Scale("Face", {{0, 0.f}}).Share())
            .On("Reset", reset)
            .Then("Ready");
        key._animator = animator;
        keys.emplace_back(key);
    }
    return keys;
}

void AddInterface(GameObject& room, ChestOpeningMetaMiniGameManager& manager) {
    auto& canvas = kit::GameCanvas(room, "Canvas", screens::CanvasOrder - 2);
    kit::Ribbon(canvas, "Heading", "Treasure room!", Gold, 820).At(Anchors::Top, {0, -300});
    kit::Label(canvas, "Prompt", "Tap a chest to open it", 56).At(Anchors::Top, {0, -420});
    manager._keyBehaviours = AddKeys(canvas);

    auto& offer = RectTransform::Create(canvas, "Offer").At(Anchors::Bottom, {0, 0});
    auto& more = kit::RewardedButton(offer, "MoreKeys", "+3 keys 🔑", Green, {700, 190}).At({0, 580});
    kit::PopsIn(more.Object());
    // The pulse runs on the button's face and the entrance on the button itself, which keeps the
    // two animations on separate objects.
    kit::Loops(kit::FaceOf(more.Object()), kit::ui_clips::Pulse());
    auto& leave = kit::TextButton(offer, "Leave", "No thanks", White).At({0, 420});
    kit::PopsIn(leave.Object());
    manager._watchRewardedButton = more;
    manager._noThanksButton = leave;
}

}  // namespace

void AddChestRoom(GameObject& parent) {
    GameObject& room = parent.Child("ChestRoom", RoomStage).SetActive(false).SetLayerRecursively(Layers::ChestRoom);
    auto& manager = room.Add<ChestOpeningMetaMiniGameManager>();

    const Vec3 eye{0, 8.6f, -5.8f}, target{0, 0, 2.1f};
    auto& camera = room.Child("Camera", eye).Add<Camera>();
    camera.Object().SetLocalRotation(Math::LookRotation(target - eye));
    camera.FieldOfView = 44;
    camera.Depth = 5;
    camera.CullingMask = Layers::Mask(Layers::ChestRoom);
    camera.TakesTouches = true;
    camera.NearClip = 0.3f;
    camera.FarClip = 60;

    auto& sun = room.Child("Sun").SetLocalEuler({48, -30, 0}).Add<Light>();
    sun.Tint = Color::Hex(0xfff0d6);
    sun.Intensity = 1.1f;
    // The light, sky, ambient colour and shadow distance are just stored in the manager; nothing
    // here applies them to the scene.
    manager._customSun = sun;
    manager._customSkyBox = Material::Sky(Night, Color::Hex(0x3a48b8), Night);
    manager._useSkyBoxAsEnvironmentLightingSource = false;
    manager._ambientColor = Color::Hex(0x8f86d8);
    manager._useCustomShadowDistance = true;
    manager._customShadowDistance = 16;

    Vault().AddTo(room);

    GameObject& grid = room.Child("Chests");
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Row 0 is the farthest from the camera: Place1 is at x = -1.42, z = 4, Place5 at x =
            // 0, z = 2 and Place9 at x = 1.42, z = 0.
            const Vec3 at{float(column - 1) * 1.42f, 0, 4.0f - float(row) * 2.0f};
            manager._chestParents.emplace_back(grid.Child(fmt::format("Place{}", row * Columns + column + 1), at));
        }
    }
    // The third value decides the reward, not the colour: the third chest is blue and not primary,
    // yet the eighth is blue and primary.
    const ChestLook looks[] = {{Orange, treasure::Gold, true},    {Pink, treasure::Gold, true},
                               {Blue, treasure::PaleGold, false}, {Orange, treasure::Gold, true},
                               {Mint, treasure::Gold, true},      {Violet, treasure::PaleGold, false},
                               {Pink, treasure::Gold, true},      {Blue, treasure::PaleGold, true}};
    int number = 0;
    for (const ChestLook& look : looks) {
        // Chests are made at the origin of the grid, not under a place. They and the places go to
        // the manager as two separate lists, so putting a chest on a place is left to it.
        manager._chests.emplace_back(AddChest<ChestBehaviour>(grid, fmt::format("Chest{}", ++number), look));
    }
    manager._chests.emplace_back(
        AddChest<RewardedChestBehaviour>(grid, "MegaChest", {Violet, treasure::Gold, true, true}));

    AddInterface(room, manager);
    // Must stay last. The camera draws the ChestRoom layer and no other, so a part left in a
    // different layer would be missing from the picture.
    room.SetLayerRecursively(Layers::ChestRoom);
}

}  // namespace content::metagames
