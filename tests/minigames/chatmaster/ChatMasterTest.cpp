// The chat's rules that a playthrough does not reach: answer timing, a second picture, and a chat that ends; and that
// its bot chooses without touching the game's random numbers.
#include <gtest/gtest.h>

#include "content/minigames/chatmaster/ChatMaster.h"
#include "engine/Frame.h"
#include "engine/Random.h"
#include "engine/scene/Scene.h"
#include "minigames/chatmaster/ChatMasterMinigameManager.h"
#include "minigames/chatmaster/ChatSystemManager.h"
#include "playtest/Bot.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {
namespace {

void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run(1.0 / 60);
}

/// The authored chat, activated as the host would, with what it reports.
struct Played {
    MiniGameManager& game = content::ChatMaster().Instantiate();
    ChatSystemManager& chat = *Scene::Find<ChatSystemManager>();
    ChatScreenController& screen = *chat.ChatScreenController;
    std::vector<bool> finished;
    int secondChances = 0;

    Played() {
        game.Finished.Add([this](bool won, const DictionaryPtr&) { finished.push_back(won); });
        game.RewardedPopupOpening.Add([this] { ++secondChances; });
        game.ActivateMiniGame(0, false);
        Frame::Run(1.0 / 60);
    }

    /// Gives three answers, each once she has replied, the last of them `last`.
    void Answer(bool first, bool second, bool last) {
        for (const bool truth : {first, second, last}) {
            RunFor(ChatSystemManager::ReplyDelay + ChatScreenController::ButtonDelay);
            chat.GetMessage(truth);
        }
    }
};

struct Chat : testing::Test, Played {};
struct FirstPicture : testing::TestWithParam<bool>, Played {};

TEST_F(Chat, TakesAnswersOnlyFromASecondAfterHerMessageUntilTheNextAnswer) {
    RunFor(0.9f);
    EXPECT_FALSE(screen._lieButton->Interactable());
    RunFor(0.2f);
    EXPECT_TRUE(screen._lieButton->Interactable());

    chat.GetMessage(false);
    EXPECT_FALSE(screen._lieButton->Interactable());
    EXPECT_EQ(chat.AnswersGiven(), 1);
    RunFor(ChatSystemManager::ReplyDelay + 0.9f);
    EXPECT_FALSE(screen._truthButton->Interactable());
    RunFor(0.2f);
    EXPECT_TRUE(screen._truthButton->Interactable());
}

TEST_F(Chat, AChatThatEndsOnHerLastMessageIsCaughtWithoutPictures) {
    // Lie, lie, then own up: "Fine, it's me."
    Answer(false, false, true);
    ASSERT_TRUE(chat.CurrentContext().LastMessage);
    EXPECT_TRUE(chat.IsFinished());
    chat.GetMessage(false);
    EXPECT_EQ(chat.AnswersGiven(), ChatSystemManager::Answers);

    RunFor(ChatSystemManager::CaughtDelay - 0.1f);
    EXPECT_EQ(secondChances, 0);
    RunFor(0.2f);
    EXPECT_EQ(secondChances, 1);
    RunFor(PictureGallery::ShowDelay);
    EXPECT_FALSE(screen.PictureGallery.FakeImage->Object().ActiveSelf());
    EXPECT_FALSE(screen.PictureGallery.TruthImage->Object().ActiveSelf());
}

TEST_P(FirstPicture, AloneCounts) {
    const bool fakeFirst = GetParam();
    Answer(false, false, false);
    RunFor(PictureGallery::ShowDelay + 0.2f);
    ASSERT_TRUE(screen.PictureGallery.FakeImage->IsUsable());

    chat.SendPictureFromGallery(!fakeFirst);
    chat.SendPictureFromGallery(fakeFirst);
    EXPECT_EQ(chat._liePicture->ActiveSelf(), fakeFirst);
    EXPECT_EQ(chat._truthPicture->ActiveSelf(), !fakeFirst);
    EXPECT_FALSE(screen.PictureGallery.TruthImage->Interactable());

    RunFor(ChatSystemManager::PictureFinishDelay + 2);
    EXPECT_EQ(finished, std::vector<bool>{fakeFirst});
    EXPECT_EQ(secondChances, fakeFirst ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Sent, FirstPicture, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FakeFirst" : "TrueFirst"; });

}  // namespace
}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts

namespace playtest {
namespace {

using namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts;

/// Where both answers can still get him out, the bot picks one by its own coin: the game goes on drawing the numbers
/// it would have drawn without a bot.
TEST(ChatMasterBot, PicksAnAnswerWithoutMovingTheGamesRandomNumbers) {
    const Played played;
    RunFor(ChatScreenController::ButtonDelay + ChatScreenController::ButtonSeconds + 0.1f);
    Random::Seed(7);
    const float next = Random::Value();
    Random::Seed(7);
    // No frames run while it moves, so nothing but the bot can draw.
    Player player([] {}, 1);
    ASSERT_TRUE(PlayMiniGame(MiniGameTypes::ChatMaster, player));
    EXPECT_EQ(Random::Value(), next);
}

}  // namespace
}  // namespace playtest
