// The rules of the maternity game that a winning or losing playthrough does not reach.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "content/minigames/idmother/IDMother.h"
#include "engine/Frame.h"
#include "minigames/idmother/IDMotherMinigameManager.h"

namespace {

using namespace MiniGames::IDMother_Minigame::IDMother_Scripts;

// Counts sixty frames to the second and drops any fraction of a frame, so 1.6 s is 96 frames.
void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

struct Outcome {
    int wins = 0, losses = 0, secondChances = 0;
};

/// The real game on its own, with its first level, or with `level` in its place.
IDMotherMinigameManager& Open(Outcome& outcome, const Template<IDMotherLevelManager>* level = nullptr) {
    // Casting to a reference throws std::bad_cast if the content's root is of another type, so a
    // wrong prefab fails here and not later.
    auto& game = dynamic_cast<IDMotherMinigameManager&>(content::IDMother().Instantiate());
    if (level) game._levels = {*level};
    game.Finished.Add([&outcome](bool won, const DictionaryPtr&) { ++(won ? outcome.wins : outcome.losses); });
    game.RewardedPopupOpening.Add([&outcome] { ++outcome.secondChances; });
    game.ActivateMiniGame(0, false);
    return game;
}

TEST(IDMother, ALevelWithoutPairsIsWonAtOnce) {
    const Template<IDMotherLevelManager> empty{
        "Empty", [](GameObject& root) -> IDMotherLevelManager& { return root.Add<IDMotherLevelManager>(); }};
    Outcome outcome;
    Open(outcome, &empty);
    RunFor(1.2f);
    EXPECT_EQ(outcome.wins, 1);
    EXPECT_EQ(outcome.secondChances, 0);
}

TEST(IDMother, AWrongPickApprovesTheSheetSendsBothOffAndStopsTheQueue) {
    Outcome outcome;
    IDMotherMinigameManager& game = Open(outcome);
    IDMotherStampManager& desk = *game._stampManager;
    // Copied, because the desk moves on to the next pair as soon as a verdict is stamped.
    const DoubleMothers first = *desk.CurrentPair();
    ASSERT_TRUE(first.Left->IsRealMother);
    RunFor(1.6f);
    // The left woman is the real mother, so Stamp(false) is the wrong pick. CurrentPair already
    // returns the next pair straight afterwards, without a frame in between.
    const DoubleMothers second = [&] {
        desk.Stamp(false);
        return *desk.CurrentPair();
    }();
    const float queueZ = second.Left->Object().Position().z;

    RunFor(0.4f);
    // The stamp is green and the sheet says yes even for a wrong pick; the mistake shows only in
    // the outcome.
    EXPECT_TRUE(first.Clipboard.Yes->Object().ActiveSelf());
    EXPECT_FALSE(first.Clipboard.No->Object().ActiveSelf());
    EXPECT_EQ(desk._stampController->_meshRenderer->GetMaterial(IDMotherStampManager::StampController::InkSlot),
              desk._stampController->_stampMaterial.Green);

    RunFor(3.4f);
    const Vec3 target = desk.motherPositions.Target->Position();
    // Both women leave sideways along the target's height and depth, the left one to x = -20 and
    // the right one to x = 20, and are switched off there.
    for (const auto& [woman, x] : {std::pair{first.Left, -20.f}, {first.Right, 20.f}}) {
        EXPECT_FALSE(woman->Object().ActiveSelf());
        EXPECT_NEAR(woman->Object().Position().x, x, 1e-3f);
        EXPECT_NEAR(woman->Object().Position().y, target.y, 1e-3f);
        EXPECT_NEAR(woman->Object().Position().z, target.z, 1e-3f);
    }
    EXPECT_TRUE(second.Clipboard.Board->ActiveSelf());
    EXPECT_NEAR(second.Clipboard.Board->LocalPosition().z, 0, 1e-3f);
    // The next sheet arrives as usual, but its women keep their place in the queue.
    EXPECT_EQ(second.Left->Object().Position().z, queueZ);
    EXPECT_EQ(outcome.secondChances, 1);
    EXPECT_EQ(outcome.wins, 0);
}

TEST(IDMother, APairWithTwoMothersOrNoneIsLoggedAndSettledBySide) {
    GameObject& root = GameObject::Create("Pair");
    const DoubleMothers pair{
        {}, root.Child("Left").Add<MotherCandidateBehaviour>(), root.Child("Right").Add<MotherCandidateBehaviour>()};
    int complaints = 0;
    // Adds one for each message with exactly this text, so other log lines do not disturb the
    // count.
    const int listener =
        Log::AddListener([&](const LogMessage& message) { complaints += message.text == "Wrong mothers"; });
    struct Case {
        bool left, right;
        Ref<MotherCandidateBehaviour> real;
        bool found, logged;
    };
    // With two mothers the left one wins and counts as found. With none the right one is returned,
    // but found is false, so callers cannot rely on the returned woman alone. Only the regular
    // third case logs nothing.
    for (const Case& c : {Case{true, true, pair.Left, true, true}, Case{false, false, pair.Right, false, true},
                          Case{false, true, pair.Right, true, false}}) {
        pair.Left->IsRealMother = c.left;
        pair.Right->IsRealMother = c.right;
        complaints = 0;
        const auto [found, real, other] = pair.GetRealMother();
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(real, c.real);
        EXPECT_NE(other, c.real);
        EXPECT_EQ(complaints, int(c.logged));
    }
    // The listener refers to the local counter, so it has to go before the test returns.
    Log::RemoveListener(listener);
}

}  // namespace
