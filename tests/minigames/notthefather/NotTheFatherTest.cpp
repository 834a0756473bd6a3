/*
 * Runs short paternity verdict rounds against a hand-built scene and checks how the controller
 * reacts to time, to the rubbed cover and to the two verdict buttons. Level makes templates that
 * the controller turns into the current level, and Show wires a controller to the cover,
 * clipboard, guide and buttons it works on. A test either calls Init and lets Frame::RunFor carry
 * the round through its timed stages, or leaves Init out and calls ControlPaint itself to judge
 * one cover state at a time. The levels have to be in the controller before Init picks one.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "minigames/notthefather/NotTheFatherController.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {
namespace {

// Each name serves as a trigger and as the state it leads to, which is why the verdict test can
// compare CurrentState with these strings.
const std::vector<std::string> Reactions{"Idle", "Unjustified_Joy", "Righteous_Joy", "Unjustified_Grief",
                                         "Righteous_Grief"};

// Starts in "Waiting", which is not among the reactions, so a reaction state proves that its
// trigger was taken. The clips of length 5 outlast the 0.7 s between a verdict and the check, so
// the state has not moved on by then.
Animator& Reacting(GameObject& object) {
    auto& animator = object.Add<Animator>().State("Waiting");
    for (const std::string& trigger : Reactions) animator.On(trigger, Clip(5).Share());
    return animator;
}

// The builder captures trueFather by value, so it stays valid after this function has returned and
// can run whenever the template is instantiated. It must not use name, which has been moved into
// the template by then.
Template<NotTheFatherLevel> Level(std::string name, bool trueFather) {
    return {std::move(name), [=](GameObject& root) -> NotTheFatherLevel& {
                auto& level = root.Add<NotTheFatherLevel>();
                level._trueFather = trueFather;
                auto& mom = root.Child("Mom").Add<Mom>();
                mom._modelAnimator = Reacting(mom.Object());
                auto& dad = root.Child("Dad", {1, 0, 0}).Add<Dad>();
                dad._modelAnimator = Reacting(dad.Object());
                dad._babyInHandParent = dad.Object().Child("Arms", {0, 1, 0});
                // Placed away from the origin on purpose: when the test later finds a local
                // position of zero under the clipboard slot, the controller must have moved it
                // there.
                dad._dadPhotoParent = dad.Object().Child("Photo", {5, 5, 5});
                auto& baby = root.Child("Baby", {-3, 0, 0}).Add<Baby>();
                baby._babyModelParent = baby.Object().Child("Model");
                baby._babyPhotoParent = baby.Object().Child("Photo");
                level._mom = mom;
                level._dad = dad;
                level._baby = baby;
                level._dadDNA = root.Child("Dad DNA");
                level._babyDNA = root.Child("Baby DNA");
                return level;
            }};
}

/// A show with a cover of 10 by 10 texels whose alpha the tests set.
struct Show {
    // Must stay the first member: the references below are created from it, and members are
    // initialised in the order of their declaration.
    GameObject& root = GameObject::Create("Show");
    NotTheFatherController& controller = root.Add<NotTheFatherController>();
    PaintableTexture& cover =
        root.Child("Cover").Add<PaintableTexture>(Texture::Create(10, 10, Colors::White), Vec2(1));

    // Brush, buttons and clipboard start switched off and the guide starts switched on, so each
    // later change of ActiveSelf is the controller's doing.
    explicit Show(std::vector<Template<NotTheFatherLevel>> levels) {
        controller._miniGameCamera = root.Child("Camera").Add<Camera>();
        controller._paintCounter = cover.Object().Add<ChannelCounter>();
        controller._paintCounter->Target = cover;
        controller._paintBrush = root.Child("Brush").SetActive(false);
        controller._buttonsParent = root.Child("Buttons").SetActive(false);
        controller._guideObject = root.Child("Guide");
        GameObject& board = root.Child("Clipboard").SetActive(false);
        controller._clipboardParent = board;
        // The four slots share a name and a place, so tests tell them apart by the object itself.
        for (auto* slot : {&controller._clipboardDadPhoto, &controller._clipboardDadDNA,
                           &controller._clipboardBabyPhoto, &controller._clipboardBabyDNA}) {
            *slot = board.Child("Slot", {0, 0, 1});
        }
        controller._cameraInPos = root.Child("Camera in", {0, 1, -2});
        controller._clipboardInPos = root.Child("Clipboard in", {0, 0, 1});
        controller._clipboardOutPos = root.Child("Clipboard out", {0, -1, 1});
        controller._levels = std::move(levels);
    }

    // Alpha has 255 steps, so a ratio is rounded to the nearest one: 0.59 becomes 150, or 0.588,
    // and 0.61 becomes 156, or 0.612. Both stay on their own side of a limit of 0.6.
    void LeaveCover(float ratio) { cover.Texture()->Fill(Color32(255, 255, 255, uint8_t(std::lround(ratio * 255)))); }
    bool Guide() const { return controller._guideObject->ActiveSelf(); }
    bool Buttons() const { return controller._buttonsParent->ActiveSelf(); }
};

TEST(NotTheFather, LevelIndexWrapsAndTheCastTakesItsPlaces) {
    Show show({Level("First", true), Level("Second", false)});
    // With two levels, index 5 wraps to 5 % 2 = 1, the second one.
    show.controller.Init(5);
    ASSERT_TRUE(show.controller.CurrentLevel());
    EXPECT_EQ(show.controller.CurrentLevel()->Object().Name, "Second");
    EXPECT_EQ(NotTheFatherController::Instance(), &show.controller);

    // Checks the parent and the offset together, since a thing moved under a slot while keeping
    // its world position would have the right parent but still stand elsewhere.
    const auto seated = [](const Ref<GameObject>& thing, const Ref<GameObject>& slot) {
        return thing->Parent() == slot.Get() && thing->LocalPosition() == Vec3(0);
    };
    EXPECT_TRUE(seated(show.controller.LevelBaby()->BabyModelParent(), show.controller.LevelDad()->BabyInHandParent()));
    EXPECT_TRUE(seated(show.controller.LevelDad()->DadPhotoParent(), show.controller._clipboardDadPhoto));
    EXPECT_TRUE(seated(show.controller.CurrentLevel()->BabyDna(), show.controller._clipboardBabyDNA));

    // The clipboard comes in after 2.1 s, and the rubbing starts 0.6 s later.
    Frame::RunFor(2.5);
    EXPECT_TRUE(show.controller._clipboardParent->ActiveSelf());
    EXPECT_FALSE(show.controller._paintBrush->ActiveSelf());
    // 2.8 s have now passed since Init, just beyond the 2.1 + 0.6 = 2.7 s at which the rubbing
    // starts.
    Frame::RunFor(0.3);
    EXPECT_TRUE(show.controller._paintBrush->ActiveSelf());
    EXPECT_TRUE(show.controller.IsControllingPaint());

    // The checks run every 0.6 s: buttons at the next one after the cover is mostly gone, and no more checks.
    show.LeaveCover(0.5f);
    // Longer than one interval of 0.6 s, so at least one check sees the new cover wherever in the
    // interval the fill happened.
    Frame::RunFor(0.7);
    EXPECT_TRUE(show.Buttons());
    EXPECT_FALSE(show.Guide());
    EXPECT_FALSE(show.controller.IsControllingPaint());
}

TEST(NotTheFather, GuideGoesOnceRubbedAndButtonsComeBelowTheReveal) {
    Show show({Level("Only", true)});
    // Each row holds the ratio left, then whether the guide and the buttons should show. The rows
    // share one show and go downwards, so the guide has to stay away once it is gone. They place
    // its limit between 0.97 and 0.94 and that of the buttons between 0.61 and 0.59.
    const std::vector<std::tuple<float, bool, bool>> checks{
        {0.97f, true, false}, {0.94f, false, false}, {0.61f, false, false}, {0.59f, false, true}};
    for (const auto& [ratio, guide, buttons] : checks) {
        show.LeaveCover(ratio);
        show.controller.ControlPaint();
        EXPECT_EQ(show.Guide(), guide) << ratio;
        EXPECT_EQ(show.Buttons(), buttons) << ratio;
    }

    // A fresh show whose cover drops past both limits at once: a single check must hide the guide
    // and bring the buttons.
    Show quick({Level("Only", true)});
    quick.LeaveCover(0.3f);
    quick.controller.ControlPaint();
    EXPECT_TRUE(quick.Buttons());
    EXPECT_FALSE(quick.Guide());
}

TEST(NotTheFather, EachVerdictPlaysItsReactionsAndBothEndTheLevelAsWon) {
    struct Case {
        bool choice, trueFather;
        std::string dad, mom;
    };
    // A verdict that matches the truth gives the righteous variants, a wrong one the unjustified.
    // Naming him the father brings dad grief and mom joy, and clearing him swaps the two.
    const std::vector<Case> cases{{true, true, "Righteous_Grief", "Righteous_Joy"},
                                  {true, false, "Unjustified_Grief", "Unjustified_Joy"},
                                  {false, true, "Unjustified_Joy", "Unjustified_Grief"},
                                  {false, false, "Righteous_Joy", "Righteous_Grief"}};
    for (const Case& test : cases) {
        Show show({Level("Only", test.trueFather)});
        show.controller.Init(0);
        // Past the 2.7 s at which the brush comes on, so that finding it off after the click means
        // something.
        Frame::RunFor(3);
        std::vector<float> finishes;
        show.controller.OnFinish.Add([&](float delay) { finishes.push_back(delay); });
        // The cover is untouched here, so the buttons are switched on by hand; otherwise the check
        // that a click hides them would pass without the click.
        show.controller._buttonsParent->SetActive(true);

        if (test.choice) {
            show.controller.Button_Father_OnClick();
        } else {
            show.controller.Button_NotFather_OnClick();
        }
        EXPECT_FALSE(show.Buttons());
        EXPECT_FALSE(show.controller._paintBrush->ActiveSelf());
        Frame::RunFor(0.5);
        EXPECT_TRUE(finishes.empty());
        Frame::RunFor(0.2);
        // The braces make a list with the single value 3, so this checks the delay passed on and
        // also that the event came just once, between 0.5 and 0.7 s after the click.
        EXPECT_EQ(finishes, std::vector<float>{3});
        EXPECT_FALSE(show.controller._clipboardParent->ActiveSelf());
        EXPECT_EQ(show.controller.LevelDad()->_modelAnimator->CurrentState(), test.dad);
        EXPECT_EQ(show.controller.LevelMom()->_modelAnimator->CurrentState(), test.mom);
    }
}

}  // namespace
}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
