// The rules of the real-life swipe game that a playthrough does not reach.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/reallifetinder/RealLifeTinder_Gameplay.h"

namespace {

using namespace MiniGames::RealLifeTinder;

const Vec2 Middle{540, 960};

// Counts whole frames at sixty a second and drops any fraction, so 0.5 s gives 30 frames.
void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

/// Presses at the middle, moves by `by` in a few steps and lets go.
void Swipe(Vec2 by) {
    Input::Press(0, Middle);
    Frame::Run();
    // The moves go to a quarter, half, three quarters and all of the way, each with a frame of its
    // own, so the game sees a drag and not a jump.
    for (int step = 1; step <= 4; ++step) {
        Input::Move(0, Middle + by * (float(step) / 4));
        Frame::Run();
    }
    Input::Release(0, Middle + by);
    Frame::Run();
}

/// A queue of people without animators, on a screen that takes swipes everywhere.
struct Queue {
    // Bundles references to a finished game. References need their objects at once, so Make builds
    // and wires the whole scene first and returns the three together.
    RealLifeTinder_Gameplay& gameplay;
    RealLifeTinder_Level& level;
    RealLifeTinder_InputManager& input;

    static Queue Make(int people) {
        GameObject& root = GameObject::Create("Game");
        Canvas& canvas = Canvas::AddTo(root.Child("Canvas"), 0);
        auto& input =
            Image::Create(canvas, "Surface", Colors::Clear).Stretched().Object().Add<RealLifeTinder_InputManager>();
        auto& gameplay = root.Add<RealLifeTinder_Gameplay>();
        gameplay._tutorialHand = root.Child("Hand").SetActive(false);
        // Stays switched off while its fields are filled in; InitGameplay is called only once the
        // level is complete.
        auto& level = root.Child("Level").SetActive(false).Add<RealLifeTinder_Level>();
        level._input = input;
        level._camera = root.Child("Pivot");
        level.LeftBorderCamX = -10;
        level.RightBorderCamX = 10;
        // The view's angle around Y runs between these two borders, and a right value of 1 leads
        // to the upper one, 20.
        level.LeftBorderCamY = -20;
        level.RightBorderCamY = 20;
        for (int i = 0; i < people; ++i) {
            level._charTransforms.push_back(level.Object().Child("Slot", {0, 0, float(i)}));
            level._chars.push_back(level.Object().Child("Person", {0, 0, float(i)}).Add<RealLifeTinder_Char>());
        }
        gameplay._levels = {level};
        Frame::Run();
        gameplay.InitGameplay(0);
        Frame::Run();
        return {gameplay, level, input};
    }
};

TEST(RealLifeTinder, OnlyASwipeOfHalfAUnitAlongItsMainAxisIsAChoice) {
    const Queue queue = Queue::Make(3);
    std::vector<TinderChoices> choices;
    queue.input.OnRelease.Add([&](TinderChoices choice) { choices.push_back(choice); });
    const float unit = float(Screen::Width()) / 6;
    ASSERT_EQ(unit, RealLifeTinder_InputManager::maxDistanceToComplete());

    // The longer axis decides and needs at least half a unit. So 0.45 to the right is too short,
    // equal parts of 0.6 count as sideways, and the long third-last drag fails because it points
    // mainly down, which is no choice, whatever its part to the left.
    const std::pair<Vec2, TinderChoices> gestures[] = {
        {{unit * 0.45f, 0}, TinderChoices::None},
        {{unit * 0.6f, unit * 0.6f}, TinderChoices::Right},
        {{0, 0}, TinderChoices::None},
        {{-unit * 0.4f, -unit * 3}, TinderChoices::None},
        {{-unit * 0.55f, unit * 0.2f}, TinderChoices::Left},
        {{unit * 0.2f, unit * 0.8f}, TinderChoices::Up},
    };
    for (const auto& [by, expected] : gestures) {
        choices.clear();
        // A swipe can leave the input disabled, as the test with a lone single shows, so it is
        // switched on again before each gesture.
        queue.input.inputDisabled = false;
        Swipe(by);
        // A release reports once even when nothing was chosen; the value is then None.
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0], expected) << by.x << ", " << by.y;
    }
}

TEST(RealLifeTinder, NoChoiceLetsTheViewSettleAndKeepsThePersonWaiting) {
    const Queue queue = Queue::Make(2);
    const Ref<RealLifeTinder_Char> front = queue.level.CurrentChar();
    Input::Press(0, Middle);
    Frame::Run();
    Input::Move(0, Middle + Vec2(60, 0));
    RunFor(0.5f);
    EXPECT_GT(queue.level.RightValue(), 0);
    EXPECT_GT(queue.level._camera->LocalEuler().y, 1);
    Input::Release(0, Middle + Vec2(60, 0));
    RunFor(2);
    EXPECT_EQ(queue.level.RightValue(), 0);
    // A w of 1 or -1 means no rotation at all, as a quaternion and its negative describe the same
    // one. An angle could read close to 360 instead of 0 here.
    EXPECT_NEAR(std::abs(queue.level._camera->LocalRotation().w), 1, 1e-4f);
    EXPECT_EQ(queue.level.CurrentChar(), front);
    EXPECT_FALSE(queue.input.inputDisabled);
}

TEST(RealLifeTinder, ALongFrameTurnsTheViewToTheBorderAndNoFurther) {
    const Queue queue = Queue::Make(2);
    queue.level.SetRightValue(1);
    // The longest frame there is: its factor of 4/3 must not carry the view past the border.
    Frame::Run(1.0 / 3);
    // Without a limit, 4/3 of the way from 0 to 20 would end near 26.7.
    EXPECT_NEAR(queue.level._camera->LocalEuler().y, queue.level.RightBorderCamY, 0.01f);
}

TEST(RealLifeTinder, ALoneSingleEndsTheGameThreeQuartersOfASecondAfterTheSwipe) {
    const Queue queue = Queue::Make(1);
    int finished = 0;
    queue.gameplay.GameFinished.Add([&] { ++finished; });
    Swipe({0, 400});
    // The two waits end 0.65 and 0.85 s after the swipe, on either side of the three quarters of a
    // second, and the counter shows that the end is reported once.
    RunFor(0.65f);
    EXPECT_EQ(finished, 0);
    RunFor(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(queue.input.inputDisabled);
}

}  // namespace
