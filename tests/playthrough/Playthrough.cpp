// Every level of the catalogue, played by its game's bot through the real screens, by touch alone. A kind without a
// bot fails here, so a game cannot join the catalogue unplayed.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "content/Catalogue.h"
#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "metagames/RewardedObjectManager.h"
#include "playtest/Session.h"
#include "screens/RewardedOptionPopupVariantUI.h"

namespace playtest {
namespace {

struct Case {
    std::string id;
    MiniGameTypes kind;
    uint64_t seed;
};

/// CTest runs each case in a process of its own, as a game must be.
std::vector<Case> Cases(bool losable, std::initializer_list<uint64_t> seeds) {
    std::vector<Case> cases;
    for (const LevelData& level : content::Levels().Levels) {
        if (losable && !content::CanBeLost(level.MiniGameType())) continue;
        for (const uint64_t seed : seeds) cases.push_back({EnumName(level.LevelID()), level.MiniGameType(), seed});
    }
    return cases;
}

void PrintTo(const Case& level, std::ostream* out) {
    *out << level.id << " on seed " << level.seed;
}

std::string Name(const testing::TestParamInfo<Case>& info) {
    return info.param.id + "_seed" + std::to_string(info.param.seed);
}

/// What the host pays for a won level. No game scores money of its own, so this is all a won level banks.
constexpr int EndScore = 100;

bool SecondChanceIsOpen() {
    return Scene::Find<RewardedOptionPopupVariantUI>() != nullptr;
}

class Wins : public testing::TestWithParam<Case> {};

TEST_P(Wins, ByTouchAlone) {
    Session session({.game = {.seed = GetParam().seed}, .level = GetParam().id});
    ASSERT_TRUE(session.PlayUntil([&] { return session.InLevel(); }));
    const int money = GameDataManager::Score();
    const LevelReport level = session.PlayLevel();
    EXPECT_EQ(level.id, GetParam().id);
    EXPECT_EQ(level.kind, GetParam().kind);
    EXPECT_TRUE(level.won);
    EXPECT_EQ(level.secondChances, 0);
    EXPECT_EQ(GameDataManager::Score() - money, EndScore);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Wins, testing::ValuesIn(Cases(false, {1, 2})), Name);

class Loses : public testing::TestWithParam<Case> {};

TEST_P(Loses, IntoTheSecondChanceAndDeclinesIt) {
    Session session({.game = {.seed = GetParam().seed}, .level = GetParam().id});
    session.player.WantsToLose = true;
    const LevelReport level = session.PlayLevel();
    EXPECT_FALSE(level.won);
    EXPECT_EQ(level.secondChances, 1);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST_P(Loses, AndAWatchedAdGivesAFreshWinnableLevel) {
    Session session({.game = {.seed = GetParam().seed}, .level = GetParam().id});
    session.player.WantsToLose = true;
    ASSERT_TRUE(session.PlayUntil(SecondChanceIsOpen));
    session.player.WantsToLose = false;
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_EQ(level.secondChances, 1);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Loses, testing::ValuesIn(Cases(true, {3})), Name);

/// The first level of each kind, so that every game meets a micro-game in front of it once.
std::vector<Case> FirstOfEachKind() {
    std::vector<Case> cases;
    for (const Case& level : Cases(false, {4})) {
        if (std::ranges::find(cases, level.kind, &Case::kind) == cases.end()) cases.push_back(level);
    }
    return cases;
}

class AfterAWheel : public testing::TestWithParam<Case> {};

/// The lucky wheel is a 3D micro-game: while it turns, nothing of the game behind may show or take its touches.
TEST_P(AfterAWheel, TheGameIsPlayedAndWon) {
    constexpr auto Wheel = "3";
    Session session({.game = {.seed = GetParam().seed}, .level = Wheel + GetParam().id});
    const LevelReport level = session.PlayLevel();
    EXPECT_EQ(level.id, GetParam().id);
    EXPECT_TRUE(level.won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AfterAWheel, testing::ValuesIn(FirstOfEachKind()), Name);

/// Every level of a kind with rewarded items, once each.
std::vector<Case> WithRewardedItems() {
    std::vector<Case> cases;
    for (const Case& level : Cases(false, {5})) {
        if (RewardedObjectManager::GetItemCount(level.kind) > 1) cases.push_back(level);
    }
    return cases;
}

class WithTheSecondItem : public testing::TestWithParam<Case> {};

/// A won item changes what the game builds: another suspect, rival, tool or level. Each must still play to a win.
TEST_P(WithTheSecondItem, TheGameIsPlayedAndWon) {
    Session session({.game = {.seed = GetParam().seed}, .level = GetParam().id});
    RewardedObjectManager::Initialize();
    RewardedObjectManager::Award(GetParam().kind, 1);
    ASSERT_EQ(RewardedObjectManager::GetSelectedItem(GetParam().kind), 1);
    const LevelReport level = session.PlayLevel();
    EXPECT_EQ(level.id, GetParam().id);
    EXPECT_TRUE(level.won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WithTheSecondItem, testing::ValuesIn(WithRewardedItems()), Name);

/// From a fresh install, the built-in order is played entry by entry, micro-games, screens and popups included. The
/// cases above play the levels it leaves out.
TEST(BuiltInOrder, IsPlayedFromAFreshInstall) {
    Session session;
    std::vector<std::string> played;
    do {
        const LevelReport level = session.PlayLevel();
        EXPECT_TRUE(level.won) << level.id;
        played.push_back(level.id);
    } while (played.size() < GameConfig::LevelOrder().size());
    std::vector<std::string> order;
    for (const LevelIDs id : GameConfig::LevelOrder()) order.emplace_back(EnumName(id));
    EXPECT_EQ(played, order);
    EXPECT_EQ(played.size(), 64u);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace playtest
