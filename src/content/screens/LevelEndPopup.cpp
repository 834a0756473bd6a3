/*
 * Builds the popup that closes a level, with a winning and a losing look side by side in one
 * window. When the popup opens, both looks pick their words by level index, and exactly one is
 * switched on according to IsWon. The root's animator handles opening and closing and tells the
 * popup through a relay when each has finished.
 */
#include <span>

#include "content/kit/Effects.h"
#include "content/screens/Popups.h"
#include "content/screens/ScreenParts.h"
#include "core/levels/LevelManager.h"
#include "screens/LevelEndPopupUI.h"

namespace content::screens {

using namespace kit::palette;

namespace {

// Shared by the dialog's opening, its finishing signal and the entrance of either look. The last
// star starts to pop at 0.54, so a shorter time has to leave room for it.
constexpr float OpeningSeconds = 0.9f;

struct Verdict {
    const char *emoji, *headline, *quip;
};

// Entries can be added or removed freely as long as one remains, because Show divides by the
// count. The literals and arrays are static, so the spans stay valid.
constexpr Verdict Cheers[] = {
    {"🥳", "Well done!", "The neighbours will talk for weeks."},
    {"😎", "So smooth!", "And not a hair out of place."},
    {"🤩", "Fabulous!", "The ratings are through the roof."},
    {"😘", "Nailed it!", "Even your ex is impressed."},
    {"😇", "Bravo!", "Drama? What drama?"},
};

constexpr Verdict Condolences[] = {
    {"😭", "Oh no!", "There's always the next episode."},
    {"🙈", "Awkward...", "Let's never speak of this again."},
    {"😵", "Ouch!", "Nothing ice cream can't fix."},
};

/// One of the popup's two looks, with the parts whose words change from level to level.
struct Outcome {
    Ref<GameObject> root;
    Ref<Text> emoji, headline, quip;
    std::span<const Verdict> verdicts;

    void Show(bool shown) const {
        // Wraps round the list: level index 7 picks entry 2 of the five cheers, "Fabulous!", and
        // entry 1 of the three condolences, "Awkward...".
        const Verdict& verdict = verdicts[size_t(LevelManager::Session().CurrentLevelIndex()) % verdicts.size()];
        emoji->SetText(verdict.emoji);
        headline->SetText(verdict.headline);
        quip->SetText(verdict.quip);
        // Comes last, so the words are in place before the look appears.
        root->SetActive(shown);
    }
};

Outcome AddOutcome(GameObject& root, std::span<const Verdict> verdicts, Color color) {
    auto& medal = kit::Disc(root, "Medal", 440, White).At({0, 20});
    kit::Disc(medal, "Rim", 404, color);
    kit::Disc(medal, "Middle", 350, Lighten(color, 0.65f));
    auto& emoji = kit::Emoji(medal, "Emoji", "", 260);
    kit::Loops(emoji, kit::ui_clips::Wiggle(), 1.5f);

    // One clip serves both looks and finds its targets by name. The stars are created later, by
    // AddWin; the losing look has none, so those tracks have nothing to move there.
    static const ClipPtr entrance = Clip(OpeningSeconds)
                                        .Scale("Headline", PopAt(0.25f))
                                        .Alpha("Quip", {{0.4f, 0.f}, {0.6f, 1.f}})
                                        .Scale("LeftStar", PopAt(0.3f))
                                        .Scale("MiddleStar", PopAt(0.42f))
                                        .Scale("RightStar", PopAt(0.54f))
                                        .Share();
    kit::UnscaledAnimator(root).State("Entrance", entrance);
    // The values follow the order of Outcome's fields, and the headline and quip take the names
    // used in the clip above.
    return {root, emoji, kit::Label(root, "Headline", "", 150, Lighten(color, 0.15f)).At({0, -330}).Tilted(3),
            kit::Label(root, "Quip", "", 52).At({0, -480}), verdicts};
}

Outcome AddWin(GameObject& window) {
    GameObject& root = RectTransform::Create(window, "Won");
    Image::Create(root, "Glow", kit::sprites::Glow(), Orange.WithAlpha(0.8f)).Sized(Vec2(1400));
    kit::Sunburst(root, "Sunburst", 1700, Gold.WithAlpha(0.8f));
    const Outcome outcome = AddOutcome(root, Cheers, Gold);
    AddGoldStar(root, "LeftStar", 190).At({-235, 270}).Tilted(21);
    AddGoldStar(root, "RightStar", 190).At({235, 270}).Tilted(-21);
    AddGoldStar(root, "MiddleStar", 250).At({0, 345});
    kit::OnCanvas(kit::Continuous(kit::Sparkles(root, {0, 100, 0}), 14)).Radius = 1.4f;
    return outcome;
}

Outcome AddLoss(GameObject& window) {
    GameObject& root = RectTransform::Create(window, "Lost");
    Image::Create(root, "Glow", kit::sprites::Glow(), Violet.WithAlpha(0.7f)).Sized(Vec2(1400));

    auto& rain = kit::OnCanvas(kit::Continuous(kit::Splash(root, {0, 340, 0}), 36));
    rain.Shape = ParticleSystem::Shapes::Box;
    rain.BoxSize = {2.2f, 0, 0};
    rain.StartSpeed = 0;
    rain.Gravity = 5;

    const Outcome outcome = AddOutcome(root, Condolences, Blue);
    for (const Vec2& place : {Vec2{-250, 350}, Vec2{250, 350}, Vec2{0, 365}}) {
        // An exact comparison works because the places are literals. The middle cloud is larger
        // and bobs at rate 1, the outer two at 0.7, so they drift out of step.
        const bool isMiddle = place.x == 0;
        auto& cloud = Image::Create(root, "Cloud", kit::sprites::Cloud(), isMiddle ? White : Lilac);
        kit::Loops(cloud.Sized({isMiddle ? 380 : 300, isMiddle ? 230 : 180}).At(place), kit::ui_clips::Bob(),
                   isMiddle ? 1 : 0.7f);
    }
    return outcome;
}

}  // namespace

void AddLevelEndPopup(GameObject& parent) {
    auto& popup = AddScreen<LevelEndPopupUI>(parent, "LevelEndPopup", PopupTypes::LevelEndPopup);
    GameObject& root = popup.Object();
    popup._backGroundInputBlocker = DialogShade(root);

    GameObject& window = RectTransform::Create(root, "Window").At({0, -40});
    const Outcome win = AddWin(window), loss = AddLoss(window);
    popup._levelText = kit::LabelOf(kit::Ribbon(window, "LevelRibbon", "", Pink, 620).At({0, 610}));
    // The outcomes are captured by copy because they are locals of this function. The result is
    // read at each opening, not while building.
    popup.Opened.Add(&popup, [&popup, win, loss] {
        win.Show(popup.IsWon());
        loss.Show(!popup.IsWon());
    });

    auto& relay = root.Add<Relay>();
    popup._eventTriggerDetector = relay;
    // Each signal is timed to the end of its clip, so a changed duration has to reach both the
    // clip and the signal.
    popup._levelEndAnimator =
        kit::UnscaledAnimator(root)
            .State("Opening", DialogOpening(OpeningSeconds).Share(), {Signal(OpeningSeconds, relay, "OpeningFinished")})
            .On("End", DialogClosing().Share(), {Signal(DialogCloseSeconds, relay, "ClosingFinished")});
}

}  // namespace content::screens
