// A run of the example configuration, played by the bots: every coin and gem in the stored totals is accounted for.
#include <gtest/gtest.h>

#include <set>

#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "metagames/Fixture.h"
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"
#include "metagames/ItemPops.h"
#include "metagames/WheelOfFortune.h"

namespace playtest {
namespace {

/// The money of each source, kept apart from the game's own books.
struct Ledger : Tracked {
    // Banked sums per source. Money scored inside a level waits in thisLevel and thisLevelGems and
    // is added to levels and levelGems when the level session completes.
    int levels = 0, levelGems = 0, chests = 0, chestGems = 0, wheels = 0, balloons = 0, balloonGems = 0, purchases = 0;
    int thisLevel = 0, thisLevelGems = 0;
    // Wheels whose slices already have a handler. Watch runs over and over, and a second handler
    // on the same wheel would count its prizes twice.
    std::vector<Ref<WheelOfFortuneManager>> wheelsSeen;

    Ledger() {
        LevelManager::Scored.Add(this, [this](int amount, const FeedbackList&) { thisLevel += amount; });
        LevelManager::SecondaryScored.Add(this, [this](int amount, const FeedbackList&) { thisLevelGems += amount; });
        // A restart throws away what the attempt had scored, so the pending sums are dropped and
        // never reach the banked ones.
        LevelManager::LevelRestarted.Add(this, [this] { thisLevel = thisLevelGems = 0; });
        LevelManager::LevelSessionCompleted.Add(this, [this](const Value&) {
            levels += std::exchange(thisLevel, 0);
            levelGems += std::exchange(thisLevelGems, 0);
        });
        BaseChestBehaviour::ChestOpened.Add(
            this, [this](int amount, bool, bool primary) { (primary ? chests : chestGems) += amount; });
        Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(
            this, [this](int amount, bool secondary, const FeedbackList&) {
                (secondary ? balloonGems : balloons) += amount;
            });
    }

    /// Looked at every frame: hears the slices of each new wheel, and the price of each item bought.
    void Watch() {
        auto* wheel = Scene::Find<WheelOfFortuneManager>();
        if (wheel && std::ranges::find(wheelsSeen, Ref(wheel)) == wheelsSeen.end()) {
            wheelsSeen.emplace_back(wheel);
            for (const Ref<WheelOfFortune::Wheel> spinner :
                 {Ref<WheelOfFortune::Wheel>(wheel->_fortuneLevels.front()->SoftWheel),
                  Ref<WheelOfFortune::Wheel>(wheel->_fortuneLevels.front()->RewardedWheel)}) {
                for (const auto& slice : spinner->Slices) {
                    // A negative prize adds nothing to the sum; a prize of 50 adds 50.
                    slice->SliceGot.Add(this, [this](int prize) { wheels += std::max(prize, 0); });
                }
            }
        }
        const auto micro = MicroGameSystemManager::Instance();
        // The manager may not exist yet on early calls, so the handler is added on the first call
        // that finds it, and the flag keeps it from being added again.
        if (micro && !hearsMicroGames) {
            hearsMicroGames = true;
            micro->MicroGameFinished.Add(this, [this, micro](bool watched) {
                // A purchase is counted when the finished micro game is of the kind with a price
                // and it reports true; for other kinds the cast gives null.
                auto* shop = dynamic_cast<SashimiWithMoney*>(micro->CurrentMicroGameManager.Get());
                if (shop && watched) purchases += shop->Price();
            });
        }
    }

    bool hearsMicroGames = false;
};

TEST(Money, AddsUpOverARunOfTheExampleConfiguration) {
    Session session({.game = {.remoteConfig = EXAMPLES_DIR "/remote-config.json"}});
    Ledger ledger;
    std::set<std::string> seen;
    // Returns false in every case, so it can serve as a stop condition that never stops: PlayUntil
    // calls it while playing, and it looks at the scene each time.
    const auto note = [&] {
        ledger.Watch();
        if (RoomOpen()) seen.insert("chest room");
        if (auto* wheel = Scene::Find<WheelOfFortuneManager>(); wheel && wheel->IsMegaOffer()) seen.insert("mega");
        if (auto* offer = Scene::Find<ItemPopMicroGame>()) seen.insert(EnumName(offer->MicroGameType()));
        return false;
    };
    for (int level = 0; level < 8; ++level) {
        session.PlayUntil(note, 0);
        const auto before = session.Finished().size();
        // Since note yields false, the right-hand side decides, and the wait ends once more levels
        // are reported than before.
        ASSERT_TRUE(session.PlayUntil([&] { return note() || session.Finished().size() > before; }));
        ASSERT_TRUE(session.Finished().back().won);
    }
    // Purchases are the one thing here that lowers the balance. A source the ledger missed would
    // make the two sides differ.
    EXPECT_EQ(GameDataManager::Score(),
              ledger.levels + ledger.chests + ledger.wheels + ledger.balloons - ledger.purchases);
    EXPECT_EQ(GameDataManager::SecondaryScore(), ledger.levelGems + ledger.chestGems + ledger.balloonGems);
    // The run touched every source.
    EXPECT_GT(ledger.chests + ledger.chestGems, 0);
    EXPECT_GT(ledger.wheels, 0);
    EXPECT_GT(ledger.balloons, 0);
    EXPECT_GT(ledger.balloonGems, 0);
    EXPECT_GT(ledger.purchases, 0);
    for (const char* sight : {"chest room", "mega", "SashimiItemRW", "MysteryBox", "SashimiCharacterRW",
                              "SashimiItemWithMoney", "SashimiCharacterWithMoney"}) {
        EXPECT_TRUE(seen.contains(sight)) << sight;
    }
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace playtest
