/*
 * Plays the chat game by calling its scoring methods directly, so most tests need not wait for
 * lines to be sent. The fixture builds the game, listens for its outcome, activates it and runs
 * one frame before a test touches the chat. Blocks raise the score and misses lower the number of
 * blocks still needed, and the label, bar, hearts and final outcome are read back from that shared
 * state. Only the last two tests let the chat run on its own clock, and the last one sends real
 * taps.
 */
#include <gtest/gtest.h>

#include "content/minigames/blockthebaby/BlockTheBaby.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "minigames/blockthebaby/BlockTheBabyMinigameManager.h"
#include "minigames/blockthebaby/MessageLineManager.h"

namespace {

using namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts;

/// The first chat, just built: it opens 4.5 s from now.
class BlockTheBaby : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<BlockTheBabyMinigameManager&>(content::BlockTheBaby().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->ActivateMiniGame(0, false);
        chat = Scene::Find<MessageLineManager>();
        Frame::Run();
    }

    void Block(int times) const {
        for (int i = 0; i < times; ++i) chat->GainScore();
    }
    void Miss() const { chat->LoseHealth(chat->_messageLines[chat->Misses()]->_sendingBar.BabyEmoji->Object()); }
    std::string Label() const { return chat->_scoreBar._scoreText->GetText(); }
    float Fill() const { return chat->_scoreBar._bar->Fill(); }
    bool Lost() const { return game->CurrentLevel()->AnimationController->_loseAnimation->Enabled(); }
    int Sending() const {
        int sending = 0;
        for (const auto* lines : {&chat->_messageLines, &chat->_subMessageLines}) {
            // A usable block button marks a line that is being sent. The bool adds 0 or 1.
            for (const auto& line : *lines) sending += line->_blockButton->IsUsable();
        }
        return sending;
    }

    Ref<BlockTheBabyMinigameManager> game;
    Ref<MessageLineManager> chat;
    std::vector<bool> outcomes;
};

TEST_F(BlockTheBaby, FourteenBlocksWinOnceAndTheBarIsFullAfterThirteen) {
    Block(13);
    EXPECT_EQ(Label(), "13/14");
    // The bar divides by one less than the target: 13 / (14 - 1) = 1, so it is full one block
    // before the win.
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(game->IsGameFinished());
    Block(1);
    EXPECT_EQ(Label(), "14/14");
    EXPECT_TRUE(game->IsGameFinished());
    EXPECT_TRUE(chat->IsFinished());
    Frame::RunFor(3);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(BlockTheBaby, AMissFirstLeavesThirteenToBlockEachWorthATwelfth) {
    Miss();
    EXPECT_EQ(Label(), "0/13");
    Block(1);
    // The miss lowered the target from 14 to 13, so one block fills 1 / (13 - 1) of the bar.
    EXPECT_NEAR(Fill(), 1.f / 12, 1e-5f);
    Block(11);
    EXPECT_FALSE(game->IsGameFinished());
    Block(1);
    EXPECT_EQ(Label(), "13/13");
    EXPECT_TRUE(game->IsGameFinished());
    EXPECT_FALSE(Lost());
}

TEST_F(BlockTheBaby, TheThirdMissLosesWhenItsHeartBurstsThenOffersTheSecondChance) {
    for (int i = 0; i < 2; ++i) {
        Miss();
        // Gives the heart of each miss time to burst before the next miss.
        Frame::RunFor(1);
    }
    Miss();
    // The third heart bursts between 0.8 and 1 s after its miss, and the loss waits for it. Up to
    // then the two earlier hearts are the only ones counted.
    Frame::RunFor(0.8);
    EXPECT_FALSE(game->IsGameFinished());
    EXPECT_EQ(chat->_heartLives.Burst(), 2);
    Frame::RunFor(0.2);
    EXPECT_TRUE(game->IsGameFinished());
    EXPECT_TRUE(Lost());
    EXPECT_EQ(chat->_heartLives.Burst(), 3);
    // On its own the game has no popup, and a second chance that cannot be offered is a loss.
    Frame::RunFor(1.3);
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(BlockTheBaby, MissingTheLastOpenLineLosesAtOnceWithHeartsLeft) {
    Block(13);
    // Uses up the fourteenth line. The label reads 13/13, as in a win, but reaching it by a miss
    // loses. No frame has run since, so the heart has not burst yet.
    Miss();
    EXPECT_EQ(Label(), "13/13");
    EXPECT_TRUE(game->IsGameFinished());
    EXPECT_TRUE(Lost());
    EXPECT_EQ(chat->_heartLives.Burst(), 0);
}

TEST_F(BlockTheBaby, NoLineSendsBeforeTheChatHasOpenedAndTheFirstOnesSoonAfter) {
    Frame::RunFor(MessageLineManager::OpenDelay + MessageLineManager::OpenSeconds + 0.9);
    EXPECT_EQ(Sending(), 0);
    // Both checks hang on the opening constants: nothing is sent 0.9 s after the chat has opened,
    // and four lines are being sent by 2.1 s after.
    Frame::RunFor(1.2);
    EXPECT_EQ(Sending(), 4);
}

TEST_F(BlockTheBaby, ABlockCountsOnceHoweverFastItIsTapped) {
    Frame::RunFor(7.5);
    const Ref<MessageLine> line = chat->_messageLines[1];
    ASSERT_TRUE(line->_blockButton->IsUsable());
    // Taken once before the taps, so both land on the same spot. Each press and release gets its
    // own frame to be handled.
    const Vec2 block = line->_blockButton->ScreenCenter();
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(0, block);
        Frame::Run();
        Input::Release(0, block);
        Frame::Run();
    }
    EXPECT_EQ(chat->Score(), 1);
    EXPECT_TRUE(line->_blockImage->Object().ActiveSelf());
}

}  // namespace
