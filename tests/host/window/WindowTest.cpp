#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "host/Window.h"

namespace {

struct Listener : Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

/// Finds the window and writes its first size; keeps the display as window-test.png in the build folder where
/// ImageMagick is at hand, to be looked at; makes the window landscape, then clicks the bar beside the picture and
/// the picture's middle, as a player would.
constexpr const char* Clicker = R"sh(
    id=$(xdotool search --sync --name '^Window test$' | head -n 1) &&
    eval "$(xdotool getwindowgeometry --shell "$id")" && echo "$WIDTH $HEIGHT" &&
    xdotool windowfocus --sync "$id" && sleep 0.5 &&
    { ! command -v import >/dev/null || import -window root window-test.png; } &&
    xdotool windowsize --sync "$id" 800 600 && sleep 0.5 &&
    xdotool mousemove --window "$id" 20 300 click 1 && sleep 0.3 &&
    xdotool mousemove --window "$id" 400 300 click 1)sh";

/// Hears every press that reaches the picture.
struct Backdrop : Component, PointerHandler {
    std::vector<Vec2> presses;
    void OnPointerDown(const PointerEvent& event) override { presses.push_back(event.position); }
};

}  // namespace

TEST(Window, FitsTheDesktopTakesAClickAndQuits) {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "run it through UnderXvfb.sh";
    host::Window window({.title = "Window test"});

    GameObject::Create("Camera").Add<Camera>().BackgroundColor = Color::Hex(0x303040);
    Listener& listener = GameObject::Create("Listener").Add<Listener>();
    GameObject& canvas = Canvas::Create(GameObject::Create("Interface"), "Canvas").Object();
    Backdrop& backdrop = Image::Create(canvas, "Backdrop", Color::Hex(0x404060)).Stretched().Object().Add<Backdrop>();
    int clicks = 0;
    Button::Create(canvas, "Middle", nullptr, Color::Hex(0x20c040)).Sized({400, 400}).OnClick([&] {
        ++clicks;
        Application::Quit();
    });
    // However it goes, the test ends.
    Tween::Delay(20, [] { Application::Quit(); }).IgnoreTimeScale();

    std::string size;
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (FILE* out = popen(Clicker, "r")) {
            char line[64] = {};
            if (fgets(line, sizeof line, out)) size = line;
            pclose(out);
        }
    });
    const auto began = std::chrono::steady_clock::now();
    const int64_t firstFrame = Time::FrameCount();
    window.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const int64_t frames = Time::FrameCount() - firstFrame;
    player.join();

    // After the resize, the bar takes no touch and the middle of the window is the middle of the screen.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(backdrop.presses.empty());
    // 90% of the desktop's height, at the phone's shape.
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(size.c_str(), "%d %d", &width, &height), 2) << size;
    EXPECT_NEAR(height, 1024 * 0.9, 2);
    EXPECT_NEAR(width, height * 9 / 16, 2);
    // Paced to the target rate rather than as fast as it goes.
    EXPECT_LT(double(frames) / seconds, Application::TargetFrameRate() * 1.1) << frames << " frames in " << seconds;
    EXPECT_THAT(listener.heard, testing::IsSupersetOf({"blur", "pause", "quit"}));
    EXPECT_EQ(listener.heard.back(), "quit");
}
