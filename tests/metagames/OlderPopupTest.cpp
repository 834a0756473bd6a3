// The older canvas form of the item offer, which nothing in the game opens, shown by hand and played by touch.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Time.h"
#include "metagames/Fixture.h"
#include "metagames/ItemPops.h"
#include "metagames/RewardedObjectManager.h"

namespace playtest {
namespace {

constexpr auto Kind = MiniGameTypes::IDFather;

// Looks the popup up anew on each call and also finds it while it is inactive, as the checks after
// closing need. It must exist in the scene, since the results are dereferenced unchecked.
RegularRewardedPopup& Popup() {
    return *Scene::FindObject("RegularRewardedPopup")->GetInChildren<RegularRewardedPopup>(true);
}

TEST(OlderItemPopup, AWatchedAdPutsItsItemIntoUseAndLetsTimeRunAgain) {
    Session session({.level = "Ba"});
    ASSERT_TRUE(Reach(session, [&] { return session.InLevel(); }));
    // Item 2 lies beyond the kinds' seeded items, so it reads as in use and the popup would not offer it.
    EXPECT_FALSE(Popup().CheckFrontMicroGameCanBeOpened(Kind));
    EXPECT_FALSE(Popup().CheckEndMicroGameCanBeOpened(Kind));
    // Locking the item is what makes it offerable: the front check turns from false to true with
    // no other change.
    RewardedObjectManager::SetItemData(Kind, RewardedPopupBase::OfferedItem, ItemStatus::Lock);
    EXPECT_TRUE(Popup().CheckFrontMicroGameCanBeOpened(Kind));

    int opened = 0, closed = 0;
    Popup().PopupOpened.Add(&Popup(), [&] { ++opened; });
    Popup().PopupClosed.Add(&Popup(), [&] { ++closed; });
    Popup().ShowPopup(Kind);
    // Showing the popup stops time, and closing it must start time again, or the level could not
    // go on.
    EXPECT_EQ(Time::Scale(), 0);
    session.player.Wait(1);
    ASSERT_TRUE(session.player.Tap(Popup()._rewardedButton.Get()));
    // The close button takes its time to appear, so the wait allows up to 10 seconds before the
    // tap.
    ASSERT_TRUE(session.player.WaitUntil([] { return Showing(Names::AdClose); }, 10));
    ASSERT_TRUE(session.player.TapNamed(Names::AdClose));
    session.player.Wait(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popup().Object().ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(RewardedObjectManager::GetItemData(Kind, RewardedPopupBase::OfferedItem), ItemStatus::Selected);
    // Item 2 taking over moves item 0 from selected back to unlocked, so it stays owned.
    EXPECT_EQ(RewardedObjectManager::GetItemData(Kind, 0), ItemStatus::Unlock);
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(OlderItemPopup, DecliningChangesNothing) {
    Session session({.level = "Ba"});
    ASSERT_TRUE(Reach(session, [&] { return session.InLevel(); }));
    RewardedObjectManager::SetItemData(Kind, RewardedPopupBase::OfferedItem, ItemStatus::Lock);
    Popup().ShowPopup(Kind);
    session.player.Wait(1);
    ASSERT_TRUE(session.player.Tap(Popup()._noThanksButton.Get()));
    session.player.Wait(1);
    EXPECT_FALSE(Popup().Object().ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(RewardedObjectManager::GetItemData(Kind, RewardedPopupBase::OfferedItem), ItemStatus::Lock);
    // Item 0 was in use before the popup and stays so, whereas a watched ad leaves it merely
    // unlocked.
    EXPECT_EQ(RewardedObjectManager::GetItemData(Kind, 0), ItemStatus::Selected);
}

}  // namespace
}  // namespace playtest
