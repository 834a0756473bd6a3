// One value of the wrong kind in the SDK's user data, as a damaged or edited file may hold, and the game plays on.
#include <gmock/gmock.h>

#include "Fixture.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/levels/LevelManager.h"
#include "engine/Application.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/userdata/UserData.h"
#include "sdk/userdata/UserDataFile.h"

namespace playtest {
namespace {

namespace Names = Services::Local::Names;
constexpr size_t npos = std::string::npos;

enum class Kind { Bool, Int, Double, Text };

struct Key {
    const char* name;
    Kind kind;
    /// Read as its kind in every run that shows an ad of each kind, so that a value that does not convert is reported.
    /// The others are read as they stand, saved before they are read, or read only on an occasion that such a run
    /// does not reach (the testing group, when a remote configuration arrives).
    bool reported;
    /// Saved in every such run, so that the damage is replaced.
    bool saved;
    /// Whether a number far beyond any that it keeps is reported too, as the last step of the lifetime value is.
    bool bounded = false;
};

/// Every key that the SDK keeps in "playerData.bin".
const Key Keys[] = {
    {"USER_CONSENT", Kind::Bool, true, false},
    {"USER_APP_WISE_UID", Kind::Text, true, false},
    {"USER_MED_TEST_SUITE_STATUS", Kind::Bool, true, false},
    {"IPLocation_UserLocation", Kind::Text, true, false},
    {"SDK_USER_SESSION_COUNT", Kind::Int, true, true},
    {"IronSrcWorkAround_LastLoadedAdInfo", Kind::Text, true, true},
    {"_lastSentEstLTV", Kind::Double, true, false, true},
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

struct Wrong {
    /// As it stands in the file.
    std::string json;
    /// Whether it converts to the key's kind, as a number does to a text or a boolean to a number, or is read as unset.
    bool converts;
    /// A number far beyond any that a key keeps.
    bool huge = false;
};

/// Each JSON kind but the key's own, and numbers out of its range.
std::vector<Wrong> WrongValues(Kind kind) {
    // Objects and lists never convert; null reads as 0 or "", but is no boolean.
    std::vector<Wrong> values{{R"({"a":[1]})", false}, {"[1,2]", false}, {"null", kind != Kind::Bool}};
    values.push_back({"9223372036854775808", kind != Kind::Int, true});
    if (kind != Kind::Text) values.push_back({R"("x")", false});
    if (kind != Kind::Bool) values.push_back({"true", true});
    if (kind == Kind::Int) values.push_back({"2147483647", true});
    if (kind == Kind::Double) {
        values.push_back({"-9223372036854775808", true, true});
        values.push_back({"1.7976931348623157e308", true, true});
    }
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

    for (const auto& [wrong, converts, huge] : WrongValues(key.kind)) {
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
            if (!key.reported) {
                EXPECT_LE(reports, 1) << "reported more than once";
            } else {
                const bool unusable = !converts || (huge && key.bounded);
                EXPECT_EQ(reports, unusable ? 1 : 0)
                    << (unusable ? "not reported once" : "a usable value was reported");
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

TEST(DamagedUserDataReport, ShowsTheValueWholeOrCutBetweenCharacters) {
    // "x" and sixty accented letters: 63 characters once quoted, but 123 bytes, so that a cut by bytes would fall
    // inside a letter. Twice that is too long to show whole.
    std::string accents = "x";
    for (int i = 0; i < 60; ++i) accents += "é";
    const Folder folder;
    UserDataFile file(folder.path + "/playerData.bin");
    file.Write({{"USER_CONSENT", accents}, {"USER_MED_TEST_SUITE_STATUS", accents + accents}});
    file.WaitForWriters();
    Application::SetDataPath(folder.path);

    std::vector<std::string> reports;
    Log::AddListener([&](const LogMessage& message) {
        if (message.text.starts_with("playerData.bin holds")) reports.push_back(message.text);
    });
    EXPECT_FALSE(UserData::Load<bool>("USER_CONSENT", false));
    EXPECT_FALSE(UserData::Load<bool>("USER_MED_TEST_SUITE_STATUS", false));
    ASSERT_EQ(reports.size(), 2u);
    for (const std::string& report : reports) {
        EXPECT_EQ(Strings::EncodeUtf8(Strings::DecodeUtf8(report)), report) << "a broken character in " << report;
    }
    EXPECT_THAT(reports[0], testing::HasSubstr(" holds \"" + accents + "\" under USER_CONSENT,"));
    // 77 characters of the quoted value: the quote, the first run, "x" and fourteen letters of the second run.
    std::string shown = "\"" + accents + "x";
    for (int i = 0; i < 14; ++i) shown += "é";
    EXPECT_THAT(reports[1], testing::HasSubstr(" holds " + shown + "... under USER_MED_TEST_SUITE_STATUS,"));
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedUserData, testing::ValuesIn(Keys),
                         [](const testing::TestParamInfo<Key>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtest
