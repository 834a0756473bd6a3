// The level road in the real scene, with the real screens and stand-ins, played by touch on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/UIManager.h"
#include "core/levels/LevelManager.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Session.h"
#include "screens/AndroidRateUs.h"
#include "screens/FeedbackUI.h"
#include "screens/GamePanelUI.h"
#include "screens/NoConnectionPopupUI.h"
#include "screens/RewardedOptionPopupVariantUI.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/Settings.h"
#include "services/local/LocalServices.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;

// The popup is looked up anew at each call, and the result is empty while none is in the scene, so
// tests wait for it to appear before reaching for its buttons.
Ref<RewardedOptionPopupVariantUI> SecondChance() {
    return Scene::Find<RewardedOptionPopupVariantUI>();
}

bool Showing(const char* name) {
    return Scene::FindObject(name) != nullptr;
}

/// Counts the loads of levels, and which of them were restarts.
struct Loads : Tracked {
    // Subscribes under its own address as the owner. Only loads after its construction are
    // counted, so a test makes it before the restart it wants to see.
    Loads() {
        LevelManager::LevelDataLoaded.Add(this, [this](bool restarted) { (restarted ? restarts : fresh)++; });
    }
    int fresh = 0, restarts = 0;
};

/// Loses into the second chance and waits until its buttons take presses.
void LoseIntoTheSecondChance(Session& session) {
    // This stays set after the helper returns. A test that expects a win afterwards has to clear
    // it, or the player goes on losing.
    session.player.WantsToLose = true;
    // The popup has to exist before the second wait, whose condition reaches through it to the
    // button. Being in the scene is not enough for a press: TouchPoint has no value until the
    // button can be touched.
    ASSERT_TRUE(session.PlayUntil([] { return SecondChance() != nullptr; }));
    ASSERT_TRUE(
        session.player.WaitUntil([] { return TouchPoint(SecondChance()->_noThanksButton->Object()).has_value(); }, 5));
}

TEST(SecondChance, WithNoAdReadyTheRetryButtonSaysSoAndThePopupStays) {
    // Set before the session is built, so the fault is already in force while the game starts and
    // no ad can be got ready first.
    Settings::Current().faults.noFill = true;
    Session session({.level = "Ba"});
    LoseIntoTheSecondChance(session);
    ASSERT_TRUE(session.player.Tap(SecondChance()->_retryButton.Get()));
    // Half a second on, the popup must still be there, which shows that the press neither closed
    // it nor counted as a retry.
    session.player.Wait(0.5f);
    EXPECT_TRUE(SecondChance());
    const auto toast = Scene::Find<FeedbackUI>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->_feedbackText->GetText(), "No video available!");

    // The player still wants to lose, and turning down this form of the offer lets the loss stand.
    // With ShowFailScreen on, the same button restarts the level instead.
    ASSERT_TRUE(session.player.Tap(SecondChance()->_noThanksButton.Get()));
    const LevelReport level = session.PlayLevel();
    EXPECT_FALSE(level.won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(SecondChance, TheSkipVariantWinsTheLevelForAnAd) {
    // The remote value ShowFailScreen swaps the meaning of the two buttons: retry now wins the
    // level outright for an ad, and no-thanks restarts it.
    Session session({.remote = {{"ShowFailScreen", true}}, .level = "Ba"});
    LoseIntoTheSecondChance(session);
    session.player.WantsToLose = false;
    ASSERT_TRUE(session.player.Tap(SecondChance()->_retryButton.Get()));
    // PlayLevel picks up the level already under way and carries it to its end. The report still
    // counts the one second chance, though the popup opened before this call.
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_EQ(level.secondChances, 1);
}

TEST(SecondChance, DecliningTheSkipVariantRestartsTheLevel) {
    Session session({.remote = {{"ShowFailScreen", true}}, .level = "Ba"});
    // In place before the loss, so that the reload caused by the refusal is counted.
    const Loads loads;
    LoseIntoTheSecondChance(session);
    // Without this the restarted level would be lost again, and the win expected below would not
    // come.
    session.player.WantsToLose = false;
    ASSERT_TRUE(session.player.Tap(SecondChance()->_noThanksButton.Get()));
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_EQ(loads.restarts, 1);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Restart, ThePanelButtonReloadsTheLevelAndPutsTimeBackToNormal) {
    Session session({.level = "Ba"});
    const Loads loads;
    // Screens that come before the level are answered on the way. The restart is raised only once
    // play has really begun.
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }));
    session.player.Wait(2);
    // The paternity show hides the panel's restart button, so the test raises what the button would.
    Time::SetScale(0.2f);  // as a game does for a close-up
    GamePanelUI::RestartLevelClicked();
    // Gives the reload time to happen before either check. A restart that left the scale alone
    // would still show 0.2 here.
    session.player.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(loads.restarts, 1);
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Restart, AfterALoadWithoutATouchTheFirstTouchIsReportedOnce) {
    Session session({.level = "Ba"});
    int firstTouches = 0;
    Services::Local::Recorded.Add(&session, [&](const Services::Local::Record& record) {
        // The comparison adds 1 for this one analytics event and 0 for any other record.
        firstTouches += record.service == "analytics" && record.event == "GD_LevelFirstTouch";
    });
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }));
    session.player.Wait(1);
    // Nobody has touched the level yet, so two loads lie before the first touch. If the first
    // load's wait for a touch survived beside the second's, the one tap below would be reported
    // twice.
    GamePanelUI::RestartLevelClicked();
    session.player.Wait(1);
    session.player.Tap(Vec2(540, 1000));
    session.player.Wait(1);
    EXPECT_EQ(firstTouches, 1);
}

TEST(Restart, IsIgnoredOnceTheLevelIsOver) {
    Session session({.level = "Ba"});
    const Loads loads;
    // Returns with the level over and the next one not yet in play, which is the moment at which a
    // restart must have no effect.
    session.PlayLevel();
    GamePanelUI::RestartLevelClicked();
    session.player.Wait(1);
    EXPECT_EQ(loads.restarts, 0);
    // The ignored restart must not disturb the road either: the next level still starts and can be
    // won.
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Progress, ANegativeStoredLevelIndexReadsAsTheFirst) {
    // No level is named in the options, so the stored index has its say in what is played.
    Session session;
    Preferences::SetInt("__FISHLEVELSAVEKEY__", -7);
    // The store is read when the managers start, after remote configuration: the value above is in time.
    const LevelReport level = session.PlayLevel();
    EXPECT_EQ(level.index, 0);
    EXPECT_TRUE(level.won);
}

TEST(Progress, ALateShorterOrderLeavesEachLevelItsOwnMicroGames) {
    // The values activated last time are what the game starts on when this launch's fetch is slow.
    const struct Folder {
        // The process id keeps test processes that run side by side out of each other's folders.
        std::string path = testing::TempDir() + "/late-order-" + std::to_string(getpid());
        // Takes an error code so that a failed removal cannot throw out of the destructor. The
        // folder is declared before the session and so is removed after the session has ended.
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } scratch;
    const std::string& folder = scratch.path;
    std::filesystem::create_directories(folder + "/data");
    // Four entries in the form the remote value has: quoted names with commas between them.
    const Dictionary active{{"LevelOrder", R"("Ba","Bb","Ba","4Bb")"}};
    // The active values are JSON text stored as a string inside the preferences, hence one Write
    // within the other. The file must be there before the session opens its data folder.
    ASSERT_TRUE(Files::Replace(folder + "/data/preferences.json",
                               Json::Write(Dictionary{{"LocalRemoteConfig_Active", Json::Write(active)}})));
    // The answer that comes late holds a single entry. Its inner quotes are escaped so that the
    // decoded value has the same quoted form as the four above.
    ASSERT_TRUE(Files::Replace(folder + "/remote.json", R"({"LevelOrder": "\"Bb\""})"));
    // Keeps the answer back for 20 seconds, so the first level starts on the stored order.
    Settings::Current().faults.fetchSeconds = 20;
    Session session({.game = {.dataDir = folder + "/data", .remoteConfig = folder + "/remote.json"}});

    std::vector<MicroGameTypes> fronts;
    // Notes the front micro game at each load, as the session sees it at that moment. Entry 3 of
    // the list thus belongs to the fourth level.
    LevelManager::LevelDataLoaded.Add(&session,
                                      [&](bool) { fronts.push_back(LevelManager::Session().MicroGameType(true)); });
    for (int level = 0; level < 4; ++level) EXPECT_TRUE(session.PlayLevel().won) << "level " << level + 1;
    // Guards the test itself: had the four levels taken less than 20 seconds, the late order would
    // never have arrived and the checks below would prove nothing.
    ASSERT_GE(session.GameSeconds(), 20) << "the late answer came while the order was being played";
    ASSERT_EQ(fronts.size(), 4u);
    // The fourth level is "4Bb", and its micro game must come from the order the game started on.
    // The late order has one entry and nothing to offer for a fourth.
    EXPECT_EQ(fronts[3], MicroGameTypes::SashimiItemWithMoney);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Connection, ALevelWaitsForTheInternetBehindItsPopup) {
    Session session;
    // The first level is played online, so the connection is lost between levels rather than at
    // launch.
    session.PlayLevel();
    Settings::Current().faults.offline = true;
    ASSERT_TRUE(session.AnswerScreensUntil([] {
        const auto popup = Scene::Find<NoConnectionPopupUI>();
        // Finding the popup is not enough, since it may be in the scene while closed.
        return popup && popup->IsOpen();
    }));
    // Five seconds more show that the level is held back for as long as the connection is gone,
    // not merely delayed.
    session.player.Wait(5);
    EXPECT_FALSE(session.InLevel());
    Settings::Current().faults.offline = false;
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }, 10));
    EXPECT_TRUE(session.PlayLevel().won);
}

TEST(Interstitials, ALevelStartsWhetherTheAdIsRefusedShownOrFails) {
    // A gap shorter than a level, so that each level after the first finds an interstitial due.
    const std::string settings = testing::TempDir() + "/short-gap.json";
    // Written before the session is built, because the session is handed its path at construction.
    ASSERT_TRUE(Files::Replace(settings, R"({"INT_INTERSTITIAL_SHOW_GAP": 10})"));
    Session session({.game = {.settings = settings}});
    int shown = 0;
    QuellarSDK::AddListener("InternalAnalytic_OnAdIntStart",
                            QuellarSDK::DataListener(&session, [&](const std::any&) { ++shown; }));
    // The first level falls within the gap that began with the mediation.
    EXPECT_TRUE(session.PlayLevel().won);
    // Nothing is due yet, so the level starts with no ad at all.
    EXPECT_EQ(shown, 0);
    // By the second the gap has passed: the ad is shown, closed, and the level follows.
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(shown, 1);
    // One that fails to show holds nothing up.
    Settings::Current().faults.failedShow = true;
    EXPECT_TRUE(session.PlayLevel().won);
    // The start event is raised for the failed ad too, so the count goes from 1 to 2 although
    // nothing was shown to the end.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Interstitials, AnIdlePlayerIsShownOneWhenTheSwitchIsOn) {
    Session session({.remote = {{"NoTouchInterstitialEnabled", true}}, .level = "Ba"});
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }));
    // Nobody touches the game: a countdown, then an ad, whatever the gap says.
    EXPECT_TRUE(session.player.WaitUntil([] { return Showing(Names::Interstitial); }, 15));
    // The ad covers the game until it is closed, and the level can be finished only after that.
    ASSERT_TRUE(session.player.TapNamed(Names::AdClose));
    EXPECT_TRUE(session.PlayLevel().won);
}

TEST(MoneyBalloons, AFamilyInBothListsHasBothBalloonsAsPlayBeginsTheCoinsFirst) {
    // "B" stands in both lists and "A" in the first alone. The level played is "Ba", so both
    // overlays are due.
    Session session({.remote = {{"PrimaryMoneyBubbleGames", R"("A","B")"}, {"SecondaryMoneyBubbleGames", R"("B")"}},
                     .level = "Ba"});
    ASSERT_TRUE(session.AnswerScreensUntil([&] { return session.InLevel(); }));
    const auto open = UIManager::ActiveOverlayTypes();
    const auto coins = std::ranges::find(open, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    const auto gems = std::ranges::find(open, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    ASSERT_NE(coins, open.end());
    // Needed for the comparison below: a missing second overlay would be end(), which lies after
    // any place in the list, and the order would seem right.
    ASSERT_NE(gems, open.end());
    EXPECT_LT(coins, gems);
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(RateUs, ThePromptComesAfterTheSixthLevelAndCanBeTurnedDown) {
    Session session;
    bool prompted = false;
    for (int level = 0; level < 8; ++level) {
        // The condition answers false whatever it finds, so it only notes whether the prompt is in
        // the scene. With a limit of 0 this is a look between levels and not a wait. Once noted,
        // the prompt stays noted.
        session.PlayUntil(
            [&] {
                prompted = prompted || Scene::Find<AndroidRateUs>();
                return false;
            },
            0);
        // Winning the levels that follow the prompt shows that it does not hold up the road.
        EXPECT_TRUE(session.PlayLevel().won);
        if (level < 5) {
            EXPECT_FALSE(prompted) << "after level " << level + 1;
        }
    }
    EXPECT_TRUE(prompted);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace playtest
