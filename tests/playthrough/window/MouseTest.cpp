// A player with a mouse wins the first level in the real window. The hand decides where to click as the bots do, by
// looking at the scene, and clicks through the X server, so the click takes the player's whole way in.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/Game.h"
#include "base/Files.h"
#include "base/Json.h"
#include "core/levels/LevelManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "host/Window.h"
#include "minigames/idfather/StampManager.h"
#include "playtest/Bot.h"
#include "services/local/LocalServices.h"

namespace {

using MiniGames::IDFather_Minigame::IDFather_Scripts::StampManager;
namespace Names = Services::Local::Names;

/// Clicks a point given in thousandths of the window's width and height, from its top left.
constexpr const char* Click = R"sh(
    id=$(xdotool search --sync --name '^Pellucine$' | head -n 1) &&
    eval "$(xdotool getwindowgeometry --shell "$id")" &&
    xdotool mousemove --window "$id" $((WIDTH * %d / 1000)) $((HEIGHT * %d / 1000)) click 1 >/dev/null)sh";

/// Looks at the scene a few times a second and clicks what a player would: the consent, the end of an ad, and the
/// paternity show's verdicts. One click at a time, each on a thread of its own so that the frames go on.
class MouseHand : public Component {
public:
    int clicks = 0;

    /// Waits for the last click to be over.
    void Join() {
        if (_hand.joinable()) _hand.join();
    }

protected:
    void OnUpdate() override {
        if (_clicking || Time::Real() < _nextLook) return;
        _nextLook = Time::Real() + 0.5;
        if (const auto point = Target()) Press(*point);
    }
    void OnDestroy() override { Join(); }

private:
    std::optional<Vec2> Target() const {
        for (const char* name : {Names::AlertFirst, Names::AdClose}) {
            if (GameObject* object = Scene::FindObject(name)) return playtest::TouchPoint(*object);
        }
        const auto desk = Scene::Find<StampManager>();
        if (!desk || !desk->CurrentCandidate()) return std::nullopt;
        const auto& buttons = desk->_decisionButtons;
        const Ref<Button> verdict = desk->CurrentCandidate()->IsRealFather ? buttons.RealButton : buttons.FakeButton;
        if (!verdict->IsUsable()) return std::nullopt;
        return playtest::TouchPoint(verdict->Object());
    }

    void Press(Vec2 point) {
        Join();
        _clicking = true;
        ++clicks;
        const int x = int(point.x / Screen::Width() * 1000), y = int((1 - point.y / Screen::Height()) * 1000);
        _hand = std::thread([this, x, y] {
            char command[512];
            std::snprintf(command, sizeof command, Click, x, y);
            std::system(command);
            // The game needs a moment to show what the click did.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            _clicking = false;
        });
    }

    std::thread _hand;
    std::atomic<bool> _clicking = false;
    double _nextLook = 0;
};

TEST(Mouse, WinsTheFirstLevelInTheRealWindow) {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "run it through UnderXvfb.sh";
    const std::string data = testing::TempDir() + "/mouse-data";
    std::filesystem::remove_all(data);

    std::optional<bool> won;
    {
        Game game({.dataDir = data, .seed = 1});
        host::Window window;
        game.Start();
        MouseHand& hand = GameObject::Create("MouseHand").Add<MouseHand>();
        Tracked watcher;
        LevelManager::LevelSessionCompleted.Add(&watcher, [&](const Value& result) {
            won = result.If<ValueList>()->at(0) == Value(true);
            Tween::Delay(2, [] { Application::Quit(); }).IgnoreTimeScale();
        });
        // However it goes, the test ends.
        Tween::Delay(150, [] { Application::Quit(); }).IgnoreTimeScale();
        window.Run();
        EXPECT_GE(hand.clicks, 4);
        hand.Join();
    }

    ASSERT_TRUE(won.has_value()) << "the level did not end";
    EXPECT_TRUE(*won);
    const DictionaryPtr stored = Json::ParseObject(Files::Read(data + "/preferences.json").value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Find("__FISHLEVELSAVEKEY__")->To<int>(), 1);
    EXPECT_EQ(stored->Find("__SCORESAVEKEY__")->To<int>(), 100);
}

}  // namespace
