/*
 * Builds the prize pop-ups: a shaded dialog with a picture, a name, an accept button and a decline
 * button. AddWindow lays out the window and AddAnimation makes the state machine that opens,
 * idles, reveals or closes it. Assemble joins the two for a micro-game and hands the widgets to
 * the game component, and Pop wraps that in a template. The clips find widgets by name path, so
 * the names given to the widgets and the paths in AddAnimation must agree. Either ending is
 * reported through a Relay.
 */
#include "metagames/ItemPops.h"
#include "content/kit/Kit.h"
#include "content/metagames/MetaGames.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"

namespace content::metagames {

using namespace kit::palette;
using screens::Relay;

namespace {

// Length of the reveal clip and also the moment of its closing signal, so the two stay together
// when this changes. It must stay above 0.9, where the final shrink begins.
constexpr float RevealSeconds = 1.3f;

// The accept text is empty in the cash offers because Assemble puts an amount on that button
// instead.
struct Offer {
    const char* heading;
    const char* pitch;
    const char* accept;
    Color color;
    bool mystery = false;
};

constexpr Offer ItemOffer{"New look!", "Unlock it for this show", "Get it", Pink};
constexpr Offer CharacterOffer{"New star!", "Cast them in your next show", "Cast them", Violet};
constexpr Offer GiftOffer{"Mystery gift!", "Who is in the box?", "Open it", Blue, true};
constexpr Offer BuyItemOffer{"Shop sale!", "A new look, for cash", "", Pink};
constexpr Offer BuyCharacterOffer{"Star for hire!", "A new star, for cash", "", Violet};

struct Look {
    Image& window;
    Image& picture;
    Text& name;
    ParticleSystem& confetti;
};

// The name is made blank and the picture without an image, for the caller to fill or pass on. The
// buttons are left to the caller too, which must name them AcceptButton and DeclineButton, as the
// clips expect.
Look AddWindow(GameObject& root, const Offer& offer) {
    screens::DialogShade(root);
    auto& window = screens::DialogWindow(root, {880, 1150}, offer.heading, offer.color);
    window.At({0, -70});
    auto& burst = kit::Sunburst(window, "Rays", 720, offer.mystery ? Blue : Gold).At({0, 215});
    kit::Disc(burst, "Halo", 470, White.WithAlpha(0.85f));
    auto& picture = Image::Create(window, "Item").Sized(Vec2(420)).At({0, 215}).KeepingAspect().Untouchable();
    auto& name = kit::Label(window, "Name", "", 66, Gold).At({0, -45});
    kit::Paragraph(window, "Pitch", offer.pitch, 48, Shade(Slate)).Sized({760, 80}).At({0, -125});
    auto& sparkles = kit::OnCanvas(kit::Continuous(kit::Sparkles(window, {0, 215, 0}, Gold), 5), 260);
    sparkles.Radius = 0.9f;
    auto& confetti = kit::OnCanvas(kit::Confetti(window, {0, 120, 0}), 320);
    return {window, picture, name, confetti};
}

/// The window pops in and the prize bobs; a granted prize flashes and bursts before the screen closes itself.
Animator& AddAnimation(GameObject& root, Relay& relay, ParticleSystem& confetti, bool mystery,
                       std::string watched = "FinishWatched", std::string unwatched = "FinishUnwatched") {
    Clip opening = screens::DialogOpening(0.7f)
                       .Scale("Window/Item", screens::PopAt(0.25f, 0.35f))
                       .Scale("Window/Rays", screens::PopAt(0.2f, 0.4f))
                       .Scale("Window/AcceptButton", screens::PopAt(0.4f))
                       .Scale("Window/DeclineButton", screens::PopAt(0.5f));
    Clip idle = Clip(1.6f)
                    .Offset("Window/Item", {{0, {}}, {0.8f, {0, 16, 0}}, {1.6f, {}}})
                    .Scale("Window/AcceptButton", {{0, 1.f}, {0.8f, 1.05f}, {1.6f, 1.f}});
    // The prize dips to 0.8, overshoots to 1.25 at 0.45 s and settles by 0.9 s. The window then
    // shrinks and the shade fades over the last 0.4 s.
    Clip reveal = Clip(RevealSeconds)
                      .Scale("Window/Item", {{0, 1.f}, {0.15f, 0.8f}, {0.45f, 1.25f, Ease::OutBack}, {0.9f, 1.1f}})
                      .Scale("Window/Rays", {{0, 1.f}, {0.45f, 1.3f, Ease::OutBack}})
                      .Scale("Window", {{0.9f, 1.f}, {RevealSeconds, 0.f, Ease::InBack}})
                      .Alpha("Shade", {{0.9f, 1.f}, {RevealSeconds, 0.f}});
    if (mystery) {
        idle.Rotation("Window/Gift", {{0, {0, 0, -8}}, {0.2f, {0, 0, 8}}, {0.4f, {0, 0, -8}}, {1.6f, {0, 0, 0}}});
        // Who is in the box stays a secret until it opens.
        opening.Tint("Window/Item", {{0, Ink}}).Active("Window/Name", {{0, false}});
        // Repeated from the opening so that the secret also holds through the idle loop.
        idle.Tint("Window/Item", {{0, Ink}}).Active("Window/Name", {{0, false}});
        reveal.Active("Window/Name", {{0, false}, {0.3f, true, Ease::Step}});
        reveal.Tint("Window/Item", {{0, Ink}, {0.3f, White, Ease::OutQuad}})
            .Offset("Window/Gift", {{0, {}}, {0.4f, {0, 420, 0}, Ease::OutQuad}})
            .Scale("Window/Gift", {{0, 1.f}, {0.4f, 0.f, Ease::InBack}})
            .Active("Window/Mark", {{0, false}});
    }
    auto& animator = kit::UnscaledAnimator(root);
    // Open and Close name no following state, as each ends the dialog. The reveal's signal falls
    // at the very end of its clip, when the window has shrunk to nothing.
    animator.State("Waiting")
        .On("Start", opening.Share())
        .Then("Idle")
        .Loop("Idle", idle.Share())
        .On("Open", reveal.Share(),
            {Cue(0.4f, confetti, &ParticleSystem::Play), screens::Signal(RevealSeconds, relay, std::move(watched))})
        .On("Close", screens::DialogClosing().Share(),
            {screens::Signal(screens::DialogCloseSeconds, relay, std::move(unwatched))});
    return animator;
}

template <class Game>
Game& Assemble(GameObject& root, MicroGameTypes kind, const Offer& offer) {
    // Inactive while it is built, so that components do not run before their fields are set.
    root.SetActive(false).SetLayer(Layers::MicroGame);
    auto& game = root.Add<Game>();
    game._microGameType = kind;
    game.Is2DGame = true;

    // Clears depth alone, so what cameras of lower depth have drawn stays visible behind the
    // window.
    auto& camera = root.Child("Camera").Add<Camera>();
    camera.Depth = 3;
    camera.ClearFlags = CameraClearFlags::Depth;
    camera.CullingMask = Layers::Mask(Layers::MicroGame);
    camera.NearClip = 0.1f;
    game._camera = camera;
    // Over the mini-game's own canvas, which stays on behind a 2D micro-game, and under the panel.
    auto& canvas = Canvas::Create(root, "Canvas", screens::CanvasOrder - 3);
    game._canvas = canvas;

    GameObject& screen = RectTransform::Create(canvas, "Screen").Stretched().Object();
    const Look look = AddWindow(screen, offer);
    if (offer.mystery) {
        // The box is made with the tilt of -8 that the idle rocking starts from.
        kit::Emoji(look.window, "Mark", "❓", 150).At({0, 230});
        kit::Emoji(look.window, "Gift", "🎁", 230).At({150, 90}).Tilted(-8);
    }
    game._changeableShowRewardedObjectImage = look.picture;
    game._changeableShowRewardedObjectName = look.name;

    Button* accept = nullptr;
    // Decided at compile time, so that _moneyText is required of SashimiWithMoney alone.
    if constexpr (std::is_same_v<Game, SashimiWithMoney>) {
        accept = &kit::FatButton(look.window, "AcceptButton", "💵 0", Gold, {640, 190});
        game._moneyText = kit::LabelOf(accept->Object());
        kit::Label(*accept, "Buy", "BUY", 40, White).At({0, 120});
    } else {
        accept = &kit::RewardedButton(look.window, "AcceptButton", offer.accept, Green);
    }
    accept->At({0, -300});
    game._rewardedButton = *accept;
    game._noThanksButton = kit::TextButton(look.window, "DeclineButton", "No thanks", Shade(Slate)).At({0, -470});

    auto& relay = root.Add<Relay>();
    game._animEventTrigger = relay;
    game._animator = AddAnimation(screen, relay, look.confetti, offer.mystery);
    // Comes last because it reaches just the children that exist by now, and the camera draws no
    // other layer.
    root.SetLayerRecursively(Layers::MicroGame);
    return game;
}

template <class Game>
MicroGamePrefab Pop(MicroGameTypes kind, const Offer& offer) {
    // The offer is held by reference until the template is built, so it must outlive this call, as
    // the constants above do.
    return {kind, Template<MicroGameManager>(EnumName(kind), [kind, &offer](GameObject& root) -> MicroGameManager& {
                return Assemble<Game>(root, kind, offer);
            })};
}

}  // namespace

std::vector<MicroGamePrefab> ItemPopGames() {
    using enum MicroGameTypes;
    // The enum brings in a MysteryBox of its own, which hides the class, hence the leading colons.
    return {Pop<Sashimi>(SashimiItemRW, ItemOffer), Pop<Sashimi>(SashimiCharacterRW, CharacterOffer),
            Pop<::MysteryBox>(MysteryBox, GiftOffer), Pop<SashimiWithMoney>(SashimiItemWithMoney, BuyItemOffer),
            Pop<SashimiWithMoney>(SashimiCharacterWithMoney, BuyCharacterOffer)};
}

// Built straight into the given parent, without a camera or a layer of its own. Its canvas sits
// two steps above that of the micro-game pops, -1 against -3.
void AddRegularRewardedPopup(GameObject& parent) {
    GameObject& holder = parent.Child("RegularRewardedPopup");
    auto& canvas = Canvas::Create(holder, "Canvas", screens::CanvasOrder - 1);
    GameObject& screen = RectTransform::Create(canvas, "Screen").Stretched().Hidden().Object();
    auto& popup = screen.Add<RegularRewardedPopup>();
    popup._popupType = RewardedPopupBase::RewardedPopupType::Sashimi;
    const Look look = AddWindow(screen, ItemOffer);
    look.name.SetText("Royal baby");
    popup._rewardedButton = kit::RewardedButton(look.window, "AcceptButton", "Get it", Green).At({0, -300});
    popup._noThanksButton = kit::TextButton(look.window, "DeclineButton", "No thanks", Shade(Slate)).At({0, -470});
    auto& relay = screen.Add<Relay>();
    popup._animEventTrigger = relay;
    // In this form both closings end with the same event.
    popup._animator = AddAnimation(screen, relay, look.confetti, false, "Finish", "Finish");
}

}  // namespace content::metagames
