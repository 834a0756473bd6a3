/*
 * Checks the log panel's list, its details pane and the button that switches panels. A log line
 * goes to the console's workers first and reaches the rows in later frames, so LogLines waits for
 * the workers and then runs frames. Rows are reused while scrolling: CurrentLogIndex ties a row to
 * an entry, and the tests compare the row's text with the entry now stored there. The index is a
 * position in the stored list, so the same index means another entry once old ones are dropped.
 */
#include "console/Overlay.h"

namespace {

using testing::ElementsAre;

struct LogView : Overlay {
    static InGameConsoleLogsPanel& Panel() { return *View().LogsPanel; }
    static void LogLines(int from, int to) {
        for (int i = from; i <= to; ++i) {
            Log::Info("line " + std::to_string(i));
            // Waiting after each line keeps the entries stored in the order of their numbers, on
            // which the index checks rely.
            InGameConsole::WaitForWorkers();
        }
        Frames(3);
    }
    static std::vector<int> RowIndices() {
        std::vector<int> indices;
        for (const InGameConsoleLogItem* item : Panel().VisibleLogs()) indices.push_back(item->CurrentLogIndex);
        return indices;
    }
    /// Each row shows the entry that now stands at its index.
    static void ExpectRowsShowTheirEntries() {
        for (const InGameConsoleLogItem* item : Panel().VisibleLogs()) {
            LogEntryPtr entry;
            // The assertion leaves the helper before the entry is read, as it is filled only when
            // the lookup succeeds.
            ASSERT_TRUE(InGameConsole::TryGetLogItem(item->CurrentLogIndex, entry)) << item->CurrentLogIndex;
            EXPECT_EQ(item->Behaviour->LogText->GetText(), entry->condition);
        }
    }
};

TEST_F(LogView, TheSwitchCyclesThePanelsAndTurnsMagentaAtAnException) {
    std::vector<std::string> shown;
    for (int tap = 0; tap < 4; ++tap) {
        TapSwitch();
        std::string active;
        for (const char* name : {"~LogsPanel", "~CommandsPanel"}) {
            // The names are joined, so two panels shown at once would give a text that matches
            // none of the expected ones.
            if (Scene::FindObject(name)) active += name;
        }
        shown.push_back(active);
    }
    EXPECT_THAT(shown, ElementsAre("~LogsPanel", "~CommandsPanel", "", "~LogsPanel"));
    Image& button = *View().SwitchingButton->Object().Get<Image>();
    EXPECT_FLOAT_EQ(button.GetColor().a, 0.05f);
    Log::Exception(std::runtime_error("boom"));
    Frames(3);
    // The nearly transparent button becomes fully opaque as well as magenta.
    EXPECT_EQ(button.GetColor(), (Color{1, 0, 1, 1}));
}

TEST_F(LogView, ShowsOnlyTheRowsNearTheVisiblePartAndReusesThem) {
    LogLines(1, 10);
    // The panel has not been opened yet, but its rows already follow the log.
    EXPECT_THAT(RowIndices(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    LogLines(11, 150);
    TapSwitch();
    const auto before = RowIndices();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), 0);
    EXPECT_LT(before.size(), 50u);
    ScrollView& list = Panel().LogItemsField();
    for (int notch = 0; notch < 10; ++notch) {
        Input::Wheel(list.ScreenCenter(), {0, -1});
        Frames(1);
    }
    // Gives the scrolling time to settle before the rows are read.
    Frames(30);
    const auto after = RowIndices();
    EXPECT_GT(after.front(), 10);
    // The count may differ by one, depending on how rows fall across the edges of the visible
    // part.
    EXPECT_NEAR(double(after.size()), double(before.size()), 1);
    for (size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i], after[i - 1] + 1);
    ExpectRowsShowTheirEntries();
    // Counts the objects rather than the used rows: 150 entries must not leave 150 objects behind.
    EXPECT_LT(Scene::FindObject("~LogItemsScrollRectContent")->Children().size(), 60u);
}

TEST_F(LogView, AfterTheCountIsLoweredShowsExactlyTheEntriesThatRemain) {
    LogLines(1, 200);
    TapSwitch();
    // The full list drops its oldest entry: the rows show what now stands at their indices.
    LogLines(201, 201);
    ExpectRowsShowTheirEntries();
    EXPECT_EQ(Panel().VisibleLogs().front()->Behaviour->LogText->GetText(), "line 2");

    InGameConsoleConfig::SetMaxTrackedLogCount(5);
    LogLines(202, 202);
    EXPECT_THAT(RowIndices(), ElementsAre(0, 1, 2, 3, 4));
    ExpectRowsShowTheirEntries();
    EXPECT_EQ(Panel().VisibleLogs().back()->Behaviour->LogText->GetText(), "line 202");
    // Five rows do not shrink the content below the height of the visible part.
    EXPECT_FLOAT_EQ(Panel().LogItemsField().Content->SizeDelta().y, Panel().LogItemsField().Rectangle().Size().y);
}

TEST_F(LogView, TappingARowShowsItsEntryInTheDetailsPane) {
    Log::Warning("careful");
    InGameConsole::WaitForWorkers();
    Frames(3);
    TapSwitch();
    InGameConsoleLogItem& row = *Panel().VisibleLogs().front();
    // Index 2 holds the colour for warnings, shared by the row and the details pane.
    EXPECT_EQ(row.Behaviour->LogText->GetColor(), InGameConsoleLogsPanel::_colorMapping[2]);
    Tap(row.Behaviour->BackgroundImage->ScreenCenter());
    // The message is set in bold; the smaller part below it is empty for this warning.
    EXPECT_EQ(Panel().DetailsText().GetText(), "<b>careful</b>\n<size=32></size>");
    EXPECT_EQ(Panel().DetailsText().GetColor(), InGameConsoleLogsPanel::_colorMapping[2]);
}

TEST(SwitchButton, IsAnEighthOfTheSmallerSideInTheTopLeftCorner) {
    // Set before the console starts, which is why this test does not use the fixture. An eighth of
    // 1080 is 135.
    Screen::SetResolution(1080, 2340);
    InGameConsole::InGameConsoleInit();
    InGameConsole::GrantAccess();
    for (int i = 0; i < 5; ++i) Frame::Run();
    const RectTransform& button = InGameConsoleViewManager::Instance().SwitchingButton->Rectangle();
    EXPECT_EQ(button.SizeDelta(), Vec2(135, 135));
    EXPECT_EQ(button.AnchorMin(), Anchors::TopLeft);
    EXPECT_EQ(button.Pivot(), Anchors::TopLeft);
    // The fixture's TearDown is not there to wait for the workers, so the test does it itself.
    InGameConsole::WaitForWorkers();
}

}  // namespace
