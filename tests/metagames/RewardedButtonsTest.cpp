// Every rewarded button, with the ad watched, closed early, failed to show or not there at all: the player always
// has a way on, and only a watched ad pays.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Time.h"
#include "metagames/Fixture.h"
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"
#include "metagames/ItemPops.h"
#include "metagames/RewardedObjectManager.h"
#include "metagames/WheelOfFortune.h"
#include "screens/FeedbackUI.h"
#include "sdk/bus/QuellarSDK.h"
#include "services/Settings.h"

namespace playtest {
namespace {

// The four ways a request for an ad can end. In Failed an ad was ready but did not show, in
// Unavailable none was ready. Name uses the values as indexes, so the order must match its array.
enum class Ad { Watched, ClosedEarly, Failed, Unavailable };
// Also an index into an array in Name, so a new offer has to be added there too, as well as in
// AllCases and in the switch that picks the player function.
enum class Offer { MoneyBalloon, MegaChest, MoreKeys, MegaSpin, ItemPop };

struct Case {
    Offer offer;
    Ad ad;
};

// Joins the two words into a name such as MoneyBalloonWatched. The pairs are distinct, as
// GoogleTest demands of parameter names.
std::string Name(const testing::TestParamInfo<Case>& info) {
    static const char* offers[] = {"MoneyBalloon", "MegaChest", "MoreKeys", "MegaSpin", "ItemPop"};
    static const char* ads[] = {"Watched", "ClosedEarly", "Failed", "Unavailable"};
    return std::string(offers[int(info.param.offer)]) + ads[int(info.param.ad)];
}

void PrintTo(const Case& test, std::ostream* out) {
    *out << int(test.offer) << " with ad outcome " << int(test.ad);
}

// The remote configuration is the same for all offers and the starting level differs: the wheel
// and the item offer get levels of their own, the other three share one.
SessionOptions OptionsFor(Offer offer) {
    Dictionary remote{{"KeyUsingGames", "B"}, {"PrimaryMoneyBubbleGames", "B"}};
    switch (offer) {
        case Offer::MegaSpin:
            return {.remote = remote, .level = "3Ba"};
        case Offer::ItemPop:
            return {.remote = remote, .level = "1Ba"};
        default:
            return {.remote = remote, .level = "Ba"};
    }
}

// False when there is no toast in the scene, so a missing message fails the expectation instead of
// crashing the test.
bool ToastSays(const std::string& text) {
    const auto toast = Scene::Find<FeedbackUI>();
    return toast && toast->_feedbackText->GetText() == text;
}

/// What the player does once the ad is up, or would be.
void Answer(Session& session, Ad ad) {
    switch (ad) {
        case Ad::Watched:
            // ASSERT macros return from the current function only, so after a failure in here the
            // caller still runs on.
            ASSERT_TRUE(session.player.WaitUntil([] { return Showing(Names::AdClose); }, 10));
            ASSERT_TRUE(session.player.TapNamed(Names::AdClose));
            break;
        case Ad::ClosedEarly:
            ASSERT_TRUE(session.player.WaitUntil([] { return Showing(Names::AdSkip); }, 10));
            ASSERT_TRUE(session.player.TapNamed(Names::AdSkip));
            break;
        case Ad::Failed:
        case Ad::Unavailable:
            // No ad may be up in these two cases, so there is nothing to tap and the player simply
            // carries on.
            EXPECT_FALSE(Showing(Names::Rewarded));
            break;
    }
    // A second for the result to arrive, as callers check payment and buttons right after this
    // returns.
    session.player.Wait(1);
    if (ad == Ad::Unavailable) {
        EXPECT_TRUE(ToastSays("No video available!"));
    }
}

Floating3DRewardedMoneyBubbleUIElement* CashBalloon() {
    return Scene::Find<Floating3DRewardedMoneyBubbleUIElement>();
}

void PlayMoneyBalloon(Session& session, Ad ad) {
    ASSERT_TRUE(Reach(session, [] { return CashBalloon() && TouchPoint(CashBalloon()->Object()); }));
    const int before = GameDataManager::Score();
    ASSERT_TRUE(session.player.Tap(CashBalloon()));
    Answer(session, ad);
    if (ad == Ad::Watched) {
        EXPECT_EQ(GameDataManager::Score(), before + Floating3DRewardedMoneyBubbleUIElement::Prize);
        EXPECT_FALSE(GameManager::UIManager()->IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
    } else {
        EXPECT_EQ(GameDataManager::Score(), before);
        // Still up, and a touch asks again.
        ASSERT_TRUE(CashBalloon() && TouchPoint(CashBalloon()->Object()));
    }
}

// The first chest in the room that pays for an ad, found by its type; null if the room has none.
RewardedChestBehaviour* MegaChest() {
    for (const auto& chest : Room()->_chests) {
        if (auto* mega = dynamic_cast<RewardedChestBehaviour*>(chest.Get())) return mega;
    }
    return nullptr;
}

void PlayMegaChest(Session& session, Ad ad) {
    EnterChestRoom(session);
    // Only amounts flagged as rewarded are summed, so a plain chest's booking could not pass for
    // the mega chest's prize.
    int paid = 0;
    Counter owner(RewardedKeysManager::RewardedGameClosed);
    BaseChestBehaviour::ChestOpened.Add(&owner,
                                        [&](int amount, bool rewarded, bool) { paid += rewarded ? amount : 0; });
    ASSERT_TRUE(session.player.Tap(MegaChest()));
    Answer(session, ad);
    if (ad == Ad::Watched) {
        EXPECT_GE(paid, 750);
        EXPECT_LE(paid, 1500);
        // Once it has paid, the chest is blocked; after an ad that did not count it stays open for
        // another try.
        EXPECT_TRUE(MegaChest()->IsBlocked());
    } else {
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(MegaChest()->IsBlocked());
    }
}

void PlayMoreKeys(Session& session, Ad ad) {
    EnterChestRoom(session);
    // The keys are spent first, and the button for more then gets up to 3 seconds to become
    // touchable.
    SpendKeys(session);
    const auto& more = Room()->_watchRewardedButton;
    ASSERT_TRUE(session.player.WaitUntil([&] { return TouchPoint(more->Object()).has_value(); }, 3));
    ASSERT_TRUE(session.player.Tap(more.Get()));
    Answer(session, ad);
    // In the cases below, new keys and the way out exclude each other: with a usable key the leave
    // button is hidden, without one it is shown.
    const bool leaveShown = Room()->_noThanksButton->Object().ActiveSelf();
    switch (ad) {
        case Ad::Watched:
            EXPECT_TRUE(Room()->GetUsableKey());
            EXPECT_FALSE(leaveShown);
            break;
        case Ad::Unavailable:
            EXPECT_TRUE(more->Object().ActiveSelf());
            EXPECT_TRUE(leaveShown);
            break;
        default:
            EXPECT_FALSE(Room()->GetUsableKey());
            EXPECT_TRUE(leaveShown);
    }
}

void PlayMegaSpin(Session& session, Ad ad) {
    // Searches on every call instead of keeping a pointer, because the wheel leaves the scene
    // after a won mega spin.
    const auto wheel = [] { return Scene::Find<WheelOfFortuneManager>(); };
    ASSERT_TRUE(Reach(
        session, [&] { return wheel() && !wheel()->IsBusy(); }, 120));
    session.player.Wait(1);
    // The ordinary spin comes first; the mega offer follows it and is the one with the ad.
    ASSERT_TRUE(session.player.Tap(wheel()->CurrentLevel()->TurnButton.Get()));
    ASSERT_TRUE(Reach(
        session, [&] { return wheel()->IsMegaOffer() && !wheel()->IsBusy(); }, 10));
    // Refers into the wheel, so it may be used only while the wheel is up. The watched branch,
    // where the wheel goes away, does not touch it.
    const auto& level = *wheel()->CurrentLevel();
    ASSERT_TRUE(wheel()->ItemOnMegaWheel()) << "a new player has the paternity show's item locked";
    ASSERT_TRUE(session.player.Tap(level.RewardedButton.Get()));
    Answer(session, ad);
    if (ad == Ad::Watched) {
        // The mega spin lands on the item, which goes into use.
        session.player.Wait(6);
        EXPECT_FALSE(wheel());
        EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::IDFather), 1);
    } else {
        EXPECT_TRUE(level.RewardedButton->IsEnabled());
        EXPECT_TRUE(level.NoThanksButton->IsEnabled());
        EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::IDFather, 1), ItemStatus::Lock);
    }
}

void PlayItemPop(Session& session, Ad ad) {
    const auto offer = [] { return Scene::Find<ItemPopMicroGame>(); };
    ASSERT_TRUE(Reach(session, [&] { return offer() && TouchPoint(offer()->_rewardedButton->Object()); }));
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(session.player.Tap(offer()->_rewardedButton.Get()));
    Answer(session, ad);
    if (ad == Ad::Watched) {
        session.player.Wait(2);
        EXPECT_FALSE(offer());
        EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::IDFather), 1);
        EXPECT_EQ(Time::Scale(), 1);
    } else {
        // Has to stop the function on failure, as the next lines dereference the offer.
        ASSERT_TRUE(offer());
        EXPECT_TRUE(offer()->_rewardedButton->IsUsable());
        EXPECT_TRUE(offer()->_noThanksButton->IsUsable());
        EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::IDFather, 1), ItemStatus::Lock);
    }
}

class RewardedButton : public testing::TestWithParam<Case> {};

TEST_P(RewardedButton, LeavesAWayOn) {
    const auto [offer, ad] = GetParam();
    // Set before the session starts and written in each case, so the other three outcomes also
    // clear what an Unavailable case left behind.
    Settings::Current().faults.noFill = ad == Ad::Unavailable;
    Session session(OptionsFor(offer));
    // These two offers live in the chest room, which opens on the third key.
    if (offer == Offer::MegaChest || offer == Offer::MoreKeys) HoldTwoKeys();
    // An ad that fails is loaded and asked for; it is the showing that goes wrong.
    if (ad == Ad::Failed) {
        ASSERT_TRUE(Reach(session, [] { return QuellarSDK::IsRewardedAdReady(); }));
        Settings::Current().faults.failedShow = true;
    }
    switch (offer) {
        case Offer::MoneyBalloon:
            PlayMoneyBalloon(session, ad);
            break;
        case Offer::MegaChest:
            PlayMegaChest(session, ad);
            break;
        case Offer::MoreKeys:
            PlayMoreKeys(session, ad);
            break;
        case Offer::MegaSpin:
            PlayMegaSpin(session, ad);
            break;
        case Offer::ItemPop:
            PlayItemPop(session, ad);
            break;
    }
    // The bots, by touch, find the way on and finish the level.
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

// Every offer with every outcome, 5 times 4, makes 20 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Offer offer :
         {Offer::MoneyBalloon, Offer::MegaChest, Offer::MoreKeys, Offer::MegaSpin, Offer::ItemPop}) {
        for (const Ad ad : {Ad::Watched, Ad::ClosedEarly, Ad::Failed, Ad::Unavailable}) cases.push_back({offer, ad});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, RewardedButton, testing::ValuesIn(AllCases()), Name);

}  // namespace
}  // namespace playtest
