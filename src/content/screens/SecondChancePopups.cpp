/*
 * Builds the two second-chance popups, which share one layout and differ in texts, colour and
 * variant class. A popup holds one template per mishap, and the offer is made when a template is
 * run on a root. Its animator goes from "Waiting" through an entry, with or without delay, into
 * the countdown, and "Close" plays the way out. Cues on these clips send keys to the relay on the
 * same root, which the variant is given.
 */
#include "content/screens/Popups.h"
#include "content/screens/ScreenParts.h"
#include "screens/RewardedOptionPopupUI.h"
#include "screens/RewardedOptionPopupVariantUI.h"

namespace content::screens {

using namespace kit::palette;

namespace {

constexpr int CountdownSeconds = 6;
constexpr float ButtonDelay = 1.5f;

/// How a level went wrong. A mini-game picks one by its index.
struct Mishap {
    const char *heading, *emoji;
};
constexpr Mishap Mishaps[] = {{"Oh no!", "💔"}, {"Busted!", "😱"}, {"So close!", "😫"}};

/// What the ad buys.
struct Offer {
    const char *question, *accept, *decline;
    Color color;
};
constexpr Offer Retry{"Everyone deserves\na second chance!", "Try again", "No thanks", Pink};
// The roles stay put while the words change: here the button that says "Retry" is the one that
// declines, and it is stored in _noThanksButton.
constexpr Offer Skip{"Shall we pretend\nthat went well?", "Skip level", "Retry", Violet};

/// The window pops up, and its buttons follow after `delay`.
void AddEntry(Animator& animator, Relay& relay, std::string trigger, float delay) {
    // The decline button pops from delay + 0.2 for 0.3 seconds, so it is full just as the clip
    // ends. With a delay of 1.5 that is at 2.
    const float length = delay + 0.5f;
    const ClipPtr clip = DialogOpening(length)
                             .Scale("AcceptButton", PopAt(delay + 0.15f))
                             .Scale("DeclineButton", PopAt(delay + 0.2f))
                             .Share();
    animator.On(std::move(trigger), clip, {Signal(length, relay, "OnEnableFinished")}).Fade(0).Then("Countdown");
}

void AddCountdown(Animator& animator, Relay& relay, Text& digit) {
    std::vector<Cue> cues{Signal(CountdownSeconds, relay, "CountdownEnded")};
    Keys<float> beats, breaths;
    for (int second = 0; second < CountdownSeconds; ++second) {
        const auto time = float(second);
        // Runs from 6 at time 0 down to 1 at time 5, so 0 is not shown; "CountdownEnded" follows
        // at 6.
        cues.emplace_back(time, digit, &Text::SetText, std::to_string(CountdownSeconds - second));
        // A beat ends 0.45 into its second and a breath peaks at 0.5, so appending second by
        // second keeps the keys in order of time.
        beats.insert(beats.end(), {{time, 1.f}, {time + 0.12f, 1.2f}, {time + 0.45f, 1.f}});
        breaths.insert(breaths.end(), {{time, 1.f}, {time + 0.5f, 1.05f}});
    }
    const ClipPtr clip = Clip(CountdownSeconds)
                             .Fill("Timer/Fill", {{0, 1.f}, {CountdownSeconds, 0.f, Ease::Linear}})
                             .Scale("Timer/Emoji", beats)
                             .Scale("AcceptButton", breaths)
                             .Share();
    animator.State("Countdown", clip, std::move(cues));
}

void BuildOffer(RewardedOptionPopupVariantUI& variant, const Mishap& mishap, const Offer& offer) {
    GameObject& root = variant.Object();
    DialogShade(root);
    auto& window = DialogWindow(root, {860, 1120}, mishap.heading, offer.color);

    auto& timer = kit::ProgressRing(window, "Timer", 380, offer.color).frame.At({0, 245});
    kit::Emoji(timer, "Emoji", mishap.emoji, 190);
    auto& badge = kit::Disc(timer, "Badge", 120, Gold).At({150, -125});
    // Shows the full count already, since the entry can last 2 seconds before the first cue sets
    // the text.
    auto& digit = kit::Label(badge, "Seconds", std::to_string(CountdownSeconds), 76);
    kit::Paragraph(window, "Question", offer.question, 60).Sized({760, 170}).At({0, -60});

    variant._retryButton = kit::RewardedButton(window, "AcceptButton", offer.accept).At({0, -275});
    variant._noThanksButton = kit::TextButton(window, "DeclineButton", offer.decline, Shade(Slate)).At({0, -450});

    auto& relay = root.Add<Relay>();
    auto& animator = kit::UnscaledAnimator(root).State("Waiting");
    AddEntry(animator, relay, "WithoutDelay", 0);
    AddEntry(animator, relay, "WithDelay", ButtonDelay);
    AddCountdown(animator, relay, digit);
    // The extra key empties the ring at once, wherever the countdown stood.
    animator.On("Close", DialogClosing().Fill("Timer/Fill", {{0, 0.f}}).Share(),
                {Signal(DialogCloseSeconds, relay, "Disabled")});
    variant._animEventTriggerDetector = relay;
    variant._animator = animator;
}

template <class Variant>
void AddPopup(GameObject& parent, std::string name, PopupTypes key, const Offer& offer) {
    auto& popup = AddScreen<RewardedOptionPopupUI>(parent, std::move(name), key);
    popup._backGroundInputBlocker = Image::TouchArea(popup.Object(), "InputBlocker");
    for (const Mishap& mishap : Mishaps) {
        // Both are captured by value, because the template can run after this call has returned.
        // The copies hold pointers to string literals, which last as long as the program.
        popup.Templates.emplace_back("SecondChance", [mishap, offer](GameObject& root) -> GameObject& {
            BuildOffer(RectTransform::Create(root, "Offer").Stretched().Object().Add<Variant>(), mishap, offer);
            return root;
        });
    }
}

}  // namespace

void AddSecondChancePopups(GameObject& parent) {
    AddPopup<RewardedOptionPopupVariantUI>(parent, "SecondChanceRetryPopup", PopupTypes::SecondChanceRetryPopup, Retry);
    AddPopup<RewardedOptionSkipUI>(parent, "SecondChanceSkipPopup", PopupTypes::SecondChanceSkipPopup, Skip);
}

}  // namespace content::screens
