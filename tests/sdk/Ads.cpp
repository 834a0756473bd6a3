// The ad wrapper against the local mediation, on the virtual clock. The scene is one mini-game on its own, so that no
// level loop asks for ads of its own.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/Time.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/Settings.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;

// Runs a session with the ad events recorded. Each rewarded answer is kept in order of arrival and
// closed interstitials are counted, so a test can check both what was answered and how often.
class Ads : public testing::Test, public Tracked {
protected:
    void SetUp() override {
        QuellarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                                QuellarSDK::DataListener(this, [this](const std::any& answer) {
                                    answers.push_back(std::any_cast<RewardedResult>(answer));
                                }));
        QuellarSDK::AddListener("MediationInt_OnAdHiddenEvent",
                                QuellarSDK::DataListener(this, [this](const std::any&) { ++interstitialsClosed; }));
        // Answers the opening screens until the SDK reports ready. If that fails, GoogleTest skips
        // the test body.
        ASSERT_TRUE(session.AnswerScreensUntil([] { return QuellarSDK::IsEventEmitted("OnSDKReady"); }));
    }

    bool Showing(const char* name) const { return Scene::FindObject(name) != nullptr; }
    // Counts from the start of the recording, not of the test body, so a test interested in new
    // requests has to subtract an earlier count.
    size_t Requests(std::string_view event) const { return records.Of("analytics", event).size(); }

    // Declared before the session, so it is there when the session starts and is destroyed after
    // it.
    Records records;
    Session session{{.game = {.scene = "IDFather"}}};
    Player& player = session.player;
    std::vector<RewardedResult> answers;
    int interstitialsClosed = 0;
};

TEST_F(Ads, ARewardedAdIsWatchedClosedEarlyOrFailsAndAlwaysAnswers) {
    ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsRewardedAdReady));
    QuellarSDK::ShowRewardedAd("Watched");
    ASSERT_TRUE(player.WaitUntil([&] { return Showing(Names::Rewarded); }, 1));
    EXPECT_FALSE(player.TapNamed(Names::AdClose)) << "the reward comes first";
    player.Wait(3.1f);
    ASSERT_TRUE(player.TapNamed(Names::AdClose));

    ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsRewardedAdReady));
    QuellarSDK::ShowRewardedAd("Skipped");
    ASSERT_TRUE(player.WaitUntil([&] { return Showing(Names::Rewarded); }, 1));
    ASSERT_TRUE(player.TapNamed(Names::AdSkip));

    ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsRewardedAdReady));
    // Set only once an ad is ready, so it is the showing that fails and not the loading. The
    // request must still be answered, with rewarded false.
    Settings::Current().faults.failedShow = true;
    QuellarSDK::ShowRewardedAd("Failed");
    player.Wait(1);
    EXPECT_FALSE(Showing(Names::Rewarded));

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].placement, "Watched");
    EXPECT_TRUE(answers[0].rewarded);
    EXPECT_EQ(answers[1].placement, "Skipped");
    EXPECT_FALSE(answers[1].rewarded);
    EXPECT_EQ(answers[2].placement, "Failed");
    EXPECT_FALSE(answers[2].rewarded);
}

TEST_F(Ads, ARewardedRequestWithNoAdReadyGetsNoAnswer) {
    Settings::Current().faults.noFill = true;
    // Waiting for the load error makes sure that there is no ad, rather than one still loading.
    // Unlike a failed show, this request gets no answer at all, so a caller that waits for one
    // should ask IsRewardedAdReady first.
    ASSERT_TRUE(player.WaitUntil([&] { return Requests("AD_REW_REQ_ERROR") > 0; }, 5));
    ASSERT_FALSE(QuellarSDK::IsRewardedAdReady());
    QuellarSDK::ShowRewardedAd("Nothing");
    player.Wait(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Showing(Names::Rewarded));
}

TEST_F(Ads, InterstitialsKeepTheirGap) {
    // The first gap runs from the start of the mediation.
    ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsInterstitialAdReady));
    // Being ready and being in the gap are separate conditions: an ad is loaded here, yet the
    // request shows nothing.
    ASSERT_TRUE(QuellarSDK::IsInterstitialInGap());
    QuellarSDK::ShowInterstitialAd("TooEarly");
    player.Wait(1);
    EXPECT_FALSE(Showing(Names::Interstitial));
    ASSERT_TRUE(player.WaitUntil([] { return !QuellarSDK::IsInterstitialInGap(); }, 30));

    QuellarSDK::ShowInterstitialAd("First");
    ASSERT_TRUE(player.WaitUntil([&] { return Showing(Names::Interstitial); }, 1));
    ASSERT_TRUE(player.TapNamed(Names::AdClose));
    ASSERT_EQ(interstitialsClosed, 1);
    EXPECT_TRUE(QuellarSDK::IsInterstitialInGap());

    // With the next ad loaded, only the gap can be the reason for the refusal that follows.
    ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsInterstitialAdReady));
    QuellarSDK::ShowInterstitialAd("TooSoon");
    player.Wait(1);
    EXPECT_FALSE(Showing(Names::Interstitial));

    // Thirty seconds after the first one closed.
    ASSERT_TRUE(player.WaitUntil([] { return !QuellarSDK::IsInterstitialInGap(); }, 30));
    QuellarSDK::ShowInterstitialAd("Later");
    EXPECT_TRUE(player.WaitUntil([&] { return Showing(Names::Interstitial); }, 1));
}

TEST_F(Ads, FailedLoadsAreRetriedAfterGrowingGaps) {
    Settings::Current().faults.noFill = true;
    // Taken after the fault is set, because requests made during start-up are in the records too.
    const size_t before = Requests("AD_INT_LOAD_REQUESTED");
    // The gaps run 1, 2, 4, 8 seconds: in 20 seconds four more requests go out, not twenty.
    player.Wait(20);
    const size_t retried = Requests("AD_INT_LOAD_REQUESTED") - before;
    // The waits add up to 1, 3, 7 and 15 seconds, and a further doubling would bring the next
    // request at 31. The bounds allow one request either way, as the series need not begin exactly
    // at the count.
    EXPECT_GE(retried, 3u);
    EXPECT_LE(retried, 5u);
    EXPECT_FALSE(QuellarSDK::IsInterstitialAdReady());

    Settings::Current().faults.noFill = false;
    // The retry wait may have grown to 16 seconds by now, so the limit of 40 leaves room for it to
    // run out and for the ad to load.
    EXPECT_TRUE(player.WaitUntil(QuellarSDK::IsInterstitialAdReady, 40));
}

}  // namespace
}  // namespace playtest
