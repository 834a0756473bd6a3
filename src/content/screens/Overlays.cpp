/*
 * Builds four overlays, each as an AddScreen root whose component is handed the parts it drives.
 * The motion lies in clips filed under trigger and state names, and cues in two of the overlays
 * call back when a clip has run out. Track names point at child objects, so an object and its
 * track must be renamed together. The description and the hand get canvases below the screens,
 * while the prompt and the toast stay on the common one.
 */
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "screens/AndroidRateUs.h"
#include "screens/FeedbackUI.h"
#include "screens/MiniGameDescriptionOverlayUI.h"
#include "screens/TutorialHandOverlayUI.h"

namespace content::screens {

using namespace kit::palette;

namespace {

/// For what belongs to the level, and so lies under the panel and the popups.
void PutBehindScreens(GameObject& overlay) {
    Canvas::AddTo(overlay, CanvasOrder - 1);
}

std::vector<Ref<Graphic>> GraphicsOf(GameObject& object) {
    // The list is a snapshot, so call this once the object's children are in place.
    const auto graphics = object.GetAllInChildren<Graphic>(true);
    return {graphics.begin(), graphics.end()};
}

/// Keeps a notice unseen but for `seconds` after each trigger "Show".
Animator& ShowsBriefly(GameObject& notice, float seconds, std::vector<Cue> cues = {}) {
    notice.Add<CanvasGroup>(0.f);
    // Needs more than 0.65 seconds, or the pop and the fade would overlap. At 3.5 the notice is
    // full size by 0.25, then rises by 60 and fades from 3.1 to 3.5.
    const ClipPtr show = Clip(seconds)
                             .Scale("", PopAt(0, 0.25f))
                             .Offset("", {{seconds - 0.4f, {}}, {seconds, {0, 60, 0}, Ease::InQuad}})
                             .Alpha("", {{seconds - 0.4f, 1.f}, {seconds, 0.f}})
                             .Share();
    return kit::UnscaledAnimator(notice).State("Hidden").On("Show", show, std::move(cues)).Fade(0);
}

void AddDescription(GameObject& parent) {
    constexpr float Seconds = 3.5f;
    auto& overlay =
        AddScreen<MiniGameDescriptionOverlayUI>(parent, "Description", OverlayTypes::MiniGameDescriptionOverlayUI);
    PutBehindScreens(overlay.Object());
    auto& card = kit::Card(overlay.Object(), "Card", {980, 230}, Cream).At(Anchors::Top, {0, -kit::PanelHeight - 120});
    kit::Emoji(card, "Icon", "🎬", 110).At(Anchors::Left, {105, 12}).Tilted(8);
    overlay._descriptionText = kit::Paragraph(card, "Text", "", 58).Stretched({180, 20, 50, 44});
    // The card carries the animator, while the cue reaches back to the overlay at the moment the
    // alpha gets to 0.
    overlay._animator =
        ShowsBriefly(card, Seconds, {Cue(Seconds, overlay, &MiniGameDescriptionOverlayUI::OnDescriptionFadedAway)});
    overlay._maskableGraphics = GraphicsOf(card);
}

/// The glove comes down on its fingertip at `time`, and a ripple spreads from there.
ClipPtr HandPress(float time, bool staysDown) {
    constexpr float Pressed = 0.82f;
    // With `time` at 0.25 the glove is down at 0.25 and up again at 0.6, the ripple has faded at
    // 0.7 and the clip ends at 0.9, which leaves a pause before a loop begins anew. Ease::Step
    // keeps the ripple clear until the touch instead of letting it fade in.
    return Clip(time + 0.65f)
        .Scale("Glove", {{0, 1.f}, {time, Pressed, Ease::InQuad}, {time + 0.35f, staysDown ? Pressed : 1.f}})
        .Scale("Ripple", {{time, 0.2f}, {time + 0.45f, 1.f, Ease::OutCubic}})
        .Alpha("Ripple", {{0, 0.f}, {time, 1.f, Ease::Step}, {time + 0.45f, 0.f}})
        .Share();
}

void AddTutorialHand(GameObject& parent) {
    auto& overlay = AddScreen<TutorialHandOverlayUI>(parent, "TutorialHand", OverlayTypes::TutorialHandOverlayUI);
    PutBehindScreens(overlay.Object());
    auto& hand = RectTransform::Create(overlay.Object(), "Hand").At(Anchors::BottomLeft, {}).Hidden();
    Image::Create(hand, "Ripple", kit::sprites::Ring(), White.WithAlpha(0)).Sized(Vec2(240)).Untouchable();
    // The pivot sits at the fingertip, so the press and the tilt turn about the spot where the
    // ripple spreads.
    Image::Create(hand, "Glove", kit::sprites::Hand())
        .Sized({208, 260})
        .Pivoted(kit::sprites::HandTip)
        .Tilted(22)
        .Untouchable();

    const ClipPtr lift = Clip(0.8f).Alpha("Glove", {{0.4f, 1.f}, {0.8f, 0.f}}).Share();
    overlay._handTransform = hand;
    overlay._handAnimator = hand.Object()
                                .Add<Animator>()
                                .On("Free", nullptr)
                                .LoopOn("Click", HandPress(0.25f, false))
                                .On("Drag", HandPress(0.5f, true))
                                .On("DragEnd", lift);
    overlay._handGraphics = GraphicsOf(hand);
}

void AddRateUs(GameObject& parent) {
    constexpr float OpeningSeconds = 1.1f;
    auto& prompt = AddScreen<AndroidRateUs>(parent, "RateUs", OverlayTypes::AndroidRateUsOverlayUI);
    GameObject& root = prompt.Object();
    DialogShade(root);
    auto& window = DialogWindow(root, {860, 1120}, "Is it love?", Pink);
    kit::Loops(kit::Emoji(window, "Face", "🥰", 230).At({0, 315}), kit::ui_clips::Wiggle());

    // Stays unshared until the loop below has added the stars' tracks.
    Clip opening = DialogOpening(OpeningSeconds);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        const auto fromMiddle = float(i - 2);
        // The row curves up at its ends: the outer stars lie at x -290 and 290, 36 higher than the
        // middle one, and tilt by -16 and 16.
        AddGoldStar(window, name, 135).At({fromMiddle * 145, 95 + fromMiddle * fromMiddle * 9}).Tilted(fromMiddle * 8);
        // The fifth star starts at 0.7 and is full at 1.0, within the 1.1 seconds of the opening.
        opening.Scale(name, PopAt(0.3f + 0.1f * float(i)));
    }
    kit::Paragraph(window, "Question", "Enjoying Pellucine?\nTell us how you feel!", 58).Sized({760, 170}).At({0, -75});
    prompt._rateButton = kit::FatButton(window, "RateButton", "Rate us", Green, {640, 190}).At({0, -280});
    prompt._noThanksButton = kit::TextButton(window, "NoThanksButton", "No thanks", Shade(Slate)).At({0, -450});

    auto& events = root.Add<AndroidRateUsPopUpAnimatorEvents>();
    prompt._animEvents = events;
    prompt._animator =
        kit::UnscaledAnimator(root)
            .State("Rate_Us_Opening", opening.Share())
            .State("Rate_Us_Ending", DialogClosing().Share(),
                   {Cue(DialogCloseSeconds, events, &AndroidRateUsPopUpAnimatorEvents::OnEndingAnimFinishedAnimEvent)});
}

void AddToast(GameObject& parent) {
    auto& overlay = AddScreen<FeedbackUI>(parent, "Feedback", OverlayTypes::FeedBackOverlay);
    // AddScreen leaves a screen hidden, but this one starts active; the toast is still unseen,
    // because its group begins at alpha 0.
    overlay.Object().SetActive(true);
    auto& toast = kit::Pill(overlay.Object(), "Toast", {800, 150}, White).At({0, -60});
    // Ten units smaller on each side, which leaves a white rim.
    kit::Pill(toast, "Inside", {780, 130}, Ink);
    overlay._feedbackText = kit::Paragraph(toast, "Text", "", 60, White).Stretched({50, 16});
    overlay._feedbackAnimator = ShowsBriefly(toast, 1.8f);
}

}  // namespace

void AddOverlays(GameObject& parent) {
    AddDescription(parent);
    AddTutorialHand(parent);
    AddRateUs(parent);
    AddToast(parent);
}

}  // namespace content::screens
