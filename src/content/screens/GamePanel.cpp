/*
 * Builds the panel seen during play: level text, restart and vibration buttons, and two money
 * counters. Each counter has its own GamePanelFeedbackHandler, which receives the amounts, their
 * animator and a set of good and bad effects. The effects made by AddFlash work alike: hidden in
 * Idle, they run on the trigger "Play" and send "Finished" through a relay. Clips find what they
 * move by child name, so a renamed object also needs its clip changed.
 */
#include "content/kit/Effects.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "screens/GamePanelFeedbackHandler.h"
#include "screens/GamePanelUI.h"

namespace content::screens {

using namespace kit::palette;

namespace {

constexpr float RowY = -108;
// Sets the clip's length, the end of drift and fade, and the moment of the "Finished" signal. It
// has to stay above 0.8, where the fade begins.
constexpr float FeedbackSeconds = 1.1f;

/// Keeps a counter out of sight until the player has any of its money.
class ShownUnlessZero : public CanvasGroup {
public:
    // Starts at alpha 0 so the pill cannot flash up before the first late update.
    explicit ShownUnlessZero(Text& amount) : CanvasGroup(0), _amount(amount) {}

protected:
    // Goes by the displayed text, so zero has to be written exactly "0"; any other wording shows
    // the pill. Changing the alpha rather than deactivating the object keeps this update running,
    // so the pill can come back.
    void OnLateUpdate() override { SetAlpha(_amount->GetText() == "0" ? 0 : 1); }

private:
    Ref<Text> _amount;
};

/// The pill swells or shrinks while the amount named `change` drifts below it.
ClipPtr CounterClip(const std::string& change, float swell, float fromY, float toY) {
    // A gain swells the pill to 1.18 by 0.12 s while its amount climbs from -190 to -90; a loss
    // shrinks it to 0.88 while its amount sinks from -80 to -180. The amount is fully visible from
    // 0.1 to 0.7 s and gone at 1, ready for the next run.
    return Clip(1)
        .Scale("Pill", {{0, 1.f}, {0.12f, swell, Ease::OutQuad}, {0.4f, 1.f}})
        .Offset(change, {{0, {0, fromY, 0}}, {1, {0, toY, 0}, Ease::OutCubic}})
        .Alpha(change, {{0, 0.f}, {0.1f, 1.f}, {0.7f, 1.f}, {1, 0.f}})
        .Share();
}

/// Where one score effect appears. Whatever is put in `body` pops up, drifts and fades on the trigger "Play".
struct Flash {
    GameObject& body;
    Animator& animator;
    Relay& relay;
};

Flash AddFlash(GameObject& parent, std::string name, float y, float drift) {
    GameObject& body = RectTransform::Create(parent, std::move(name)).At({0, y});
    // Idle has no clip, so this zero is what hides the body before the first "Play". The clip ends
    // at zero as well, which hides it again.
    body.Add<CanvasGroup>(0.f);
    auto& relay = body.Add<Relay>();
    const ClipPtr play = Clip(FeedbackSeconds)
                             .Scale("", PopAt(0))
                             .Offset("", {{0, {}}, {FeedbackSeconds, {0, drift, 0}}})
                             .Alpha("", {{0, 1.f}, {0.8f, 1.f}, {FeedbackSeconds, 0.f}})
                             .Share();
    auto& animator = kit::UnscaledAnimator(body).State("Idle");
    // The signal falls on the clip's last moment, when the body has faded out. No blending, so the
    // pop starts at full strength.
    animator.On("Play", play, {Signal(FeedbackSeconds, relay, "Finished")}).Fade(0);
    return {body, animator, relay};
}

// The labels start empty; the handler gets them together with the phrases to put in them. Praise
// drifts up by 90 and groans sink by 70.
void AddTextFeedback(GamePanelFeedbackHandler& handler) {
    const Flash praise = AddFlash(handler.Object(), "PositiveText", 380, 90);
    handler._positiveFeedbackTexts = {"Smooth!", "Nailed it!", "Genius!", "Fabulous!", "What a charmer!"};
    handler._positiveTextFeedbackUGUI = kit::Label(praise.body, "Text", "", 110, Gold).Tilted(5);
    handler._positiveTextFeedbackAnimator = praise.animator;
    handler._positiveTextAnimEventTriggerDetector = praise.relay;

    const Flash groan = AddFlash(handler.Object(), "NegativeText", 440, -70);
    handler._negativeFeedbackTexts = {"Awkward...", "Yikes!", "Oh no!", "Cringe!"};
    handler._negativeTextFeedbackUGUI = kit::Label(groan.body, "Text", "", 110, Red).Tilted(-5);
    handler._negativeTextFeedbackAnimator = groan.animator;
    handler._negativeTextAnimEventTriggerDetector = groan.relay;
}

Flash AddEmojiRing(GameObject& parent, std::string name, const std::string& emoji, float drift) {
    const Flash flash = AddFlash(parent, std::move(name), 150, drift);
    constexpr int Count = 10;
    for (int i = 0; i < Count; ++i) {
        // Pieces sit 36 degrees apart starting at the top, alternating between an inner ring of
        // small ones and an outer ring of large ones. Piece 1 has radius 410 and lands at about
        // (241, 332), tilted by -14.7; pieces 0 and 5 stand upright.
        const float angle = 2 * Math::Pi * float(i) / Count, radius = i % 2 ? 410 : 300;
        kit::Emoji(flash.body, "Piece", emoji, i % 2 ? 120 : 90)
            .At(Vec2(std::sin(angle), std::cos(angle)) * radius)
            .Tilted(-25 * std::sin(angle));
    }
    return flash;
}

// Only the good ring shows the counter's own currency; the bad one is the same for both counters.
void AddPictureFeedback(GamePanelFeedbackHandler& handler, const std::string& money) {
    const Flash riches = AddEmojiRing(handler.Object(), "PositiveImages", money, 120);
    handler._positiveImageParticleAnimator = riches.animator;
    handler._positiveImageParticleAnimEventTriggerDetector = riches.relay;
    const Flash ruin = AddEmojiRing(handler.Object(), "NegativeImages", "💔", -160);
    handler._negativeImageParticleAnimator = ruin.animator;
    handler._negativeImageParticleAnimEventTriggerDetector = ruin.relay;

    const Flash delight = AddFlash(handler.Object(), "PositiveEmoji", 150, 90);
    kit::Emoji(delight.body, "Emoji", "😍", 220);
    handler._positiveEmojiFeedbackAnimator = delight.animator;
    handler._positiveEmojiAnimEventTriggerDetector = delight.relay;
    const Flash dismay = AddFlash(handler.Object(), "NegativeEmoji", 200, -70);
    kit::Emoji(dismay.body, "Emoji", "😬", 220);
    handler._negativeEmojiFeedbackAnimator = dismay.animator;
    handler._negativeEmojiAnimEventTriggerDetector = dismay.relay;
}

void AddParticleFeedback(GamePanelFeedbackHandler& handler) {
    // Passed as a name and a builder, not as a finished object: the builder fills the root it is
    // given and returns it.
    handler._positiveParticleSystem = {"MoneyShower", [](GameObject& root) -> GameObject& {
                                           kit::OnCanvas(kit::Automatic(kit::Banknotes(root)));
                                           return root;
                                       }};
    handler._negativeParticleSystem = {"UpInSmoke", [](GameObject& root) -> GameObject& {
                                           kit::OnCanvas(kit::Automatic(kit::Puff(root, {}, Slate)), 450);
                                           return root;
                                       }};
}

/// Returns the counter's pill and amount.
kit::Counter AddMoneyCounter(GameObject& parent, std::string name, FeedbackHandlerType type, const std::string& money,
                             float y) {
    // Stretched over its parent, so the pill can anchor to the top right corner while the effects
    // have the whole area to play in.
    auto& handler = RectTransform::Create(parent, std::move(name)).Stretched().Object().Add<GamePanelFeedbackHandler>();
    handler.FeedbackHandlerType = type;

    GameObject& corner = RectTransform::Create(handler.Object(), "Counter").At(Anchors::TopRight, {-170, y});
    const kit::Counter counter = kit::CounterPill(corner, "Pill", money, "0", 270);
    handler._currentScoreText = counter.text;
    // Transparent from the start so that nothing shows before a clip runs. The names "Gained",
    // "Lost" and "Pill" are the ones CounterClip looks up.
    handler._gainedScoreText = kit::Label(corner, "Gained", "", 64, Green.WithAlpha(0));
    handler._lostScoreText = kit::Label(corner, "Lost", "", 64, Red.WithAlpha(0));
    handler._uiScoreAnimator = kit::UnscaledAnimator(corner)
                                   .State("Idle")
                                   .On("Gain", CounterClip("Gained", 1.18f, -190, -90))
                                   .On("Loss", CounterClip("Lost", 0.88f, -80, -180));

    AddTextFeedback(handler);
    AddPictureFeedback(handler, money);
    AddParticleFeedback(handler);
    return counter;
}

void AddControls(GamePanelUI& panel) {
    GameObject& controls = RectTransform::Create(panel.Object(), "Controls").Stretched();
    // Covers the level text and buttons only; the counters hang beside this group, so hiding it
    // leaves them alone.
    panel._hideableObjects = controls;
    panel._levelText =
        kit::Label(controls, "LevelText", "", 76).Sized({410, 120}).At(Anchors::Top, {0, RowY}).BestFit();
    panel._refreshLevelButton =
        kit::IconButton(controls, "RestartButton", kit::sprites::Restart(), Blue, 124).At(Anchors::TopLeft, {98, RowY});

    auto& toggle = kit::IconButton(controls, "VibrationButton", kit::sprites::Vibration(true), Violet, 124);
    panel._vibrateButton = toggle.At(Anchors::TopLeft, {242, RowY});
    // The button's own icon stands for on, and a second image on the same face stands for off.
    // That second one ignores touches so that presses still reach the button.
    panel._vibrateOn = toggle.Object().Find("Icon");
    panel._vibrateOff = Image::Create(kit::FaceOf(toggle), "IconOff", kit::sprites::Vibration(false), Lilac)
                            .Sized(Vec2(80))
                            .Untouchable()
                            .Object();
}

}  // namespace

void AddPanels(GameObject& parent) {
    auto& panel = AddScreen<GamePanelUI>(parent, "GamePanel", PanelTypes::GamePanel);
    AddControls(panel);

    // The money stays in view through the reward games, which pay into it.
    GameObject& counters = RectTransform::Create(panel.Object(), "Counters").Stretched();
    // Sits 104 below the primary counter, at -212.
    const kit::Counter gems =
        AddMoneyCounter(counters, "SecondaryMoney", FeedbackHandlerType::Secondary, "💎", RowY - 104);
    // Placed on the pill alone, so the handler's amounts and effects are not hidden with it.
    gems.pill.Object().Add<ShownUnlessZero>(gems.text);
    AddMoneyCounter(counters, "PrimaryMoney", FeedbackHandlerType::Primary, "💵", RowY);
}

}  // namespace content::screens
