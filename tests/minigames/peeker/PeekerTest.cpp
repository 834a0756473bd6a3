/*
 * Plays a game of stolen glances, where a held finger fills a bar and a watcher's look interrupts
 * it, and checks its wins, catches and warnings. Hold and Lift send touches through the engine's
 * input, while Watcher delivers the event keys that the stopped clip would have sent. Finished
 * events gather in outcomes, so a test sees both the result and how often it was reported. The
 * last test needs none of this and drives a lone bar.
 */
#include <gtest/gtest.h>

#include "content/minigames/peeker/Peeker.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "minigames/peeker/PeekerMinigameManager.h"

namespace {

using namespace MiniGames::Peeker_Minigame::Peeker_Scripts;

constexpr Vec2 Screen{540, 1000};

/// The café with the watcher's own clip stopped, so that each test says when he looks.
class Peeker : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<PeekerMinigameManager&>(content::Peeker().Instantiate());
        game->_cheatedAnimator->SetEnabled(false);
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->ActivateMiniGame(0, false);
        Frame::RunFor(1.2);
    }

    // Runs one frame after the event, so that its effects can be checked as soon as this returns.
    void Watcher(const char* key) const {
        game->_cheatedAnimEvent->OnAnimEvent(key);
        Frame::Run();
    }
    // Leaves the finger down on return, so any time that runs afterwards still counts as holding
    // until Lift is called.
    void Hold(double seconds) const {
        Input::Press(0, Screen);
        Frame::RunFor(seconds);
    }
    void Lift() const {
        Input::Release(0, Screen);
        Frame::RunFor(0.1);
    }
    float Red() const { return game->_redImage->GetColor().a; }

    Ref<PeekerMinigameManager> game;
    std::vector<bool> outcomes;
};

TEST_F(Peeker, SeparateHoldsAddUpAndTheFullBarWinsOnce) {
    Hold(3);
    Lift();
    EXPECT_NEAR(game->Counter(), 3, 0.05f);
    EXPECT_FALSE(game->IsWon());

    // The counter goes on from about 3, so the total reaches 5.2 s. Neither hold would fill the
    // bar alone: another test holds for 4 s without winning.
    Hold(2.2);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(game->IsPeeking());
    EXPECT_FLOAT_EQ(game->_peekerCheatBar->_image->Fill(), 1);
    // Still held, and the counter stays at its maximum: the finish is not asked for again.
    Frame::RunFor(5);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(Peeker, FirstCatchHalvesTheBarAndTheHeldFingerFillsNothingUntilPressedAgain) {
    Hold(4);
    Watcher("LookUp");
    EXPECT_EQ(game->FailCount(), 1);
    // The 4 s gathered so far are cut to 2.
    EXPECT_NEAR(game->Counter(), 2, 0.05f);
    EXPECT_FALSE(game->IsPeeking());

    Frame::RunFor(1);
    EXPECT_NEAR(game->Counter(), 2, 0.05f);
    Lift();
    // He has to look away first, or the next press would itself be a catch.
    Watcher("LookDown");
    Hold(1);
    EXPECT_NEAR(game->Counter(), 3, 0.05f);
    EXPECT_FALSE(game->IsFinished());
}

TEST_F(Peeker, PressingUnderTheWatchersEyesIsACatchAndTheSecondLoses) {
    Watcher("LookUp");
    Hold(0.1);
    EXPECT_EQ(game->FailCount(), 1);
    EXPECT_FALSE(game->IsPeeking());
    Lift();

    // Nobody sent "LookDown" in between, so he is still looking and this press is the second
    // catch.
    Hold(0.1);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_FALSE(game->IsWon());
    Lift();
    // The clip that would send this key is stopped, so the test sends it before waiting for the
    // outcome.
    Watcher("Failed");
    Frame::RunFor(2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(Peeker, LettingGoBeforeTheLookIsSafeUnderAFullWarningThatThenFades) {
    Watcher("LookingUp");
    Hold(0.5);
    // Together with the hold this makes 1.1 s, enough for the red to reach full strength. Holding
    // on during the warning is no catch yet.
    Frame::RunFor(0.6);
    EXPECT_FLOAT_EQ(Red(), 1);
    Lift();
    Watcher("LookUp");
    EXPECT_EQ(game->FailCount(), 0);

    Watcher("LookDown");
    Frame::RunFor(1.1);
    EXPECT_FLOAT_EQ(Red(), 0);
    Hold(0.5);
    EXPECT_TRUE(game->IsPeeking());
}

TEST_F(Peeker, AfterTheEndTouchesAndWarningsAreIgnored) {
    Watcher("LookUp");
    Hold(0.1);
    Lift();
    Hold(0.1);
    ASSERT_TRUE(game->IsFinished());
    Lift();
    // With the look over, a refused touch below can only come from the game having ended.
    Watcher("LookDown");
    Watcher("LookingUp");
    Frame::RunFor(1.1);
    EXPECT_FLOAT_EQ(Red(), 0);
    Hold(1);
    EXPECT_FALSE(game->IsPeeking());
    EXPECT_FLOAT_EQ(game->Counter(), 0);
}

TEST(PeekerCheatBar, EachGlideStartsFromWhereTheLastOneWasGoing) {
    auto& bar = GameObject::Create("Bar").Add<PeekerCheatBar>();
    bar._image = Image::Create(bar.Object(), "Fill");
    bar.Initialize(0.2f);
    EXPECT_FLOAT_EQ(bar._image->Fill(), 0.2f);

    bar.SetWeight(0.5f);
    Frame::Run();
    // Replaces the first glide after one frame. The current weight then reads 0.5, the goal of the
    // glide that was cut short, and not the small fill reached on screen.
    bar.SetWeight(0.8f);
    EXPECT_FLOAT_EQ(bar.CurrentWeight(), 0.5f);
    Frame::RunFor(PeekerCheatBar::GlideSeconds + 0.05);
    EXPECT_FLOAT_EQ(bar._image->Fill(), 0.8f);
    EXPECT_FLOAT_EQ(bar.CurrentWeight(), 0.8f);
}

}  // namespace
