// The toolset, on a small mini-game of the test's own that runs beside a level, played by touch.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "content/kit/Widgets.h"
#include "content/metagames/MetaGames.h"
#include "core/minigame/TemplateMiniGameManager.h"
#include "engine/scene/Template.h"
#include "metagames/Fixture.h"
#include "metagames/RewardedObjectManager.h"
#include "metagames/ToolSet.h"

namespace playtest {
namespace {

using namespace GameMechBehaviours::MetaGames::Toolset;

constexpr MiniGameTypes Kind = MiniGameTypes::SlapKing;
// The cost of the coin tool. The shed hands it to the handler, and the tests size the player's
// money by it.
constexpr int Price = 100;

/// A slapping game with three gloves, of which one is worn.
struct Shed {
    Ref<TemplateMiniGameManager> game;
    Ref<ToolSetHandler> tools;
    std::array<Ref<GameObject>, 3> gloves;
    int changes = 0;

    // The tree is built first, and its callback fills game, tools and gloves, which the lines
    // after it use. The change handler is added before Initialize and CheckItemsStatus. It
    // captures this, so a Shed must not be copied or moved.
    Shed() {
        InstantiateTree("SlapShed", nullptr, [this](GameObject& root) {
            auto& manager = root.Add<TemplateMiniGameManager>();
            manager._gameType = Kind;
            auto& canvas = kit::GameCanvas(root, "Canvas", 20);
            manager._canvas = canvas;
            auto& handler = root.Child("Tools").Add<ToolSetHandler>();
            handler._coinObjectPrice = Price;
            for (size_t i = 0; i < gloves.size(); ++i) {
                handler._rewardedObjects[i].Icon = kit::sprites::Star();
                gloves[i] = root.Child("Glove" + std::to_string(i));
                handler._rewardedObjects[i].ObjectPieces = {gloves[i]};
            }
            content::metagames::AddToolSetView(canvas, handler);
            game = manager;
            tools = handler;
        });
        tools->OnObjectChanged.Add(tools.Get(), [this] { ++changes; });
        tools->Initialize(*game);
        tools->CheckItemsStatus();
    }
    // The manager sits on the root object, so destroying its object takes the whole tree along. A
    // test can end the mini-game by leaving the scope.
    ~Shed() { game->Object().Destroy(); }

    ToolSetUi& View() const { return *tools->_toolSetUi; }
    Button& Tool(int index) const { return *View()._selectionButtons.at(size_t(index)); }
    // Static because RewardedObjectManager keeps the states per kind, not the shed, so they can
    // still be read after a shed is gone.
    static ItemStatus State(int index) { return RewardedObjectManager::GetItemData(Kind, index); }
};

/// Somewhere in the second level, where a toolset may be shown.
void ReachSecondLevel(Session& session) {
    // The stored level counts from 0, so 1 is the second level. It is written before Reach lets
    // the game run up to it.
    Preferences::SetInt(GameDataBase::LEVELKEY, 1);
    ASSERT_TRUE(Reach(session, [&] { return session.InLevel(); }));
    session.player.Wait(1);
}

SessionOptions WithToolset() {
    return {.remote = {{"GamesHavingToolset", "B"}}, .level = "Ba"};
}

TEST(ToolSet, StartsWithTheFreeToolInUseAndTheOtherTwoLocked) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    const Shed shed;
    EXPECT_TRUE(shed.View()._mainFrame->ActiveInHierarchy());
    EXPECT_EQ(Shed::State(0), ItemStatus::Selected);
    EXPECT_EQ(Shed::State(1), ItemStatus::Lock);
    EXPECT_EQ(Shed::State(2), ItemStatus::Lock);
    EXPECT_TRUE(shed.gloves[0]->ActiveSelf());
    EXPECT_FALSE(shed.gloves[1]->ActiveSelf());
    EXPECT_FALSE(shed.gloves[2]->ActiveSelf());
    // The tool in use offers nothing to press, while the two locked ones do.
    EXPECT_FALSE(shed.View().HasAction(0));
    EXPECT_TRUE(shed.View().HasAction(1));
    EXPECT_TRUE(shed.View().HasAction(2));
    EXPECT_TRUE(shed.View()._locks[2]->ActiveSelf());
}

TEST(ToolSet, APurchaseIsOwnedAtOnceAndInUseASecondLater) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    // Tops the score up to exactly 100, whatever it was: with 30 already there, 70 is added. The
    // purchase then has to bring it to 0.
    GameDataManager::OnBonusGameScored(Price - GameDataManager::Score());
    const Shed shed;
    ASSERT_TRUE(shed.View()._priceTagAvailable->ActiveSelf());
    ASSERT_TRUE(session.player.Tap(&shed.Tool(1)));
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(Shed::State(1), ItemStatus::Unlock);
    EXPECT_EQ(shed.View().LastSelectedIndex(), 1);
    // Paid and owned, but not yet in use: the change is announced later, when the glove is
    // swapped.
    EXPECT_EQ(shed.changes, 0);
    // Just past the one second after which the bought tool is put into use.
    session.player.Wait(1.1f);
    EXPECT_EQ(Shed::State(1), ItemStatus::Selected);
    EXPECT_EQ(Shed::State(0), ItemStatus::Unlock);
    EXPECT_TRUE(shed.gloves[1]->ActiveSelf());
    EXPECT_FALSE(shed.gloves[0]->ActiveSelf());
    EXPECT_EQ(shed.changes, 1);
}

TEST(ToolSet, APurchaseSurvivesTheMiniGameEndingBeforeTheToolIsInUse) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    GameDataManager::OnBonusGameScored(Price);
    {
        // The shed lives only for this block, so its destructor runs before the purchase's second
        // is over.
        const Shed shed;
        ASSERT_TRUE(session.player.Tap(&shed.Tool(1)));
        shed.tools->OnMiniGameDeActivated();
    }
    // Longer than the second a purchase needs, so a selection still pending would have shown by
    // now.
    session.player.Wait(2);
    EXPECT_EQ(Shed::State(1), ItemStatus::Unlock);
    EXPECT_EQ(Shed::State(0), ItemStatus::Selected);
    // The next time, it is owned and chosen without paying.
    const int money = GameDataManager::Score();
    const Shed again;
    EXPECT_FALSE(again.View()._locks[1]->ActiveSelf());
    ASSERT_TRUE(session.player.Tap(&again.Tool(1)));
    // Checked without waiting: an owned tool is in use at the tap, unlike a freshly bought one.
    EXPECT_EQ(Shed::State(1), ItemStatus::Selected);
    EXPECT_EQ(GameDataManager::Score(), money);
}

TEST(ToolSet, WithoutEnoughMoneyTheCoinToolStaysLocked) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    // Leaves exactly 99, one short of the price, to test the edge.
    GameDataManager::OnBonusGameScored(Price - 1 - GameDataManager::Score());
    const Shed shed;
    EXPECT_TRUE(shed.View()._priceTagLocked->ActiveSelf());
    ASSERT_TRUE(session.player.Tap(&shed.Tool(1)));
    session.player.Wait(1.5f);
    EXPECT_EQ(GameDataManager::Score(), Price - 1);
    EXPECT_EQ(Shed::State(1), ItemStatus::Lock);
}

TEST(ToolSet, TheBotWatchesAnAdForTheThirdTool) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    const Shed shed;
    int owned = 0;
    ASSERT_TRUE(session.AnswerScreensUntil([&] {
        // Counts the looks at which the tool was unlocked but not yet selected; each comparison
        // adds 1 or 0.
        owned += Shed::State(2) == ItemStatus::Unlock;
        return Shed::State(2) == ItemStatus::Selected;
    }));
    EXPECT_GT(owned, 0) << "owned before it is put into use";
    EXPECT_TRUE(shed.gloves[2]->ActiveSelf());
    EXPECT_EQ(Shed::State(0), ItemStatus::Unlock);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(ToolSet, AnAdClosedEarlyLeavesTheThirdToolLocked) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    const Shed shed;
    ASSERT_TRUE(session.player.Tap(&shed.Tool(2)));
    ASSERT_TRUE(session.player.WaitUntil([] { return Showing(Names::AdSkip); }, 10));
    ASSERT_TRUE(session.player.TapNamed(Names::AdSkip));
    session.player.Wait(2);
    EXPECT_EQ(Shed::State(2), ItemStatus::Lock);
    EXPECT_TRUE(shed.View().HasAction(2));
}

TEST(ToolSet, TheButtonsStopOnceTheMiniGameHasBegunToFinish) {
    Session session(WithToolset());
    ReachSecondLevel(session);
    GameDataManager::OnBonusGameScored(Price);
    const Shed shed;
    shed.game->OnBeginningFinished();
    for (int tool = 0; tool < ToolSetUi::ToolCount; ++tool) EXPECT_FALSE(shed.View().HasAction(tool));
    // The result of the tap is left unchecked, since the button may no longer take one. What
    // counts is that the tool stays locked.
    session.player.Tap(&shed.Tool(1));
    session.player.Wait(1.5f);
    EXPECT_EQ(Shed::State(1), ItemStatus::Lock);
}

// Takes a const reference, so a temporary Shed will do: it lives until the call has returned and
// is then torn down.
void ExpectHidden(const Shed& shed) {
    EXPECT_FALSE(shed.tools->IsEnabled);
    EXPECT_FALSE(shed.View()._mainFrame->ActiveInHierarchy());
    EXPECT_FALSE(shed.View().HasAction(1));
}

TEST(ToolSet, IsHiddenOnTheFirstLevel) {
    Session session(WithToolset());
    ASSERT_TRUE(Reach(session, [&] { return session.InLevel(); }));
    ExpectHidden(Shed());
}

TEST(ToolSet, IsHiddenForAFamilyWithoutOne) {
    // The level is still Ba but the configuration names C, so this level's family is not the one
    // with a toolset.
    Session session({.remote = {{"GamesHavingToolset", "C"}}, .level = "Ba"});
    ReachSecondLevel(session);
    ExpectHidden(Shed());
}

}  // namespace
}  // namespace playtest
