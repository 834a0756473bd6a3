/*
 * Builds the world-space overlays: a column of key slots, a balloon with a key and two balloons
 * with money. AddOverlays puts them under the handler's parent, inactive and with their type set.
 * In a balloon the root carries the behaviour and the collider, while a child called Look carries
 * the meshes and the animator, so swaying and bursting leave the root's own transform alone.
 * AddBalloonLook supplies the states Float, Reset, Hit and Pop that both kinds of balloon share.
 */
#include "content/kit/Effects.h"
#include "content/kit/WidgetClips.h"
#include "content/metagames/MetaGames.h"
#include "content/metagames/Treasure.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"
#include "metagames/KeyOverlays.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"

namespace content::metagames {

using namespace kit::palette;
using Relay = Utilities::AnimEventTriggerDetector;

namespace {

constexpr float BalloonSize = 1.4f, KeyInBalloon = 0.85f, KeyInSlot = 0.46f;

template <class Overlay>
Overlay& AddOverlay(GameObject& parent, std::string name, OverlayTypes type) {
    // Switched off before the component is added, so that it does not start before its type is
    // known.
    auto& overlay = parent.Child(std::move(name)).SetActive(false).Add<Overlay>();
    overlay._type = type;
    return overlay;
}

MeshRenderer& AddMesh(GameObject& parent, std::string name, MeshPtr mesh, MaterialPtr material = {},
                      Placement at = {}) {
    GameObject& object = parent.Child(std::move(name), at.position).SetLocalEuler(at.euler).SetLocalScale(at.scale);
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.CastsShadow = false;
    return renderer;
}

/// A balloon that sways as it drifts, squashes when it bumps an edge and bursts when popped.
Animator& AddBalloonLook(GameObject& look, Color color, float alpha, std::vector<Cue> popCues) {
    // The Reset clip writes this same scale and so has to end at BalloonSize too.
    look.SetLocalScale(BalloonSize);
    AddMesh(look, "Skin", treasure::BalloonSkin(color), alpha < 1 ? treasure::Clear(alpha) : treasure::Shiny());
    AddMesh(look, "String", treasure::BalloonString(), {}, {{0, -0.6f, 0}});
    auto& burst = kit::Sparkles(look, {}, Gold);
    burst.UnscaledTime = true;
    auto& stars = kit::Stars(look);
    stars.UnscaledTime = true;
    // Added to the caller's own cues, at the moment the skin is swollen most, just before it
    // vanishes at 0.1 s.
    popCues.emplace_back(0.05f, burst, &ParticleSystem::Play);
    popCues.emplace_back(0.05f, stars, &ParticleSystem::Play);

    // The string swings against the balloon: at the start -6 and 8 degrees add up to 2, so it
    // hangs almost straight down.
    const ClipPtr sway = Clip(2.4f)
                             .Rotation("", {{0, {0, 0, -6}}, {1.2f, {0, 0, 6}}, {2.4f, {0, 0, -6}}})
                             .Rotation("String", {{0, {0, 0, 8}}, {1.2f, {0, 0, -8}}, {2.4f, {0, 0, 8}}})
                             .Share();
    const ClipPtr reset = Clip(0.35f).Scale("", {{0, 0.f}, {0.35f, BalloonSize, Ease::OutBack}}).Share();
    // Wider by 1.2 and lower by 0.82, which multiply to 0.98, so the balloon seems to keep its
    // volume.
    const ClipPtr hit =
        Clip(0.3f).Stretch("Skin", {{0, Vec3(1)}, {0.08f, {1.2f, 0.82f, 1}}, {0.3f, Vec3(1), Ease::OutBack}}).Share();
    const ClipPtr pop = Clip(0.6f)
                            .Scale("Skin", {{0, 1.f}, {0.05f, 1.25f, Ease::OutQuad}, {0.1f, 0.f, Ease::InQuad}})
                            .Offset("String", {{0.1f, {}}, {0.6f, {0, -1.5f, 0}, Ease::InQuad}})
                            .Active("String", {{0, true}, {0.59f, false, Ease::Step}})
                            .Share();
    // Reset and Hit lead back to Float, but Pop names no next state, so a burst balloon does not
    // return to its sway by itself.
    auto& animator = kit::UnscaledAnimator(look);
    animator.Loop("Float", sway)
        .On("Reset", reset)
        .Then("Float")
        .On("Hit", hit)
        .Then("Float")
        .On("Pop", pop, std::move(popCues));
    return animator;
}

void AddKeyBalloon(GameObject& parent) {
    auto& overlay = AddOverlay<Floating3DRewardedKeyBubbleOverlayUI>(parent, "KeyBalloon",
                                                                     OverlayTypes::Floating3DRewardedKeyOverlayUI);
    GameObject& root = overlay.Object().Child("Balloon");
    auto& balloon = root.Add<Floating3DRewardedKeyBubbleUIElement>();
    auto& collider = root.Add<SphereCollider>();
    // The collider is on the unscaled root, so the balloon's scale is worked in here: 1.4 * 0.55 =
    // 0.77, a little more than the skin's half width of 0.7.
    collider.Radius = BalloonSize * 0.55f;
    balloon._collider = collider;
    balloon._colliders = {collider};
    balloon._speed = 0.9f;
    balloon._movementCurve = Ease::InOutSine;

    GameObject& look = root.Child("Look");
    balloon._animator = AddBalloonLook(look, Color::Hex(0xff3d7f), 0.68f, {});
    auto& glitter = kit::Continuous(kit::Sparkles(look, {}, White), 3);
    glitter.UnscaledTime = true;
    // Divides out the scale of the look above it: 0.85 / 1.4 is about 0.61 locally, which comes
    // out as 0.85 in the world.
    GameObject& key = look.Child("Key").SetLocalScale(KeyInBalloon / BalloonSize).SetLocalEuler({0, 0, 35});
    AddMesh(key, "Model", treasure::Key(), treasure::Shiny());
    // Each key sets all three angles, so the tilt of 35 is repeated to keep it while the key turns
    // 25 degrees either way.
    kit::Loops(key, Clip(1.6f).Rotation("", {{0, {0, -25, 35}}, {0.8f, {0, 25, 35}}, {1.6f, {0, -25, 35}}}).Share());
    balloon._keyObject = key;
    overlay.Floating3DItemOverlayUiElement = balloon;
}

void AddKeySlots(GameObject& parent) {
    auto& overlay = AddOverlay<KeySlotsRect3DOverlayUI>(parent, "KeySlots", OverlayTypes::KeySlotsRect3DOverlayUI);
    GameObject& root = overlay.Object();
    for (int i = 0; i < KeySlotsRect3DOverlayUI::SlotCount; ++i) {
        GameObject& slot = root.Child("Slot" + std::to_string(i + 1));
        auto& element = slot.Add<KeySlotRect3DOverlayUIElement>();
        element.Anchor = {0, 1};
        // Each slot lies 0.68 below the one before: the first at -3.3, the second at -3.98.
        element.RectTransform = {0.5f, -3.3f - float(i) * 0.68f, 0.6f, 0.6f};
        // The view is from -z, so a smaller z is nearer: the socket at 0.1 lies behind the outline
        // at 0.02, and the won key at -0.05 covers both.
        AddMesh(slot, "Socket", treasure::Coin(), {}, {{0, 0, 0.1f}, {}, Vec3(0.62f)}).SetColor(Ink.WithAlpha(0.6f));
        AddMesh(slot, "Outline", treasure::Key(), treasure::Glowing(), {{0, 0, 0.02f}, {0, 0, 35}, Vec3(KeyInSlot)})
            .SetColor(Shade(Violet, 0.4f));
        // The sparkles and the Land animation belong to this object, so they stay off along with
        // it.
        GameObject& key = slot.Child("Key").SetActive(false);
        AddMesh(key, "Model", treasure::Key(), treasure::Shiny(), {{0, 0, -0.05f}, {0, 0, 35}, Vec3(KeyInSlot)});
        auto& sparkle = kit::Automatic(kit::Sparkles(key, {0, 0, -0.2f}, Gold));
        sparkle.UnscaledTime = true;
        sparkle.Object().SetLocalScale(0.6f);
        kit::UnscaledAnimator(key).State("Land", Clip(0.4f).Scale("", {{0, 1.6f}, {0.4f, 1.f, Ease::OutBack}}).Share());
        element._activeKey = key;
        overlay._keySlots[size_t(i)] = element;
    }
    // Has the size and tilt of the keys in the slots, so that it can give way to one without a
    // visible change.
    GameObject& moving = root.Child("MovingKey").SetActive(false);
    AddMesh(moving, "Model", treasure::Key(), treasure::Shiny(), {{}, {0, 0, 35}, Vec3(KeyInSlot)});
    overlay._movingKey = moving;
}

void AddMoneyBalloon(GameObject& parent, OverlayTypes type, Color color, MeshPtr prize, const char* label) {
    const bool secondary = type == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    auto& overlay =
        AddOverlay<Floating3DRewardedMoneyBubbleOverlayUI>(parent, secondary ? "GemBalloon" : "CashBalloon", type);
    GameObject& root = overlay.Object().Child("Balloon");
    auto& balloon = root.Add<Floating3DRewardedMoneyBubbleUIElement>();
    balloon._moneyBubbleType = type;
    auto& collider = root.Add<SphereCollider>();
    collider.Radius = BalloonSize * 0.55f;
    balloon._collider = collider;
    balloon._colliders = {collider};
    balloon._speed = 0.7f;
    balloon._movementCurve = Ease::InOutSine;
    balloon._onlyBounceFromEdges = true;

    auto& relay = root.Add<Relay>();
    balloon._animEventTriggerDetector = relay;
    GameObject& look = root.Child("Look");
    auto& animator = AddBalloonLook(look, color, 1, {Cue(0.6f, relay, &Relay::OnAnimEventNonParam)});
    // Replaces the shared Pop with one that also lifts and shrinks the prize, which the key
    // balloon lacks. The length stays 0.6 s, the time of the relay's cue.
    animator.SwapClip("Pop", Clip(0.6f)
                                 .Scale("Skin", {{0, 1.f}, {0.05f, 1.25f, Ease::OutQuad}, {0.1f, 0.f, Ease::InQuad}})
                                 .Scale("Prize", {{0, 1.f}, {0.2f, 1.6f, Ease::OutBack}, {0.6f, 0.f, Ease::InBack}})
                                 .Offset("Prize", {{0, {}}, {0.6f, {0, 1.2f, 0}, Ease::OutQuad}})
                                 .Offset("String", {{0.1f, {}}, {0.6f, {0, -1.5f, 0}, Ease::InQuad}})
                                 .Share());
    balloon._animator = animator;

    // Just in front of the skin, which reaches to about -0.5.
    GameObject& badge = look.Child("Prize", {0, 0.02f, -0.52f});
    AddMesh(badge, "Icon", std::move(prize), treasure::Shiny(), {{0, 0.14f, 0}, {}, Vec3(0.4f)});
    TextLabel::Create(badge, "Amount", label, 0.26f).At({0, -0.22f, -0.05f}).Outlined(Ink, 0.06f);
    overlay.Floating3DItemOverlayUiElement = balloon;
}

}  // namespace

void AddOverlays(Floating3DItemOverlayUIsHandler& handler) {
    // The parent has to be set before this call, as it is dereferenced at once.
    GameObject& parent = *handler._overlaysParent;
    AddKeySlots(parent);
    AddKeyBalloon(parent);
    AddMoneyBalloon(parent, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, Green, treasure::Coin(), "🎬 +500");
    AddMoneyBalloon(parent, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, Violet, treasure::Gem(Blue),
                    "🎬 +500");
}

}  // namespace content::metagames
