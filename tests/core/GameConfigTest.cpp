// The level order as remote configuration writes it, and the settings that arrive with it.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/GameManager.h"
#include "core/config/GameConfig.h"
#include "playtest/Session.h"

namespace {

/// Collects the errors logged while it lives.
struct Errors {
    // The listener captures `this`, so the object has to stay in place for as long as it listens.
    // Messages of other types are passed over, so a test can expect an empty list even if a
    // warning was logged meanwhile.
    Errors() {
        _id = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error) texts.push_back(message.text);
        });
    }
    // Ends the listening before the texts go, as a later log call would otherwise write into a
    // dead object.
    ~Errors() { Log::RemoveListener(_id); }
    // A copy would carry the same listener id and remove it a second time, while new messages
    // still went to the first object.
    Errors(const Errors&) = delete;
    Errors& operator=(const Errors&) = delete;

    std::vector<std::string> texts;

private:
    int _id = 0;
};

constexpr const char* Mismatched = "Remote LevelIDs are mismatched! Please Try Updating The Application";

TEST(LevelOrder, EntriesGiveTheirMicroGameNumbersAroundTheIdentifier) {
    const struct {
        // The quotation marks are part of the text, which is a comma-separated run of quoted
        // entries.
        const char* text;
        std::vector<LevelIDs> ids;
        // A side without a number holds -1: "3Va" gives front 3 and end -1, "Bb12" gives front -1
        // and end 12. Leading zeros drop out, so "007Bb" gives 7, and the letter after the end
        // number in "Zz9x" is ignored.
        std::vector<int> fronts, ends;
    } cases[] = {
        {R"("3Va","Bb12")", {LevelIDs::Va, LevelIDs::Bb}, {3, -1}, {-1, 12}},
        {R"("Zz9x")", {LevelIDs::Zz}, {-1}, {9}},
        {R"("007Bb")", {LevelIDs::Bb}, {7}, {-1}},
        {R"("34Ca","ACz","Aa")", {LevelIDs::Ca, LevelIDs::ACz, LevelIDs::Aa}, {34, -1, -1}, {-1, -1, -1}},
        {R"("Bb","Bb","Bb")", {LevelIDs::Bb, LevelIDs::Bb, LevelIDs::Bb}, {-1, -1, -1}, {-1, -1, -1}},
    };
    for (const auto& entry : cases) {
        // A new collector for each case keeps one text's errors from counting against the next.
        const Errors errors;
        GameConfig::LevelOrderParser(entry.text);
        EXPECT_EQ(GameConfig::LevelOrder(), entry.ids) << entry.text;
        EXPECT_EQ(GameConfig::FrontMicroGameOrder(), entry.fronts) << entry.text;
        EXPECT_EQ(GameConfig::EndMicroGameOrder(), entry.ends) << entry.text;
        EXPECT_TRUE(errors.texts.empty()) << entry.text;
    }
}

TEST(LevelOrder, OneBadEntryRejectsTheWholeTextAndLeavesTheOrderInForce) {
    // Gives all three lists a value that the texts below would change: identifier Ra, front 4 and
    // end 2.
    GameConfig::LevelOrderParser(R"("4Ra2")");
    // Each text begins with a valid "Bb", so a parser that stored entries as it read them would
    // leave Bb in force instead of Ra. Among the faults are a lower-case family, a number without
    // an identifier and a trailing comma.
    for (const char* text : {R"("Bb","bb")", R"("Bb","12")", R"("Bb","Ra",)", R"("Bb","","Ra")", R"("Bb","ADa1")"}) {
        const Errors errors;
        GameConfig::LevelOrderParser(text);
        EXPECT_EQ(errors.texts, std::vector<std::string>{Mismatched}) << text;
        EXPECT_EQ(GameConfig::LevelOrder(), std::vector{LevelIDs::Ra}) << text;
        EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector{4}) << text;
        EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector{2}) << text;
    }

    const Errors errors;
    GameConfig::LevelOrderParser("");
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector{LevelIDs::Ra});
}

TEST(LevelOrder, TheBuiltInOrderAppliesOnlyWhenNoneIsInForce) {
    // This call must find no order in force. The order is static and outlives the statement that
    // set it, and once one is set the same call changes nothing, as the "Ha" step below shows.
    GameConfig::LevelOrderParse();
    const auto order = GameConfig::LevelOrder();
    // Stops the test here on a wrong size, because the indices 3 and 62 below would otherwise read
    // past the end.
    ASSERT_EQ(order.size(), 64u);
    EXPECT_EQ(order.front(), LevelIDs::Bb);
    EXPECT_EQ(order[3], LevelIDs::Va);
    EXPECT_EQ(order[62], LevelIDs::ABa);
    EXPECT_EQ(order.back(), LevelIDs::Za);
    // A level may stand in the order more than once.
    EXPECT_EQ(std::ranges::count(order, LevelIDs::Ba), 3);
    const auto fronts = GameConfig::FrontMicroGameOrder();
    EXPECT_EQ(fronts[3], 3);
    EXPECT_EQ(fronts[62], 3);
    EXPECT_TRUE(std::ranges::all_of(fronts, [](int front) { return front == -1 || (front >= 3 && front <= 5); }));
    // The parentheses matter: they make 64 elements of -1, where braces would make a vector of the
    // two numbers 64 and -1.
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector(64, -1));

    GameConfig::LevelOrderParser(R"("Ha")");
    GameConfig::LevelOrderParse();
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector{LevelIDs::Ha});
}

TEST(LevelOrder, FamiliesAndTheirBanners) {
    EXPECT_EQ(LevelFamily(LevelIDs::Bb), "B");
    EXPECT_EQ(LevelFamily(LevelIDs::ABa), "AB");
    // In these values the last two digits count the small letter from a = 0, so z gives 25. The
    // hundreds belong to the family: AC, at 2900, lies three families after Z, at 2600.
    EXPECT_EQ(int(LevelIDs::Az), 25);
    EXPECT_EQ(int(LevelIDs::Za), 2600);
    EXPECT_EQ(int(LevelIDs::ACz), 2925);
    EXPECT_EQ(GameConfig::GetMiniGameDescription("D"), "Follow The Mom");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("M"), "Block 'Em All!");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AB"), "Shoot The Dart!");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("B"), "");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AC"), "");
}

TEST(RemoteSettings, ReachGameConfigBeforeTheGameStarts) {
    // Listens before the session is built, so that errors logged during its start are caught too.
    const Errors errors;
    playtest::Session session(
        {.remote = {
             {"MGConfigs", R"("Peeker|a_1:b","Nobody|x_1","SlapKing|speed_2_9:rounds_3","Peeker")"},
             {"RateUsShowInEachXCall", 0},
             {"ShowRateUsAfterLevel", -3},
             {"TutorialHandGames", R"("L")"},
             {"KeyUsingGames", ""},
             {"ShowFailScreen", true},
         }});
    ASSERT_TRUE(session.AnswerScreensUntil([] { return GameManager::Initialized(); }));

    const auto* peeker = GameConfig::GetMiniGameConfig(MiniGameTypes::Peeker);
    ASSERT_TRUE(peeker);
    // From "a_1:b" the pair a = 1 is kept and b, which has no value, is dropped, although the
    // entry is also reported as an error. The later bare "Peeker" does not replace this result.
    EXPECT_EQ(*peeker, (GameConfig::MiniGameConfig{{"a", "1"}}));
    const auto* slapKing = GameConfig::GetMiniGameConfig(MiniGameTypes::SlapKing);
    ASSERT_TRUE(slapKing);
    // Pairs are parted by colons and a key from its value by an underscore. A further part is
    // ignored, so "speed_2_9" gives 2.
    EXPECT_EQ(*slapKing, (GameConfig::MiniGameConfig{{"speed", "2"}, {"rounds", "3"}}));
    EXPECT_FALSE(GameConfig::GetMiniGameConfig(MiniGameTypes::IDFather));
    for (const char* entry : {R"("Peeker|a_1:b")", R"("Nobody|x_1")", R"("Peeker")"}) {
        EXPECT_EQ(std::ranges::count(errors.texts, std::string("Remote Config Parse Error in ") + entry), 1) << entry;
    }

    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 0);
    // Zero is accepted for the setting above, but the -3 sent for this one is not taken, and it
    // reads 6.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 6);
    EXPECT_EQ(GameConfig::GamesHavingTutorialHand(), GameConfig::Families{"L"});
    EXPECT_TRUE(GameConfig::GamesHavingKeyBubble().empty());
    EXPECT_TRUE(GameConfig::UseSkipFailScreen());
    // The remote values above have no entry for this, so it shows the setting's state without one.
    EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
}

}  // namespace
