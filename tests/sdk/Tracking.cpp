#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/Frame.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/utilities/Timer.h"

namespace playtest {
namespace {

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
    auto& timer = com::quellar::sdk::Timer::Create().SetDuration(100);
    player.Wait(2);
    Frame::SetPaused(false);
    player.Wait(3);
    EXPECT_NEAR(timer.Elapsed(), 3, 0.1);

    timer.Restart();
    player.Wait(1);
    EXPECT_NEAR(timer.Elapsed(), 1, 0.1);
}

TEST_F(Tracking, ALevelStartedAgainWithoutAnEndStillCountsItsFirstTouchOnce) {
    QuellarSDK::TrackLevelStart();
    player.Wait(1);
    QuellarSDK::TrackLevelStart();
    player.Wait(1);
    player.Tap(Vec2(540, 1800));
    player.Wait(1);
    QuellarSDK::TrackLevelEnd();
    EXPECT_EQ(records.Of("analytics", "SDK_LevelFirstTouch").size(), 1u);
    EXPECT_EQ(records.Of("analytics", "SDK_LevelStart").size(), 2u);
    EXPECT_EQ(records.Of("analytics", "SDK_LevelComplete").size(), 1u);
}

}  // namespace
}  // namespace playtest
