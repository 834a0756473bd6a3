// The key balloon, the key slots and the chest room, in the real game and by touch.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "engine/Time.h"
#include "metagames/Fixture.h"
#include "screens/GamePanelUI.h"

namespace playtest {
namespace {

const Dictionary KeyLevels{{"KeyUsingGames", "B"}, {"CanShowKeySlotsOverlay", true}};

bool KeyBalloonOpen() {
    return GameManager::UIManager()->IsOverlayOpen(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

// Two keys in hand plus the level's own make the third key, which opens the chest room in
// mid-play. The keys are used up on entry, so the held count reads 0 while the count for this
// level reads 1.
TEST(ThirdKey, WonDuringPlayVisitsTheRoomAndPlayGoesOnAtFullSpeed) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    HoldTwoKeys();
    EnterChestRoom(session);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_EQ(RewardedKeysManager::CollectedKeyCountOnThisLevel(), 1);
    EXPECT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(session.AnswerScreensUntil([] { return !RewardedKeysManager::IsChestRoomVisited(); }));
    session.player.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(session.InLevel());
    // The level's key is won, so its balloon does not come back.
    EXPECT_FALSE(KeyBalloonOpen());
    EXPECT_TRUE(GameManager::UIManager()->IsOverlayOpen(OverlayTypes::KeySlotsRect3DOverlayUI));
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(ThirdKey, WonAtTheFinishHoldsTheLevelEndUntilTheRoomIsLeft) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    HoldTwoKeys();
    // On the second level the bots leave the balloon alone, so that the finish pops it.
    Preferences::SetInt(GameDataBase::LEVELKEY, 1);
    bool completedInRoom = false;
    // Counts how often the chest game closes. Its address also serves as the owner under which the
    // two handlers below are added.
    Counter completions(RewardedKeysManager::RewardedGameClosed);
    LevelManager::LevelSessionCompleted.Add(&completions, [&](const Value&) {
        // The flag is never lowered, so one completion inside the room is remembered even if a
        // later one comes outside it.
        completedInRoom = completedInRoom || RewardedKeysManager::IsChestRoomVisited();
    });
    std::vector<bool> pops;
    Floating3DRewardedKeyBubbleUIElement::Popped.Add(&completions, [&](Floating3DItemOverlayUIElement& balloon) {
        pops.push_back(dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(balloon).IsInGamePopped);
    });

    ASSERT_TRUE(session.PlayUntil(RoomOpen));
    // The room is open and the session still counts as in the level, so the end is being held back
    // rather than already past.
    EXPECT_TRUE(session.InLevel());
    // Comparing the whole list checks two things at once: there was exactly one pop, and it was
    // not an in-game one.
    EXPECT_EQ(pops, std::vector{false});
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_FALSE(completedInRoom);
    EXPECT_EQ(completions.count, 1);
    EXPECT_EQ(Time::Scale(), 1);
    // The next level plays as usual.
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(ThirdKey, ALevelThatKeepsItsKeyShowsNoBalloonAfterARestart) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    ASSERT_TRUE(Reach(session, KeyBalloonReady));
    // The slots' switch came with remote configuration, after the first frame.
    EXPECT_TRUE(GameManager::UIManager()->IsOverlayOpen(OverlayTypes::KeySlotsRect3DOverlayUI));
    ASSERT_TRUE(session.player.Tap(KeyBalloon()));
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    GamePanelUI::RestartLevelClicked();
    ASSERT_TRUE(Reach(session, [&] { return session.InLevel(); }));
    session.player.Wait(2);
    EXPECT_FALSE(KeyBalloonOpen());
    EXPECT_TRUE(session.PlayLevel().won);
    // The key taken before the restart is still held and was not won a second time, while the
    // per-level count is back at 0.
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    EXPECT_EQ(RewardedKeysManager::CollectedKeyCountOnThisLevel(), 0);
}

// One row of the load test: the number in storage, the number the game makes of it, and whether
// one more key then opens the room. Stored 7 is loaded as 2, so the tapped balloon brings the
// third key; stored -3 is loaded as 0, so the tap leaves 1 and no room.
struct StoredCount {
    int stored, loaded;
    bool opensRoom;
};

void PrintTo(const StoredCount& count, std::ostream* out) {
    *out << count.stored << " stored";
}

class KeyCountAtLoad : public testing::TestWithParam<StoredCount> {};

TEST_P(KeyCountAtLoad, IsBroughtIntoTheSlotsRange) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    Preferences::SetInt(GameDataBase::REWARDEDKEYKEY, GetParam().stored);
    ASSERT_TRUE(Reach(session, KeyBalloonReady));
    EXPECT_EQ(GameDataManager::KeyCount(), GetParam().loaded);
    ASSERT_TRUE(session.player.Tap(KeyBalloon()));
    session.player.Wait(1);
    EXPECT_EQ(RewardedKeysManager::IsChestRoomVisited(), GetParam().opensRoom);
    // Opening the room resets the count, so 2 plus the tapped key reads 0, not 3. Without the room
    // the key just adds up, from 0 to 1.
    EXPECT_EQ(GameDataManager::KeyCount(), GetParam().opensRoom ? 0 : GetParam().loaded + 1);
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

// GoogleTest names may not hold a minus sign, so it becomes a word: -3 gives Minus3 and 3 gives 3,
// which keeps the two apart.
std::string Name(const testing::TestParamInfo<StoredCount>& info) {
    return (info.param.stored < 0 ? "Minus" : "") + std::to_string(std::abs(info.param.stored));
}

INSTANTIATE_TEST_SUITE_P(Stored, KeyCountAtLoad,
                         testing::Values(StoredCount{7, 2, true}, StoredCount{3, 2, true}, StoredCount{-3, 0, false}),
                         Name);

TEST(ChestRoom, IsLeftOnceWhenItsLeaveButtonIsPressedTwice) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    HoldTwoKeys();
    EnterChestRoom(session);
    Counter closings(RewardedKeysManager::RewardedGameClosed);
    SpendKeys(session);
    ASSERT_TRUE(session.player.WaitUntil([] { return TouchPoint(Room()->_noThanksButton->Object()).has_value(); }, 3));
    ASSERT_TRUE(session.player.Tap(Room()->_noThanksButton.Get()));
    // Still on the screen while the transition covers it.
    ASSERT_TRUE(session.player.Tap(Room()->_noThanksButton.Get()));
    session.player.Wait(2);
    EXPECT_EQ(closings.count, 1);
    EXPECT_FALSE(RewardedKeysManager::IsChestRoomVisited());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(ChestRoom, BooksAChestThatIsStillOpeningWhenTheRoomCloses) {
    Session session({.remote = KeyLevels, .level = "Ba"});
    HoldTwoKeys();
    EnterChestRoom(session);
    int booked = 0, bookings = 0;
    Counter owner(RewardedKeysManager::RewardedGameClosed);
    BaseChestBehaviour::ChestOpened.Add(&owner, [&](int amount, bool, bool) {
        booked += amount;
        ++bookings;
    });
    // Both currencies are summed, since the handler above does not note which of the two a chest
    // paid in.
    const int before = GameDataManager::Score() + GameDataManager::SecondaryScore();
    auto* chest = dynamic_cast<ChestBehaviour*>(Room()->_chests.front().Get());
    ASSERT_TRUE(session.player.Tap(chest));
    ASSERT_TRUE(chest->IsOpened());
    ASSERT_EQ(bookings, 0) << "the open animation has not had time to say so";
    // Closing now has to book the prize itself: the tap has opened the chest, but its event has
    // not fired yet.
    Room()->Close();
    EXPECT_EQ(bookings, 1);
    GameManager::RewardedKeysManager()->CloseChestGame();
    session.player.Wait(2);
    // The two seconds give the animation's own booking time to arrive, and it must not pay a
    // second time.
    EXPECT_EQ(bookings, 1);
    EXPECT_GE(booked, 50);
    EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(), before + booked);
}

}  // namespace
}  // namespace playtest
