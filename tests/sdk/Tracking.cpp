/*
 * Follows timers, level tracking and rate requests in a session that has already reported
 * OnSDKReady. The tests drive the bus and the player, then read what the services were told from
 * the fixture's records.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "Fixture.h"
#include "base/Log.h"
#include "engine/Frame.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/utilities/Timer.h"
#include "services/Settings.h"

namespace playtest {
namespace {

// The members depend on their order: records is built before the session and outlives it, and
// player is a reference into the session, so it has to come after it.
class Tracking : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.AnswerScreensUntil([] { return QuellarSDK::IsEventEmitted("OnSDKReady"); }));
    }

    Records records;
    Session session{{.game = {.scene = "IDFather"}}};
    Player& player = session.player;
};

TEST_F(Tracking, ATimerStartedInTheBackgroundLeavesOutOnlyItsOwnTimeThere) {
    player.Wait(10);
    Frame::SetPaused(true);
    player.Wait(1);
    // The timer starts one second into a three-second pause. Five seconds pass from then on, two
    // of them paused, which leaves 3; taking off the whole pause would give 2.
    auto& timer = com::quellar::sdk::Timer::Create().SetDuration(100);
    player.Wait(2);
    Frame::SetPaused(false);
    player.Wait(3);
    EXPECT_NEAR(timer.Elapsed(), 3, 0.1);

    // A restart must also forget the background time already taken off, or the next second would
    // not read as 1.
    timer.Restart();
    player.Wait(1);
    EXPECT_NEAR(timer.Elapsed(), 1, 0.1);
}

TEST_F(Tracking, ALevelStartedAgainWithoutAnEndStillCountsItsFirstTouchOnce) {
    QuellarSDK::TrackLevelStart();
    player.Wait(1);
    QuellarSDK::TrackLevelStart();
    player.Wait(1);
    // The single tap comes after the second start, so the open first level must not add a touch of
    // its own.
    player.Tap(Vec2(540, 1800));
    player.Wait(1);
    QuellarSDK::TrackLevelEnd();
    EXPECT_EQ(records.Of("analytics", "SDK_LevelFirstTouch").size(), 1u);
    EXPECT_EQ(records.Of("analytics", "SDK_LevelStart").size(), 2u);
    EXPECT_EQ(records.Of("analytics", "SDK_LevelComplete").size(), 1u);
}

TEST_F(Tracking, EachRateRequestRunsAReviewOfItsOwnAndARefusalIsOnlyLogged) {
    std::mutex logging;  // The log may be written from the store's writer threads too.
    std::vector<std::string> errors;
    const int listening = Log::AddListener([&](const LogMessage& message) {
        const std::scoped_lock lock(logging);
        if (message.type == LogType::Error) errors.push_back(message.text);
    });
    QuellarSDK::ShowRateUs();
    QuellarSDK::ShowRateUs();
    player.Wait(1);
    EXPECT_EQ(records.Of("review", "show").size(), 2u);
    EXPECT_TRUE(player.TapNamed(Services::Local::Names::ReviewDismiss));
    EXPECT_TRUE(player.TapNamed(Services::Local::Names::ReviewDismiss));

    Settings::Current().faults.failedReview = true;
    QuellarSDK::ShowRateUs();
    player.Wait(1);
    // The listener goes before errors is counted, because the count reads the vector without
    // taking the lock.
    Log::RemoveListener(listening);
    // The count stays at the two earlier reviews, as the refused request shows nothing and leaves
    // one error in the log.
    EXPECT_EQ(records.Of("review", "show").size(), 2u);
    EXPECT_EQ(std::ranges::count(errors, "[QuellarSDK] - [RatingSystem] -> ErrorRequestingFlow"), 1);
}

}  // namespace
}  // namespace playtest
