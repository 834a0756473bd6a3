/*
 * Calls the SDK's debug commands directly and checks what each leaves behind: popup texts, drawn
 * corner texts, screen size, clipboard calls, saved user data or a thrown exception. Commands that
 * draw something are followed by Frames, because the tests read the scene and the drawn texts only
 * after the engine has run. Popup tests look up "~InGamePopup" by name, so the popup must be open
 * before PopupTexts or PopupButton is called.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarRuntime.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/userdata/UserData.h"

namespace {

using namespace com::quellar::sdk::Internal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run();
}
// No frame runs between press and release; the two frames afterwards let the interface react
// before the caller reads it.
void Tap(Vec2 position) {
    Input::Press(0, position);
    Input::Release(0, position);
    Frames(2);
}

// The popup is dereferenced without a check, so it must be open. The texts come in child order,
// which the tests compare as title, body, then button labels.
std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (Text* text : Scene::FindObject("~InGamePopup")->GetAllInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
}
// Matches the first text inside each button exactly and throws when none fits, so a missing button
// ends the test. The tests look the button up again for every tap, since the set of buttons
// changes from page to page.
Button& PopupButton(std::string_view label) {
    for (Button* button : Scene::FindObject("~InGamePopup")->GetAllInChildren<Button>()) {
        if (button->Object().GetInChildren<Text>()->GetText() == label) return *button;
    }
    throw std::runtime_error("No button " + std::string(label));
}

TEST(DebugCommands, ConfigurationPagesHoldFourKeysEachAndHideTheSecrets) {
    using enum SDKConfig::SDKConfigKeys;
    SDKConfig::SetConfig(STR_GAMEANALYTICS_SECRET_KEY_ANDROID, std::string("ga-android-secret-1234"));
    SDKConfig::SetConfig(STR_GAMEANALYTICS_SECRET_KEY_IOS, std::string("ga-ios-secret-5678"));
    SDKConfig::SetConfig(STR_FACEBOOK_CLIENT_TOKEN, std::string("client-token-9abc"));
    SDKConfig::SetConfig(STR_FACEBOOK_APP_ID, std::string("4242"));
    // The last four characters stay readable: this value has 22 characters, giving 18 stars and
    // four shown. The app id below is not masked at all.
    EXPECT_EQ(Debugging::ConfigText(int(STR_GAMEANALYTICS_SECRET_KEY_ANDROID)), "******************1234");
    EXPECT_EQ(Debugging::ConfigText(int(STR_FACEBOOK_CLIENT_TOKEN)), "*************9abc");
    EXPECT_EQ(Debugging::ConfigText(int(STR_FACEBOOK_APP_ID)), "4242");
    // A star stands for each hidden character, and those shown are whole.
    SDKConfig::SetConfig(STR_GAMEANALYTICS_SECRET_KEY_IOS, std::string("clé-secrète-ünï"));
    // Characters are counted, not bytes: 15 characters give 11 stars and "-ünï". In UTF-8 the last
    // four bytes would begin in the middle of the "ü".
    EXPECT_EQ(Debugging::ConfigText(int(STR_GAMEANALYTICS_SECRET_KEY_IOS)), "***********-ünï");

    const auto pages = Debugging::ConfigPages();
    ASSERT_EQ(pages.size(), 11u);
    // Ten pages of four keys cover 0 to 39, which leaves keys 40 and 41 for the eleventh page.
    EXPECT_EQ(pages.back(), "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS :\n" + Debugging::ConfigText(40) +
                                "\nSTR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS :\n" + Debugging::ConfigText(41) +
                                "\n");
    for (const std::string& page : pages) {
        // The match is case-sensitive, so key names containing "SECRET" are allowed while the
        // hidden part of a value is not.
        EXPECT_THAT(page, Not(HasSubstr("secret")));
        EXPECT_THAT(page, Not(HasSubstr("client-token")));
    }

    Debugging::ShowConfigValues();
    Frames(2);
    EXPECT_THAT(PopupTexts(), ElementsAre("SDK Configuration[1/11]", pages[0], "Next", "Close"));
    Tap(PopupButton("Next").ScreenCenter());
    EXPECT_THAT(PopupTexts(), ElementsAre("SDK Configuration[2/11]", pages[1], "Next", "Prev", "Close"));
    // Nine taps, for page 2 to 10, lead from the second page to the eleventh, where "Next" is
    // gone.
    for (int page = 2; page < 11; ++page) Tap(PopupButton("Next").ScreenCenter());
    EXPECT_THAT(PopupTexts(), ElementsAre("SDK Configuration[11/11]", pages[10], "Prev", "Close"));
    Tap(PopupButton("Close").ScreenCenter());
    EXPECT_EQ(Scene::FindObject("~InGamePopup"), nullptr);
}

TEST(DebugCommands, ResolutionStepsByAQuarter) {
    Screen::SetResolution(1080, 2340);
    Debugging::IncrResolution();
    EXPECT_EQ(Screen::Size(), Vec2(1350, 2925));
    // The size is put back so that the step down also starts from 1080 x 2340: three quarters of
    // it is 810 x 1755, as five quarters was 1350 x 2925.
    Screen::SetResolution(1080, 2340);
    Debugging::DecrResolution();
    EXPECT_EQ(Screen::Size(), Vec2(810, 1755));
    // Only the first ten characters, the size itself, are compared; whatever follows them is left
    // open.
    EXPECT_EQ(Debugging::Resolution().substr(0, 10), "810 x 1755");
}

TEST(DebugCommands, CornerDisplaysComeAndGoAndTheRateSurvivesAStoppedClock) {
    QuellarRuntime::Initialize();
    // Both commands are toggles: the first call shows the display and the second, further down,
    // removes its drawer object.
    Debugging::TimeScale();
    Debugging::ToggleFPSCounter();
    Frames(12);
    EXPECT_NEAR(Debugging::FPSAverage(), 60, 0.5);
    // The order in which the two corner displays are drawn does not matter here.
    EXPECT_THAT(Gui::ShownTexts(), testing::UnorderedElementsAre("60.0", "1.0"));
    Debugging::TimeScale();
    Debugging::ToggleFPSCounter();
    Frames(2);
    EXPECT_TRUE(Gui::ShownTexts().empty());
    EXPECT_EQ(Scene::FindObject("~OnGUIDrawer#FPS Counter"), nullptr);
    EXPECT_EQ(Scene::FindObject("~OnGUIDrawer#TimeScaleDrawer"), nullptr);

    // Shown again, it starts from nothing; with the clock stopped it measures real frame time.
    Time::SetScale(0);
    Debugging::ToggleFPSCounter();
    Frames(1);
    EXPECT_THAT(Gui::ShownTexts(), ElementsAre("0.0"));
    // One frame is too short for a first average, so "0.0" was shown; twelve more are enough to
    // reach about 60.
    Frames(12);
    EXPECT_NEAR(Debugging::FPSAverage(), 60, 0.5);
}

TEST(DebugCommands, SmallerCommandsDoWhatTheySay) {
    std::vector<std::string> copied;
    Application::CopyToClipboard.Add([&](const std::string& text) { copied.push_back(text); });
    // With no user id the command returns an empty text and still passes it to the clipboard once.
    EXPECT_EQ(Debugging::CopyUserId(), "");
    EXPECT_THAT(copied, ElementsAre(""));
    EXPECT_THROW(
        {
            try {
                Debugging::FakeCrash();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "[IGNORE] CRASHLYTICS FAKE EXCEPTION");
                // Rethrown because EXPECT_THROW has to see the exception itself; the inner catch
                // exists only to compare the message.
                throw;
            }
        },
        std::runtime_error);
    // The build writes the revisions it was made from.
    const auto& revisions = ProjectGitStatus::GitRevisions();
    // Stops the test here if the list has another size, since the first element is read next.
    ASSERT_EQ(revisions.size(), 1u);
    EXPECT_EQ(revisions[0].first, "pellucine");
    EXPECT_EQ(Debugging::GitHeadsText(), "pellucine:\n" + revisions[0].second + ":");
}

TEST(DebugCommands, ARestartNoticeIsShownOnceAndTheRequestKept) {
    const std::string folder = testing::TempDir();
    // The data folder is set before UserData::Init, and the request is saved and loaded after
    // both.
    Application::SetDataPath(folder);
    UserData::Init();
    Debugging::ShowMediationDebugger();
    Debugging::ShowMediationDebugger();
    Frames(1);
    // Two calls were made, yet exactly one notice may be drawn.
    EXPECT_THAT(Gui::ShownTexts(), ElementsAre("Please Re-Open The App"));
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(UserData::Load("USER_MED_TEST_SUITE_STATUS", false));
}

}  // namespace
