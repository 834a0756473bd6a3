/*
 * Opens the analytics event window, sends events over the SDK bus and checks the texts the window
 * draws. Send, Press and Filter each run frames after their input, because the results are read
 * from what was last drawn. Events are collected only while the window is open, hidden or not, and
 * closing it discards them. The tests therefore depend on the order of opening, sending and
 * closing.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gui.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/debugging/Debugging.h"

namespace {

using namespace com::quellar::sdk::Internal;
using testing::ElementsAre;

struct EventsWindow : testing::Test {
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Run();
    }
    static void Send(std::string name) {
        auto parameters = std::make_shared<Dictionary>(Dictionary{{"session_num", 3}, {"sequence_id", 7}});
        // Every event carries the same two parameters, so the tests can look for "sequence_id :"
        // and "7" whatever the name. The bus event's name has to be spelled exactly like this.
        QuellarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                 AnalyticRecord{std::move(name), parameters});
        Frames(1);
    }
    /// The event titles the window shows, top to bottom, without their time stamps.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const std::string& text : Gui::ShownTexts()) {
            // A title looks like "GD_LevelStart [01:02:05]" and is cut before " [". Texts without
            // both marks, such as parameters and buttons, are skipped.
            if (text.ends_with("]") && text.find(" [") != std::string::npos)
                titles.push_back(text.substr(0, text.find(" [")));
        }
        return titles;
    }
    static void Press(std::string_view label) {
        const auto rect = Gui::Find(label);
        // A failed assertion leaves only this helper: no touch is sent, and the calling test goes
        // on with the failure recorded.
        ASSERT_TRUE(rect) << label;
        Input::Press(0, rect->Center());
        Input::Release(0, rect->Center());
        Frames(2);
    }
    /// Types into the filter field, which stands right below its title.
    static void Filter(std::string_view text) {
        const auto title = Gui::Find("Filter");
        ASSERT_TRUE(title);
        // Screen y grows upwards, so subtracting 30 goes below the title's lower edge, and adding
        // 60 moves right from its left edge.
        const Vec2 field{title->x + 60, title->y - 30};
        Input::Press(0, field);
        Input::Release(0, field);
        Frames(2);
        // Clears a filter of up to twenty characters; presses on an empty field change nothing.
        // With an empty text to type, the filter simply stays cleared.
        for (int i = 0; i < 20; ++i) Input::PressKey(EditKey::Backspace), Frames(1);
        Input::TypeText(text);
        Frames(2);
    }
};

TEST_F(EventsWindow, ListsNewEventsFirstWithTheirParametersAndTimes) {
    Send("GD_Before");
    Debugging::ShowAnalyticEvents();
    // A second call while the window is open must not add another; the drawer count at the end of
    // the test checks this.
    Debugging::ShowAnalyticEvents();
    // A single frame lasting 3725 seconds, which is 1 hour, 2 minutes and 5 seconds, gives the
    // stamp 01:02:05.
    Frame::Run(3725);
    Send("GD_LevelStart");
    Send("GD_LevelComplete");
    // "GD_Before" is missing because it was sent before the window opened.
    EXPECT_THAT(Titles(), ElementsAre("GD_LevelComplete", "GD_LevelStart"));
    const auto shown = Gui::ShownTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "GD_LevelStart [01:02:05]"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "sequence_id :"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "7"), shown.end());
    EXPECT_EQ(Scene::FindAll<OnGUIDrawerBehaviour>().size(), 1u);
}

TEST_F(EventsWindow, FiltersByNameAsTyped) {
    Debugging::ShowAnalyticEvents();
    Send("GD_LevelStart");
    Send("Ad_Shown");
    Send("GD_LevelComplete");
    Filter("GD_Level");
    EXPECT_THAT(Titles(), ElementsAre("GD_LevelComplete", "GD_LevelStart"));
    // Only an exact name joins the filtered list while it is set.
    Send("GD_LevelStart");
    EXPECT_THAT(Titles(), ElementsAre("GD_LevelComplete", "GD_LevelStart"));
    Filter("GD_LevelS");
    // Changing the filter searches all collected events again, so the event kept out a moment ago
    // now appears beside the first one.
    EXPECT_THAT(Titles(), ElementsAre("GD_LevelStart", "GD_LevelStart"));
    Filter("");
    EXPECT_THAT(Titles(), ElementsAre("GD_LevelStart", "GD_LevelComplete", "Ad_Shown", "GD_LevelStart"));
}

TEST_F(EventsWindow, HidesToLetTouchesThroughAndClosesForGood) {
    Debugging::ShowAnalyticEvents();
    Frames(1);
    const Vec2 middle{540, 960};
    // While the window is shown, a touch in the middle of the screen belongs to the interface and
    // not to the game.
    EXPECT_TRUE(Input::Probe(middle).isInterface);
    Press("Hide");
    // The blocker object catches those touches, so hiding has to remove it and showing has to
    // bring it back.
    EXPECT_EQ(Scene::FindObject("~BlockerCanvas"), nullptr);
    Send("GD_WhileHidden");
    Press("Show");
    Frames(1);
    EXPECT_NE(Scene::FindObject("~BlockerCanvas"), nullptr);
    // The event sent while the window was hidden was still collected.
    EXPECT_THAT(Titles(), ElementsAre("GD_WhileHidden"));
    Press("Close");
    Frames(1);
    EXPECT_FALSE(Debugging::IsAnalyticsOpen());
    EXPECT_TRUE(Gui::ShownTexts().empty());
    Send("GD_AfterClosing");
    Debugging::ShowAnalyticEvents();
    Frames(1);
    // Neither the earlier events nor the one sent after closing appear in the reopened window.
    EXPECT_TRUE(Titles().empty());
}

TEST_F(EventsWindow, HeldTextButtonsResizeTheListsTexts) {
    Debugging::ShowAnalyticEvents();
    Send("GD_LevelStart");
    // Looked up anew on each call, since the text's rectangle changes with its size. The parameter
    // must be on screen, or there is nothing to measure.
    const auto height = [] { return Gui::Find("session_num :")->height; };
    const float before = height();
    // Keeps the pointer down for several frames, unlike Press, because the size goes on changing
    // while the button is held.
    const auto hold = [](std::string_view label, int frames) {
        const Vec2 button = Gui::Find(label)->Center();
        Input::Press(0, button);
        Frames(frames);
        Input::Release(0, button);
        Frames(2);
    };
    hold("T\u2193", 10);
    EXPECT_LT(height(), before - 5);
    // Held twice as long as the other button, so it first undoes the shrinking and then passes the
    // starting height.
    hold("T\u2191", 20);
    EXPECT_GT(height(), before + 5);
    for (const char* label : {"\u2600", "T"}) EXPECT_TRUE(Gui::Find(label)) << label;
}

}  // namespace
