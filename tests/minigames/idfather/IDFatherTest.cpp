// The rules of the paternity game that a winning playthrough does not reach.
#include <gtest/gtest.h>

#include "content/minigames/idfather/IDFather.h"
#include "engine/Frame.h"
#include "minigames/idfather/IDFatherMinigameManager.h"

namespace {

using namespace MiniGames::IDFather_Minigame::IDFather_Scripts;

void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run();
}

struct Outcome {
    int wins = 0, losses = 0, secondChances = 0;
};

/// The real game on its own, with its first level, or with `level` in its place.
IDFatherMinigameManager& Open(Outcome& outcome, const Template<IDFatherLevelManager>* level = nullptr) {
    auto& game = dynamic_cast<IDFatherMinigameManager&>(content::IDFather().Instantiate());
    if (level) game._levels = {*level};
    game.Finished.Add([&outcome](bool won, const DictionaryPtr&) { ++(won ? outcome.wins : outcome.losses); });
    game.RewardedPopupOpening.Add([&outcome] { ++outcome.secondChances; });
    game.ActivateMiniGame(0, false);
    return game;
}

TEST(IDFather, ALevelWithoutCandidatesIsWonAtOnce) {
    const Template<IDFatherLevelManager> empty{"Empty", [](GameObject& root) -> IDFatherLevelManager& {
                                                   auto& level = root.Add<IDFatherLevelManager>();
                                                   level.WrongItemHandler = root.Add<WrongItemHandler>();
                                                   return level;
                                               }};
    Outcome outcome;
    Open(outcome, &empty);
    RunFor(1.2f);
    EXPECT_EQ(outcome.wins, 1);
    EXPECT_EQ(outcome.secondChances, 0);
}

TEST(IDFather, AWrongVerdictStrikesTheCluesAndStopsTheQueueBeforeTheSecondChance) {
    Outcome outcome;
    IDFatherMinigameManager& game = Open(outcome);
    StampManager& desk = *game._stampManager;
    const Ref<FatherCandidateBehaviour> first = desk.CurrentCandidate();
    ASSERT_FALSE(first->IsRealFather);
    const ItemStage clues = first->Object().Parent()->Get<IDFatherLevelManager>()->WrongItemHandler->_stages.at(0);
    ASSERT_FALSE(clues._wrongItems.empty());
    const Button& father = *desk._decisionButtons.RealButton;
    EXPECT_FALSE(father.Interactable());

    RunFor(1.6f);
    ASSERT_TRUE(father.Interactable());
    desk._decisionButtons.RealButton->Clicked();
    const Ref<FatherCandidateBehaviour> second = desk.CurrentCandidate();
    ASSERT_TRUE(second);
    const Vec3 queued = second->Object().Position();
    // One candidate, one verdict: both buttons go at the press.
    EXPECT_FALSE(father.Interactable());
    EXPECT_FALSE(desk._decisionButtons.FakeButton->Interactable());

    RunFor(0.3f);
    EXPECT_FALSE(clues._wrongItems.front()->Style.Strikethrough);
    RunFor(0.2f);
    for (const Ref<TextLabel>& clue : clues._wrongItems) {
        EXPECT_TRUE(clue->Style.Strikethrough);
        EXPECT_EQ(clue->GetColor(), Colors::Red);
    }

    RunFor(1.4f);
    EXPECT_EQ(outcome.secondChances, 0);
    RunFor(0.2f);
    EXPECT_EQ(outcome.secondChances, 1);

    // The next sheet still comes in, but its man never walks up.
    RunFor(3);
    EXPECT_TRUE(second->Clipboard.Board->ActiveSelf());
    EXPECT_NEAR(second->Clipboard.Board->LocalPosition().z, 0, 1e-3f);
    EXPECT_EQ(second->Object().Position(), queued);
    EXPECT_FALSE(father.Interactable());
    // On its own the game has no popup to offer the second chance with, so it is declined: lost, never won.
    EXPECT_EQ(outcome.wins, 0);
    EXPECT_EQ(outcome.losses, 1);
}

}  // namespace
