#include "console/Overlay.h"
#include "host/Window.h"

namespace {

struct ConsolePicture : Overlay {};

/// The command panel with the analytics log level's drop-down open, drawn without a display. The picture is kept in
/// the build folder as console-dropdown.png. The list is drawn above the panel, inside the screen, and each option is
/// narrower than its item, also once a short option has made the drop-down itself narrow.
TEST_F(ConsolePicture, AnOpenDropDownIsDrawnAboveThePanelWithEveryOptionWhole) {
    host::Window window({.offscreen = true});
    OpenCommands();
    Dropdown& dropdown = *In<Dropdown>(Block("Firebase Log Level")).front();
    GameObject& content = *dropdown.Object().Find("~commandPanelDropdownContent");
    const auto expectWhole = [&](const TexturePtr& picture) {
        const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
        for (const GameObject* item : content.Children()) {
            if (!item->ActiveSelf()) continue;
            const Text& text = *item->GetInChildren<Text>();
            const Rect area = RectTransform::Of(const_cast<GameObject&>(*item)).ScreenRect();
            EXPECT_LE(Layout::Measure(text.Object(), 0).preferred, text.Rectangle().Size().x) << text.GetText();
            EXPECT_LE(Layout::Measure(text.Object(), 1).preferred, text.Rectangle().Size().y) << text.GetText();
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max())) << text.GetText();
            // Beside the text, the item's own background shows: white, or grey for the chosen option.
            const Color32 seen = picture->Pixel(int(area.x / 2) + 2, int((area.y + area.height / 2) / 2));
            const int expected = item->Get<Toggle>()->IsOn() ? 128 : 255;
            EXPECT_NEAR(seen.r, expected, 8) << text.GetText();
            EXPECT_NEAR(seen.b, expected, 8) << text.GetText();
        }
    };

    Press(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    Frames(2);
    window.Screenshot("console-dropdown.png");
    expectWhole(window.Capture());

    Tap(content.Children()[3]->GetInChildren<Text>()->ScreenCenter());
    ASSERT_EQ(dropdown.Caption->GetText(), "Info");
    Frames(2);
    Press(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    Frames(2);
    window.Screenshot("console-dropdown-short-caption.png");
    expectWhole(window.Capture());
}

}  // namespace
