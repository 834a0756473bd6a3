/*
 * Drives a session with random input: before each frame the fingers, the app's place in front or
 * behind and the service faults get a chance to change. The choices come from one seeded
 * generator, so adding or reordering a draw changes the rest of a run.
 */
#include "playtest/Monkey.h"

#include <random>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "services/Settings.h"

namespace playtest {
namespace {

using Services::Faults;

class Monkey {
public:
    explicit Monkey(uint64_t seed) : _dice(seed) {}

    void Act() {
        for (int finger = 0; finger < int(_fingers.size()); ++finger) MoveFinger(finger);
        // At 60 frames a second this averages 25 seconds in front and a third of a second behind.
        if (OneIn(Application::IsPaused() ? 20 : 1500)) SetInBackground(!Application::IsPaused());
        for (bool Faults::*fault :
             {&Faults::offline, &Faults::noFill, &Faults::failedShow, &Faults::failedReview, &Faults::rejectedEvents}) {
            bool& failing = Settings::Current().faults.*fault;
            if (OneIn(failing ? 400 : 2500)) failing = !failing;
        }
    }

    static void SetInBackground(bool inBackground) {
        Input::ReleaseAll();
        Frame::SetFocused(!inBackground);
        Frame::SetPaused(inBackground);
    }

private:
    int Below(size_t bound) { return int(_dice() % bound); }
    bool OneIn(size_t odds) { return Below(odds) == 0; }

    /// Half the time on a button, or most of the game would never be reached.
    Vec2 PickSpot() {
        if (const auto buttons = Scene::FindAll<Selectable>(); !buttons.empty() && OneIn(2)) {
            // A button that cannot be touched now falls through to a random spot.
            if (const auto point = TouchPoint(buttons[Below(buttons.size())]->Object())) return *point;
        }
        return {Below(Screen::Width()), Below(Screen::Height())};
    }

    void MoveFinger(int id) {
        std::optional<Vec2>& finger = _fingers[id];
        if (!finger) {
            // The shift comes after the product: the odds are 1 in 12, 48 and 192 for fingers 0, 1
            // and 2.
            if (OneIn(12 << 2 * id)) Input::Press(id, finger.emplace(PickSpot()));
        } else if (OneIn(6)) {
            Input::Release(id, *std::exchange(finger, std::nullopt));
        } else if (OneIn(3)) {
            // Each axis moves by -60 to 60 pixels without a clamp, so a drag can run off the
            // screen.
            Input::Move(id, *finger += Vec2{Below(121) - 60, Below(121) - 60});
        }
    }

    /// Its own dice, so that it does not change what the game draws.
    std::mt19937_64 _dice;
    std::array<std::optional<Vec2>, 3> _fingers;
};

}  // namespace

void RunMonkey(Session& session, int frames, uint64_t seed) {
    const Faults faults = Settings::Current().faults;
    for (Monkey monkey(seed); frames > 0; --frames) {
        monkey.Act();
        session.Step();
    }
    Monkey::SetInBackground(false);
    Settings::Current().faults = faults;
}

}  // namespace playtest
