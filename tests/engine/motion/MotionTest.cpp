/*
 * Checks the timing and lifetime of routines, tweens and animator states by stepping frames of a
 * sixtieth of a second. Routines and tweens are started on a component or object, then that owner
 * is switched off or destroyed to see which work ends with it. The animator tests use cues and
 * triggers to show what happens on very long frames and while the animator is disabled. Counters
 * and lists filled by callbacks are the evidence, so they are read after the frames have run.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

using testing::ElementsAre;

namespace {

// Has no behaviour of its own; it gives routines and delayed calls a component whose life they can
// end with.
struct Host : Component {};

Host& NewHost(const char* name = "Host") {
    return GameObject::Create(name).Add<Host>();
}

}  // namespace

TEST(Routine, RunsToItsFirstWaitAndEveryWaitLastsAFrame) {
    Host& host = NewHost();
    std::vector<std::string> steps;
    // The list comes in as a parameter because a coroutine copies its parameters into its own
    // frame, while captures would stay behind in the lambda object.
    const auto record = [](std::vector<std::string>* steps) -> Routine {
        steps->push_back("begun");
        co_await Until([] { return true; });
        steps->push_back("until " + std::to_string(Time::FrameCount()));
        co_await Seconds(0);
        steps->push_back("seconds " + std::to_string(Time::FrameCount()));
        co_await Seconds(0.5f);
        steps->push_back("half " + std::to_string(Time::FrameCount()));
    };
    const int64_t first = Time::FrameCount();
    const RoutineHandle handle = host.StartRoutine(record(&steps));
    // Starting runs the body at once up to its first wait, before a frame has passed.
    EXPECT_THAT(steps, ElementsAre("begun"));
    Frame::RunFor(1);
    // A condition that is already true and a wait of zero seconds still cost a frame each. Half a
    // second is 30 frames, so the last step comes at 1 + 1 + 30 = 32.
    EXPECT_THAT(steps, ElementsAre("begun", "until " + std::to_string(first + 1),
                                   "seconds " + std::to_string(first + 2), "half " + std::to_string(first + 32)));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, EndsWithItsHostsActivityOrLifeAndCanStopItself) {
    Host& host = NewHost();
    int ticks = 0;
    const auto tick = [](int* ticks) -> Routine {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    };
    RoutineHandle handle = host.StartRoutine(tick(&ticks));
    Frame::Run();
    EXPECT_EQ(ticks, 2);
    // Both switches happen between two frames, yet the routine is gone: being active again does
    // not resume it.
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    Frame::RunFor(0.1);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());

    handle = host.StartRoutine(tick(&ticks));
    host.DestroyComponent();
    Frame::RunFor(0.1);
    EXPECT_EQ(ticks, 4);  // Once at the start, once in the frame that destroyed it.
    EXPECT_FALSE(handle.IsRunning());

    Host& other = NewHost();
    RoutineHandle self;
    const auto stopper = [](RoutineHandle* self, int* ticks) -> Routine {
        // This wait lets StartRoutine return and fill the handle first; before that, Stop would
        // act on an empty one.
        co_await NextFrame();
        self->Stop();
        ++*ticks;  // Runs on to its next wait.
        co_await NextFrame();
        ++*ticks;
    };
    self = other.StartRoutine(stopper(&self, &ticks));
    Frame::RunFor(0.1);
    // One more than the 4 before: the step after Stop counts, the one behind the next wait does
    // not.
    EXPECT_EQ(ticks, 5);
}

TEST(Tween, LinearLandsExactlyReadsItsStartLateAndEndsSilentlyWithItsObject) {
    GameObject& box = GameObject::Create("Box");
    bool completed = false;
    Tween::Move(box, {1, 0, 0}, 0.3f).SetDelay(0.5f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(Tween::IsTweening(box));
    Frame::RunFor(0.25);
    // The start is read when the delay ends, so this jump is where it begins.
    box.SetPosition({-1, 0, 0});
    // 0.65 seconds in all, less the delay of 0.5, is half of the 0.3 second move: midway from -1
    // to 1 is 0.
    Frame::RunFor(0.25 + 0.15);
    EXPECT_NEAR(box.Position().x, 0, 1e-4f);
    // It keeps going while its object is switched off.
    box.SetActive(false);
    Frame::RunFor(0.2);
    EXPECT_EQ(box.Position().x, 1.f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Tween::IsTweening(box));

    completed = false;
    const Tween endless = Tween::Scale(box, Vec3(2), 1).OnComplete([&] { completed = true; });
    Tween::Delay(box, 0.1f, [&] { completed = true; });
    // One frame is shorter than both durations, so neither callback is due when the object goes.
    Frame::Run();
    box.Destroy();
    Frame::RunFor(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, DelayedCallsOfAComponentEndWithItAndCallbacksMayStartAndCancelTweens) {
    Host& host = NewHost();
    int calls = 0;
    Tween::Delay(host, 0.2f, [&] { ++calls; });
    // The object itself stays; losing the component is enough to drop the call.
    host.DestroyComponent();
    Frame::RunFor(0.5);
    EXPECT_EQ(calls, 0);

    GameObject& box = GameObject::Create("Box");
    Tween first = Tween::MoveLocal(box, Axis::X, 1, 0.1f);
    first.OnComplete([&] {
        ++calls;
        // Cancelling has to come before the new tween is started, or that one would be cancelled
        // too.
        Tween::CancelOn(box);
        Tween::MoveLocal(box, Axis::Y, 1, 0.1f).OnComplete([&] { ++calls; });
    });
    Frame::RunFor(0.5);
    EXPECT_EQ(calls, 2);
    // The finished move keeps its x although its tween was cancelled from inside its own callback.
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 1, 0));
}

TEST(Tween, PingPongGoesThereAndBackAndShakeEndsWhereItBegan) {
    GameObject& box = GameObject::Create("Box");
    std::vector<float> seen;
    // 30 frames out and 30 back give 60 calls. The first call comes after a frame, so index 14 is
    // frame 15, a quarter of a second in, and the six spare frames add none.
    Tween::Value(box, 0, 1, 0.5f, [&](float value) { seen.push_back(value); }).PingPong(1);
    Frame::RunFor(1.1);
    ASSERT_EQ(seen.size(), 60u);
    EXPECT_NEAR(seen[14], 0.5f, 1e-3f);
    EXPECT_EQ(seen[29], 1.f);
    EXPECT_NEAR(seen[44], 0.5f, 1e-3f);
    EXPECT_EQ(seen[59], 0.f);

    // One full swing: up at a quarter, down at three quarters and zero at both ends, so a shaken
    // value returns to where it began.
    for (const auto& [t, expected] : std::vector<std::pair<float, float>>{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}}) {
        EXPECT_NEAR(Evaluate(Ease::Shake, t), expected, 1e-6f) << t;
    }

    // Unscaled tweens run at time scale 0; scaled ones wait.
    Time::SetScale(0);
    const Tween scaled = Tween::MoveLocal(box, Axis::Z, 1, 0.1f);
    Tween::MoveLocal(box, Axis::X, 1, 0.1f).IgnoreTimeScale();
    Frame::RunFor(0.5);
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_TRUE(scaled.IsActive());
}

namespace {

// Writes down which cue called it, so a test can check both order and count.
struct Lid : Component {
    std::vector<std::string> heard;
    void Opened() { heard.push_back("opened"); }
    void Shut() { heard.push_back("shut"); }
};

}  // namespace

TEST(Animator, CuesFireOnceHoweverLongTheFrame) {
    GameObject& chest = GameObject::Create("Chest");
    chest.Child("Lid");
    Lid& lid = chest.Add<Lid>();
    static const ClipPtr open = Clip(1).Rotation("Lid", {{0, Vec3(0)}, {1, Vec3(90, 0, 0)}}).Share();
    static const ClipPtr tap = Clip(0.1f).Scale("Lid", {{0, 1.f}, {0.1f, 1.2f}}).Share();
    auto& animator = chest.Add<Animator>()
                         .State("Idle")
                         .On("Open", open, {Cue(0.5f, lid, &Lid::Opened), Cue(0.9f, lid, &Lid::Shut)})
                         .LoopOn("Tap", tap, {Cue(0.07f, lid, &Lid::Opened)});
    Frame::Run();
    animator.SetTrigger("Open");
    // Longer than the whole clip: capped at a third of a second, so it takes a few.
    for (int i = 0; i < 6; ++i) Frame::Run(2.0);
    // Six capped frames make two seconds, twice the clip's length, and still each cue is heard
    // once.
    EXPECT_THAT(lid.heard, ElementsAre("opened", "shut"));
    EXPECT_EQ(chest.Find("Lid")->LocalEuler(), Vec3(90, 0, 0));

    // A loop fires its cue once per lap, also when a frame spans more than one.
    lid.heard.clear();
    animator.SetTrigger("Tap");
    Frame::Run();
    // In a loop of 0.1 seconds the cue falls at 0.07, 0.17 and 0.27. The frames end at about 0.35,
    // short of the next at 0.37, so it is heard three times.
    Frame::Run(1.0 / 3);
    EXPECT_THAT(lid.heard, ElementsAre("opened", "opened", "opened"));
}

TEST(Animator, TriggerWaitsForItsTransitionAndDeactivationReturnsToTheDefault) {
    GameObject& door = GameObject::Create("Door");
    static const ClipPtr swing = Clip(0.5f).Position("", {{0, Vec3(0)}, {0.5f, Vec3(0, 2, 0)}}).Share();
    // Shut comes first and is the default. Knock leads from it to Swing, which goes back to Shut
    // when its clip is over.
    auto& animator =
        door.Add<Animator>().State("Shut").State("Swing", swing).Then("Shut").WhenTrigger("Shut", "Knock", "Swing");
    animator.SetTrigger("Knock");
    animator.SetEnabled(false);
    Frame::RunFor(0.2);
    EXPECT_EQ(animator.CurrentState(), "Shut");
    animator.SetEnabled(true);
    Frame::Run();
    EXPECT_EQ(animator.CurrentState(), "Swing");
    Frame::RunFor(0.2);
    EXPECT_GT(door.LocalPosition().y, 0.f);

    // The return to the default is immediate, without waiting for a frame.
    door.SetActive(false);
    EXPECT_EQ(animator.CurrentState(), "Shut");
    door.SetActive(true);
    Frame::RunFor(0.3);
    EXPECT_EQ(animator.CurrentState(), "Shut");
    // Shut has no clip, yet the door is back where it stood before the swing.
    EXPECT_EQ(door.LocalPosition(), Vec3(0));
}
