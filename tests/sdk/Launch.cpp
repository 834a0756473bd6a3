/*
 * Plays two launches of the same game over one data folder and compares what they remember. The
 * first runs inside LaunchApart, meets the consent dialog and leaves its install id and session
 * count in a text file. The second runs in the test's own body, with no taps, and must reach the
 * same events from the stored answer alone.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/Application.h"
#include "sdk/userdata/UserData.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;

bool DialogIsUp() {
    return Scene::FindObject(Names::Alert) != nullptr;
}

struct Launch {
    std::string installId;
    int sessions = 0;
};

// The fallback of -1 keeps a count that was not stored apart from the 0 expected of a first
// launch.
Launch Remembered() {
    return {UserData::Load("USER_APP_WISE_UID", ""), UserData::Load("SDK_USER_SESSION_COUNT", -1)};
}

TEST(Launch, TheFirstAsksForConsentAndTheSecondRemembersIt) {
    const Folder folder;
    const std::string firstLaunch = folder.path + "/first.txt";
    ASSERT_TRUE(LaunchApart([&] {
        Session session({.game = {.dataDir = folder.path + "/data"}});
        std::vector<std::string> opened;
        Application::OpenUrl.Add(&session, [&](const std::string& url) { opened.push_back(url); });

        // The watcher is set up before the dialog is answered, because the checks below compare
        // the positions at which it saw these events.
        const EmissionOrder order({"OnSDKReady", "RConf_FetchingCompleted", "OnMediationSdkInitializedEvent",
                                   "AppTracking_ATTResulted", "CONSENT_ACCEPTED"});
        ASSERT_TRUE(session.player.WaitUntil(DialogIsUp));
        EXPECT_FALSE(QuellarSDK::IsEventEmitted("CONSENT_ACCEPTED"));
        // The policy, then back to the same question: there is no way round it.
        ASSERT_TRUE(session.player.TapNamed(Names::AlertSecond));
        EXPECT_EQ(opened.size(), 1u);
        ASSERT_TRUE(session.player.WaitUntil(DialogIsUp));
        EXPECT_FALSE(QuellarSDK::IsEventEmitted("CONSENT_ACCEPTED"));
        ASSERT_TRUE(session.player.TapNamed(Names::AlertFirst));

        ASSERT_TRUE(session.player.WaitUntil([&] { return order.Complete(); }));
        // The remote configuration asks no consent; the ads and the attribution wait for it.
        EXPECT_LT(order.At("CONSENT_ACCEPTED"), order.At("AppTracking_ATTResulted"));
        EXPECT_LT(order.At("AppTracking_ATTResulted"), order.At("OnMediationSdkInitializedEvent"));
        EXPECT_EQ(order.Seen().back(), "OnSDKReady");
        EXPECT_FALSE(DialogIsUp());

        const Launch launch = Remembered();
        EXPECT_EQ(launch.installId.size(), 64u);
        EXPECT_EQ(launch.sessions, 0);
        session.player.Wait(1);  // the store is written at the end of a frame
        // The values cross to the second launch as one line, the id, a space and the count, so a
        // first launch leaves its 64 characters followed by " 0".
        Files::Replace(firstLaunch, launch.installId + " " + std::to_string(launch.sessions));
    }));

    Session session({.game = {.dataDir = folder.path + "/data"}});
    ASSERT_TRUE(session.player.WaitUntil([] { return QuellarSDK::IsEventEmitted("CONSENT_ACCEPTED"); }, 5));
    ASSERT_TRUE(session.player.WaitUntil([] { return QuellarSDK::IsEventEmitted("OnSDKReady"); }, 10));
    EXPECT_FALSE(DialogIsUp());
    const Launch launch = Remembered();
    // The second launch should have counted one session more, so taking one away must rebuild the
    // first launch's line: a count of 1 gives "0" again. The id has to match character for
    // character.
    EXPECT_EQ(Files::Read(firstLaunch).value_or(""), launch.installId + " " + std::to_string(launch.sessions - 1));
}

}  // namespace
}  // namespace playtest
