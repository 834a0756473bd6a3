// Which finger a touch controller follows, fed straight through its object's pointer receiver.
#include <gtest/gtest.h>

#include "core/input/JoystickRatio_InputManager.h"
#include "engine/Frame.h"

namespace {

// Turns each callback into a word and a finger number, such as "drag 1", so that a whole run of
// touches can be compared as one list.
struct Recorder : PlayerInputBase {
    bool multiTouch = false;
    std::vector<std::string> heard;

protected:
    // The flag is copied at activation, so a test has to set multiTouch before the frame that
    // activates the controller.
    void InitOnActivate() override { MultiTouchSupport = multiTouch; }
    void OnObjectSelected(const PointerEvent& data) override { Hear("select", data.pointerId); }
    void OnObjectDragged(const PointerEvent& data) override { Hear("drag", data.pointerId); }
    void OnObjectReleased(const PointerEvent& data) override { Hear("release", data.pointerId); }
    void OnMultitouchOtherFingersDragged(const PointerEvent& data) override { Hear("other", data.pointerId); }
    void OnFingerChanged(const PointerEvent& old, int newFingerID) override {
        heard.push_back("change " + std::to_string(old.pointerId) + " to " + std::to_string(newFingerID));
    }

private:
    // The brackets matter: a character plus a string gives a string, whereas adding the space to
    // the bare pointer first would only move the pointer.
    void Hear(const char* what, int finger) { heard.push_back(what + (' ' + std::to_string(finger))); }
};

/// "d1" presses finger 1, "m1" moves it and "u1" lifts it.
void Feed(InputEventHandler& handler, const std::vector<std::string>& script) {
    for (const std::string& step : script) {
        // The second character is a single digit, so "d1" gives '1' - '0' = 1 and fingers 0 to 9
        // can be named.
        const PointerEvent event{.pointerId = step[1] - '0'};
        if (step[0] == 'd') handler.OnPointerDown(event);
        if (step[0] == 'm') handler.OnDrag(event);
        if (step[0] == 'u') handler.OnPointerUp(event);
    }
}

TEST(TouchInput, TheControllerFollowsTheFirstFingerAndWithMultiTouchHandsOverToTheNext) {
    using Heard = std::vector<std::string>;
    // Without multi-touch a second finger is ignored from press to lift. With it, the second
    // finger's moves are heard as "other" until the leader lifts. Then the lead passes on as
    // "change 0 to 1" in place of a release. With three fingers down the earliest one left takes
    // over, and finger 2 stays an "other". A follower that lifts says nothing and drops out, so
    // lifting finger 0 afterwards is a plain release.
    const struct {
        bool multiTouch;
        std::vector<std::string> script;
        Heard heard;
    } cases[] = {
        {false, {"d0", "d1", "m1", "u1", "m0", "u0"}, {"select 0", "drag 0", "release 0"}},
        {true, {"d0", "d1", "m1", "u0", "m1", "u1"}, {"select 0", "other 1", "change 0 to 1", "drag 1", "release 1"}},
        {true, {"d0", "d1", "d2", "u0", "m1", "m2"}, {"select 0", "change 0 to 1", "drag 1", "other 2"}},
        {true, {"d0", "d1", "u1", "u0"}, {"select 0", "release 0"}},
    };
    for (const auto& entry : cases) {
        // Each case has a pad of its own, so no finger still held down is carried into the next
        // one.
        auto& controller = GameObject::Create("Pad").Add<Recorder>();
        // Must come before the frame, in which InitOnActivate reads it.
        controller.multiTouch = entry.multiTouch;
        Frame::Run();
        Feed(*controller.Object().Get<InputEventHandler>(), entry.script);
        EXPECT_EQ(controller.heard, entry.heard) << testing::PrintToString(entry.script);
    }
}

TEST(TouchInput, ADeactivatedControllerKeepsItsFingerAndHearsNothing) {
    auto& controller = GameObject::Create("Pad").Add<Recorder>();
    Frame::Run();
    auto& handler = *controller.Object().Get<InputEventHandler>();
    Feed(handler, {"d0"});
    controller.DeactivateController();
    EXPECT_FALSE(handler.Enabled());
    controller.ActivateController();
    // The release was missed, so finger 0 is still the one followed.
    Feed(handler, {"d1", "m0", "u0", "d1"});
    // The first "d1" leaves no trace because finger 0 still leads. Finger 0 then drags and
    // releases, and only after that is the second "d1" taken as a new selection.
    EXPECT_EQ(controller.heard, (std::vector<std::string>{"select 0", "drag 0", "release 0", "select 1"}));
}

TEST(TouchInput, TheJoystickIsTowedAlongByAFingerBeyondItsRim) {
    auto& stick = GameObject::Create("Stick").Add<JoystickRatio_InputManager>();
    Frame::Run();
    ASSERT_EQ(stick.DpadRadius(), 216);
    std::vector<Vec3> selected, dragged;
    int released = 0;
    stick.OnSelected.Add(&stick, [&](Vec3 delta) { selected.push_back(delta); });
    stick.OnDragging.Add(&stick, [&](Vec3 ratio) { dragged.push_back(ratio); });
    stick.OnRelease.Add(&stick, [&] { ++released; });
    auto& handler = *stick.Object().Get<InputEventHandler>();

    // The press puts the centre under the finger. The selection event carries the pointer's delta,
    // (3, 4), and not its position.
    handler.OnPointerDown({.position = {500, 500}, .delta = {3, 4}});
    // 716 - 500 = 216 is exactly the radius: the ratio is a full 1 and the centre need not move.
    handler.OnDrag({.position = {716, 500}});
    EXPECT_EQ(stick.DpadCenter(), Vec2(500, 500));
    // The finger is now 316 from the centre, 100 beyond the rim. The centre follows by those 100,
    // to 816 - 216 = 600, and the ratio stays at 1.
    handler.OnDrag({.position = {816, 500}});
    EXPECT_EQ(stick.DpadCenter(), Vec2(600, 500));
    handler.OnPointerUp({.position = {816, 500}});

    EXPECT_EQ(selected, std::vector{Vec3(3, 4, 0)});
    EXPECT_EQ(dragged, (std::vector{Vec3(1, 0, 0), Vec3(1, 0, 0)}));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(stick.currentDeltaRatio, Vec2(0, 0));
    // Letting go zeroes the ratio and leaves the centre where the finger was lifted.
    EXPECT_EQ(stick.DpadCenter(), Vec2(816, 500));
}

}  // namespace
