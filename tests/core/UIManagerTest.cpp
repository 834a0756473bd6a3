// The screen registry, over screens that only count what happens to them.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/OverlayUI.h"
#include "screens/PanelUI.h"
#include "screens/PopupUI.h"

namespace {

// Stands in for a screen of the given family: it counts its openings and keeps the parameters of
// the latest one. The other hooks are empty, so opening and closing have no effects of their own.
template <class Family>
struct Counted : Family {
    int opens = 0;
    Value parameters;

protected:
    void OnBeforeOpen(const Value& given) override {
        ++opens;
        parameters = given;
    }
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

struct Calls {
    int count = 0;
    // The action holds a pointer to this object, which therefore has to outlive every call made
    // through it. All actions made here share one count.
    Action Counter() {
        return Action([this] { ++count; });
    }
};

TEST(ScreenRegistry, AKeyWithoutAScreenFailsUnlessAPanelIsOnlyShownOrHidden) {
    // Initialize is not called and there are no screens below the object, so no key has a screen
    // behind it.
    UIManager& screens = GameObject::Create("Screens").Add<UIManager>();
    Calls calls;
    EXPECT_THROW(screens.ChangePanel(PanelTypes::GamePanel, calls.Counter()), std::out_of_range);
    EXPECT_THROW(screens.ChangeToPopup(PopupTypes::LevelEndPopup, {}, calls.Counter()), std::out_of_range);
    EXPECT_THROW(screens.OpenOverlay(OverlayTypes::FeedBackOverlay, calls.Counter()), std::out_of_range);
    EXPECT_THROW(screens.CloseOverlay(OverlayTypes::FeedBackOverlay, calls.Counter()), std::out_of_range);
    EXPECT_THROW(screens.ShowTransition(TransitionParticleTypes::AlphaTransition), std::out_of_range);
    EXPECT_THROW(screens.GetPanelUI<PanelUI>(PanelTypes::GamePanel), std::out_of_range);
    EXPECT_THROW(screens.GetOverlayUI<OverlayUI>(OverlayTypes::FeedBackOverlay), std::out_of_range);
    // A call that throws must not also report completion.
    EXPECT_EQ(calls.count, 0);

    // These three have nothing to act on, yet each runs its callback, so code waiting for a panel
    // or popup to finish is not left hanging.
    screens.OpenPanel(PanelTypes::GamePanel, calls.Counter());
    screens.ClosePanel(PanelTypes::GamePanel, calls.Counter());
    screens.CloseCurrentPopup(calls.Counter());
    EXPECT_EQ(calls.count, 3);
}

TEST(ScreenRegistry, ItsRecordsRatherThanTheScreensSayWhatIsOpen) {
    GameObject& root = GameObject::Create("Screens");
    auto& panel = root.Child("Panel").Add<Counted<PanelUI>>();
    auto& popup = root.Child("Popup").Add<Counted<PopupUI>>();
    auto& overlay = root.Child("Overlay").Add<Counted<OverlayUI>>();
    // The overlay is given its key here. The panel and the popup keep the keys they are made with,
    // which the checks below show to be GamePanel and LevelEndPopup.
    overlay._type = OverlayTypes::FeedBackOverlay;
    auto& floating = root.Child("Floating").Add<Floating3DItemOverlayUIsHandler>();
    // The handler gets its camera and parent before Initialize runs.
    floating._camera = root.Child("Camera").Add<Camera>();
    floating._overlaysParent = root.Child("Items");
    UIManager& screens = root.Add<UIManager>();
    screens._floating3DItemOverlayUIsHandler = floating;
    screens.Initialize();
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    // Initialize itself opens the game panel, so one opening is counted before the test asks for
    // any.
    EXPECT_EQ(panel.opens, 1);

    Calls calls;
    screens.OpenOverlay(OverlayTypes::FeedBackOverlay, calls.Counter());
    // The overlay is already on the list, so it is not opened a second time, but the callback
    // still runs: one opening, two calls.
    screens.OpenOverlay(OverlayTypes::FeedBackOverlay, calls.Counter());
    EXPECT_EQ(overlay.opens, 1);
    EXPECT_EQ(calls.count, 2);
    // An overlay that closes itself stays on the list, and cannot be opened again until it is taken off.
    overlay.Close();
    EXPECT_TRUE(screens.IsOverlayOpen(OverlayTypes::FeedBackOverlay));
    screens.OpenOverlay(OverlayTypes::FeedBackOverlay);
    EXPECT_EQ(overlay.opens, 1);
    screens.CloseOverlay(OverlayTypes::FeedBackOverlay, calls.Counter());
    // The first close takes the overlay off the list although it had closed itself. The second
    // finds nothing to do, and both call back, which brings the count from 2 to 4.
    screens.CloseOverlay(OverlayTypes::FeedBackOverlay, calls.Counter());
    EXPECT_FALSE(screens.IsOverlayOpen(OverlayTypes::FeedBackOverlay));
    EXPECT_EQ(calls.count, 4);
    screens.OpenOverlay(OverlayTypes::FeedBackOverlay);
    // Off the list, it can be opened once more.
    EXPECT_EQ(overlay.opens, 2);

    // Asking for the active popup again opens it again, with the new parameters.
    screens.ChangeToPopup(PopupTypes::LevelEndPopup, ValueList{true, false});
    screens.ChangeToPopup(PopupTypes::LevelEndPopup, ValueList{false, false});
    EXPECT_EQ(popup.opens, 2);
    EXPECT_EQ(popup.parameters, Value(ValueList{false, false}));
    // A popup closed past the registry is still its active one.
    popup.Close();
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelEndPopup);
    // The popup is already closed, so what this call changes is the record of the active one.
    screens.CloseCurrentPopup();
    EXPECT_FALSE(UIManager::ActivePopupType());
    EXPECT_FALSE(popup.IsOpen());
}

TEST(ScreenRegistry, TwoScreensOfAFamilyWithOneKeyStopItBeforeAnyIsInitialised) {
    GameObject& root = GameObject::Create("Screens");
    auto& panel = root.Child("Panel").Add<Counted<PanelUI>>();
    // Two separate objects claim the same overlay key, which a registry with one screen for each
    // key cannot hold.
    root.Child("Overlay").Add<Counted<OverlayUI>>()._type = OverlayTypes::TutorialHandOverlayUI;
    root.Child("Again").Add<Counted<OverlayUI>>()._type = OverlayTypes::TutorialHandOverlayUI;
    UIManager& screens = root.Add<UIManager>();
    try {
        screens.Initialize();
        // Reached only if Initialize returns normally. The try block is used because the text of
        // the error is checked as well as its being thrown.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: TutorialHandOverlayUI");
    }
    // The panel's own key is not in dispute, yet it must be left untouched: the clash is found
    // before the first screen is initialised, so no half-started set of screens remains.
    EXPECT_FALSE(panel.IsInitialized());
    EXPECT_FALSE(UIManager::ActivePanelType());
}

}  // namespace
