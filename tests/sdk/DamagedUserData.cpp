// One value of the wrong kind in the SDK's user data, as a damaged or edited file may hold, and the game plays on.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/userdata/UserDataFile.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;
constexpr size_t npos = std::string::npos;

enum class Kind { Bool, Int, Double, Text };

struct Key {
    const char* name;
    Kind kind;
    /// Read as its kind in every run that shows an ad of each kind, so that a value that never converts is reported.
    /// The others are read as they stand, or saved before they are read.
    bool reported;
    /// Saved in every such run, so that the damage is replaced.
    bool saved;
};

/// Every key that the SDK keeps in "playerData.bin".
const Key Keys[] = {
    {"USER_CONSENT", Kind::Bool, true, false},
    {"USER_APP_WISE_UID", Kind::Text, true, false},
    {"USER_MED_TEST_SUITE_STATUS", Kind::Bool, true, false},
    {"IPLocation_UserLocation", Kind::Text, false, false},
    {"SDK_USER_SESSION_COUNT", Kind::Int, false, true},
    {"IronSrcWorkAround_LastLoadedAdInfo", Kind::Text, true, true},
    {"_lastSentEstLTV", Kind::Double, true, false},
    {"TL_estLTV_ALL", Kind::Double, true, true},
    {"TL_estLTV_INT", Kind::Double, true, true},
    {"TL_estLTV_RV", Kind::Double, true, true},
    {"TL_estLTV_Banner", Kind::Double, true, true},
    {"TL_count_INT", Kind::Int, true, true},
    {"TL_count_RV", Kind::Int, true, true},
    {"TL_CGI", Kind::Int, false, true},
    {"TL_UID", Kind::Text, false, true},
    {"TL_Tracker", Kind::Text, false, true},
    {"TL_TrackerName", Kind::Text, false, true},
    {"TL_Campaign", Kind::Text, false, true},
    {"TL_ConfigApplied", Kind::Text, true, true},
    {"TL_ConfigInCache", Kind::Text, true, true},
    {"USER_TESTING_GROUP", Kind::Text, false, false},
};

bool IsOfKind(const Value& value, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return value.Is<bool>();
        case Kind::Int:
            return value.Is<int64_t>() && value.To<int32_t>();
        case Kind::Double:
            return value.IsNumber();
        case Kind::Text:
            return value.Is<std::string>();
    }
    return false;
}

/// As they stand in the file: each JSON kind but the key's own, and numbers out of its range.
std::vector<std::string> WrongValues(Kind kind) {
    // The first two never convert to anything.
    std::vector<std::string> values{R"({"a":[1]})", "[1,2]", "null", "9223372036854775808"};
    if (kind != Kind::Text) values.emplace_back(R"("x")");
    if (kind != Kind::Bool) values.emplace_back("true");
    if (kind == Kind::Int) values.emplace_back("2147483647");
    if (kind == Kind::Double) values.insert(values.end(), {"-9223372036854775808", "1.7976931348623157e308"});
    return values;
}

void PrintTo(const Key& key, std::ostream* out) {
    *out << key.name;
}

Dictionary ReadUserData(const std::string& dataDir) {
    return UserDataFile(dataDir + "/playerData.bin").Read();
}

/// Empty when absent.
Value Stored(const Dictionary& data, std::string_view key) {
    const Value* value = data.Find(key);
    return value ? *value : Value();
}

bool DialogIsUp() {
    return Scene::FindObject(Names::Alert) != nullptr;
}

class DamagedUserData : public testing::TestWithParam<Key> {
protected:
    /// Starts the game on the folder and plays on as a player would: consent, asked only at the first launch, one ad of
    /// each kind, then a level. Every reader of the SDK's keys runs on the way.
    static void Play(const std::string& dataDir, bool firstLaunch) {
        Session session({.game = {.dataDir = dataDir}, .remote = {{"InterstitialShowGap", 0}}});
        Player& player = session.player;
        if (firstLaunch) {
            ASSERT_TRUE(player.WaitUntil(DialogIsUp));
            ASSERT_TRUE(player.TapNamed(Names::AlertFirst));
        }
        ASSERT_TRUE(player.WaitUntil([] { return DialogIsUp() || QuellarSDK::IsEventEmitted("OnSDKReady"); }));
        ASSERT_FALSE(DialogIsUp()) << "consent was asked again";

        ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsInterstitialAdReady));
        QuellarSDK::ShowInterstitialAd();
        ASSERT_TRUE(player.WaitUntil([] { return Scene::FindObject(Names::Interstitial) != nullptr; }, 1));
        ASSERT_TRUE(player.TapNamed(Names::AdClose));
        ASSERT_TRUE(player.WaitUntil(QuellarSDK::IsRewardedAdReady));
        QuellarSDK::ShowRewardedAd("Test");
        ASSERT_TRUE(player.WaitUntil([] { return Scene::FindObject(Names::Rewarded) != nullptr; }, 1));
        ASSERT_TRUE(player.TapNamed(Names::AdSkip));

        if (firstLaunch) {
            EXPECT_TRUE(session.PlayLevel().won);
        } else {
            // Into the next level, and some seconds of play in it.
            ASSERT_TRUE(session.PlayUntil([&] { return session.InLevel(); }));
            const double until = session.GameSeconds() + 3;
            ASSERT_TRUE(session.PlayUntil([&] { return session.GameSeconds() > until; }));
            EXPECT_TRUE(session.InLevel());
            EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1) << "the level index was not kept";
        }
        EXPECT_EQ(Log::ExceptionCount(), 0);
        player.Wait(0.1f);  // the store is written at the end of a frame
    }
};

TEST_P(DamagedUserData, IsReadAsUnsetOnceReportedAndTheGamePlaysOn) {
    const Key& key = GetParam();
    // A data folder that has played its first level, with an ad of each kind, and accepted consent.
    const Folder played;
    ASSERT_TRUE(LaunchApart([&] { Play(played.path, true); }));
    ASSERT_EQ(Stored(ReadUserData(played.path), "USER_CONSENT"), Value(true));

    for (const std::string& wrong : WrongValues(key.kind)) {
        SCOPED_TRACE(key.name + (" = " + wrong));
        const Folder folder;
        std::filesystem::copy(played.path, folder.path);
        Dictionary stored = ReadUserData(played.path);
        stored[key.name] = Json::Parse(wrong).value();
        UserDataFile file(folder.path + "/playerData.bin");
        file.Write(stored);
        file.WaitForWriters();

        const auto playOn = [&] {
            alarm(60);  // a game that hangs is ended, and its case fails
            int reports = 0;
            Log::AddListener([&](const LogMessage& message) {
                reports += message.text.starts_with("playerData.bin holds") && message.text.find(key.name) != npos;
            });
            Play(folder.path, false);
            if (key.reported && wrong.find_first_of("{[") == 0) {
                EXPECT_EQ(reports, 1) << "not reported once";
            } else {
                EXPECT_LE(reports, 1) << "reported more than once";
            }
        };
        EXPECT_TRUE(LaunchApart(playOn)) << "the game failed, or hung";

        // The store was written back, consent still given, and the damage replaced where the key was saved.
        const Dictionary after = ReadUserData(folder.path);
        ASSERT_FALSE(after.empty());
        if (key.name != std::string_view("USER_CONSENT")) {
            EXPECT_EQ(Stored(after, "USER_CONSENT"), Value(true));
        }
        if (key.saved) {
            EXPECT_TRUE(IsOfKind(Stored(after, key.name), key.kind)) << Json::Write(Stored(after, key.name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedUserData, testing::ValuesIn(Keys),
                         [](const testing::TestParamInfo<Key>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtest
