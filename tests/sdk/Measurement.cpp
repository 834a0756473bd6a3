// What reaches the measurement services' journal, and when the remote configuration arrives.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/Settings.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;

// A journal that does not exist reads as empty text and gives no lines. The check for empty pieces
// drops what follows the last newline, which is no JSON.
std::vector<DictionaryPtr> Journal(const std::string& dataDir) {
    std::vector<DictionaryPtr> lines;
    for (const std::string& line : Strings::Split(Files::Read(dataDir + "/analytics.jsonl").value_or(""), '\n')) {
        if (!line.empty()) lines.push_back(Json::ParseObject(line));
    }
    return lines;
}

// A null line, an absent key and a value that does not convert all give empty text, so callers can
// compare the result without checking first.
std::string Text(const DictionaryPtr& line, std::string_view key) {
    const Value* value = line ? line->Find(key) : nullptr;
    return value ? value->To<std::string>().value_or("") : "";
}

// Events keep the order of the journal, which the numbering check on the steps relies on. The
// default prefix is empty and lets through whatever the service reported.
std::vector<std::string> EventsOf(const std::vector<DictionaryPtr>& lines, std::string_view service,
                                  std::string_view prefix = "") {
    std::vector<std::string> events;
    for (const DictionaryPtr& line : lines) {
        const std::string event = Text(line, "event");
        if (Text(line, "service") == service && event.starts_with(prefix)) events.push_back(event);
    }
    return events;
}

TEST(Measurement, LifetimeValueStepsAndGoalsReachTheJournal) {
    const Folder folder;
    // The goals lie on either side of what two ads earn: 2 x 0.02 = 0.04 passes goalNear at 0.03
    // and stays far below goalFar at 5.
    Files::Replace(folder.path + "/settings.json",
                   R"({"STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS": "goalNear=0.03&goalFar=5"})");
    const std::string data = folder.path + "/data";
    Session session({.game = {.dataDir = data, .settings = folder.path + "/settings.json", .scene = "IDFather"}});
    Player& player = session.player;
    ASSERT_TRUE(session.AnswerScreensUntil([] { return QuellarSDK::IsEventEmitted("OnSDKReady"); }));

    // Each house rewarded ad earns two cents.
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsRewardedAdReady));
        QuellarSDK::ShowRewardedAd("Test");
        ASSERT_TRUE(player.WaitUntil([] { return Scene::FindObject(Names::Rewarded) != nullptr; }, 1));
        player.Wait(3.1f);
        ASSERT_TRUE(player.TapNamed(Names::AdClose));
    }
    player.Wait(1);

    const auto lines = Journal(data);
    const auto steps = EventsOf(lines, "analytics", "TL_conv_est_");
    ASSERT_FALSE(steps.empty());
    // A step each thousandth below five cents, the banner's revenue included.
    EXPECT_GE(steps.size(), 41u);
    // The steps must start at zero and have no gap or repeat. Two ads worth 0.04 make 40
    // thousandths, which with step zero gives the 41 above, from TL_conv_est_0f000 to
    // TL_conv_est_0f040.
    for (size_t step = 0; step < steps.size(); ++step) EXPECT_EQ(steps[step], fmt::format("TL_conv_est_0f{:03}", step));
    // The total stays above 0.03 after the second ad, yet the goal may be reported just once.
    EXPECT_EQ(std::ranges::count(EventsOf(lines, "attribution"), "goalNear"), 1);
    EXPECT_EQ(std::ranges::count(EventsOf(lines, "attribution"), "goalFar"), 0);

    // The impression reports its revenue as a number and its network as a text.
    const auto impression = std::ranges::find_if(lines, [](const DictionaryPtr& line) {
        return Text(line, "service") == "analytics" && Text(line, "event") == "ad_impression";
    });
    ASSERT_NE(impression, lines.end());
    const Value* params = (*impression)->Find("params");
    // A missing "params" or one that is not an object ends the test here, before the double
    // dereference below could follow a null pointer.
    ASSERT_TRUE(params && params->If<DictionaryPtr>());
    const Dictionary& fields = **params->If<DictionaryPtr>();
    ASSERT_TRUE(fields.Contains("value") && fields.Contains("ad_source"));
    EXPECT_TRUE(fields.Find("value")->Is<double>());
    EXPECT_TRUE(fields.Find("ad_source")->Is<std::string>());
}

TEST(RemoteConfiguration, ASlowFetchTimesOutAfterTwelveSecondsAndItsLateAnswerStillCounts) {
    const Folder folder;
    Files::Replace(folder.path + "/remote.json", R"({"ConfigID": "late-one", "InterstitialShowGap": 45})");
    // The delay is set before the session is created, so the session's fetch already runs under
    // it. At 20 seconds it outlasts the 12 after which the fetch is reported as failed.
    Settings::Current().faults.fetchSeconds = 20;
    Session session({.game = {.remoteConfig = folder.path + "/remote.json", .scene = "IDFather"}});
    std::vector<std::pair<double, bool>> completions;
    // The listener keeps the game time of each completion beside its success flag, since this one
    // event is expected twice: false at the timeout, then true for the late answer.
    QuellarSDK::AddListener("RConf_FetchingCompleted",
                            QuellarSDK::DataListener(&session, [&](const std::any& succeeded) {
                                completions.emplace_back(session.GameSeconds(), std::any_cast<bool>(succeeded));
                            }));
    // The limit of 30 seconds leaves room for the answer at 20.
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return completions.size() == 2; }, 30));

    EXPECT_NEAR(completions[0].first, 12, 0.5);
    EXPECT_FALSE(completions[0].second);
    EXPECT_NEAR(completions[1].first, 20, 0.5);
    EXPECT_TRUE(completions[1].second);
    // Both values come from remote.json, so they show that the late answer was taken over and not
    // merely announced.
    EXPECT_EQ(QuellarSDK::RC_GetString("ConfigID", ""), "late-one");
    EXPECT_EQ(QuellarSDK::GetInterstitialGapDuration(), 45);
}

}  // namespace
}  // namespace playtest
