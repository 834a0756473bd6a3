/*
 * Checks the small parts that several games share: paint counters, a countdown, an ordered list of
 * events, a touch relay, three brushes and a late camera follower. Each test builds its own
 * objects in code, wires their fields and then runs a frame so that they can start before events
 * reach them. Input goes either through simulated fingers or by calling the relay's events or a
 * brush's Move directly. Results are read from positions, enabled flags and counters raised by the
 * events. The order of wiring, first frame and Initialize matters to the brushes and the counters.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "minigames/common/Countdown.h"
#include "minigames/common/DragFollower.h"
#include "minigames/common/FingerprintBrushController.h"
#include "minigames/common/LateCameraFollower.h"
#include "minigames/common/PaintCounter.h"
#include "minigames/common/Scenario.h"
#include "minigames/common/ShirtCleaningInputManager.h"
#include "minigames/common/TattooBrushController.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {
namespace {

/// A change counter whose count is the number of texels set in a 10 by 100 picture.
struct Counted {
    // Declared before the counter, whose initializer adds itself to this surface's object. The
    // picture holds 10 * 100 = 1000 texels, which is the highest count that can be set.
    PaintableTexture& surface = GameObject::Create("Surface").Add<PaintableTexture>(Texture::Create(10, 100), Vec2(1));
    ChangeCounter& counter = surface.Object().Add<ChangeCounter>();

    Counted() { counter.Target = surface; }
    void SetCount(int count) {
        // Cleared first so that a lower count can follow a higher one. Texel 25 lands at column 5,
        // row 2.
        surface.Clear();
        for (int i = 0; i < count; ++i) surface.Texture()->SetPixel(i % 10, i / 10, Colors::White);
        // The counter is told to count again by hand, so the new number is there before the next
        // Tick.
        counter.Recount();
    }
};

TEST(PaintCounter, EndsPastTheThresholdInTheTrendsDirectionButNeverAtZero) {
    struct Case {
        Trend trend;
        float threshold;
        std::vector<std::pair<int, bool>> countsAndEnds;
    };
    // Ascending ends at or above its threshold and descending at or below it, so the threshold
    // itself counts both ways. Zero never ends, even descending, where 0 is below 500: an
    // untouched or empty count is not taken for finished work.
    const std::vector<Case> cases{
        {Trend::Ascending, 100, {{0, false}, {40, false}, {99, false}, {100, true}, {300, true}}},
        {Trend::Descending, 500, {{0, false}, {501, false}, {500, true}, {20, true}}},
    };
    for (const Case& test : cases) {
        Counted counted;
        PaintCounter watcher(test.threshold, counted.counter, test.trend);
        int ends = 0;
        watcher.OnPaintEnd.Add([&] { ++ends; });
        for (const auto& [count, ends_] : test.countsAndEnds) {
            counted.SetCount(count);
            // The plain counter raises its event again on each Tick that meets the condition, as
            // at 100 and then 300, so each step is compared with the total just before it.
            const int before = ends;
            watcher.Tick();
            EXPECT_EQ(ends > before, ends_) << int(test.trend) << " at " << count;
        }
    }
    Counted counted;
    counted.SetCount(5);
    // A trend outside the enum is accepted by the constructor and throws only on Tick. The count
    // of 5 keeps the rule about zero out of the way.
    PaintCounter broken(1, counted.counter, Trend(7));
    EXPECT_THROW(broken.Tick(), std::logic_error);
}

TEST(PaintCounter, BehaviourRaisesItsEventOnceUntilRearmed) {
    Counted counted;
    auto& behaviour = counted.surface.Object().Add<ChangeCounterBehaviour>();
    behaviour.Counter = counted.counter;
    behaviour.PaintValue = 100;
    int ends = 0;
    behaviour._onPaintEnd.Add([&] { ++ends; });
    Frame::Run();
    EXPECT_TRUE(behaviour.IsRunning());

    counted.SetCount(100);
    // The count meets the threshold in all five frames, but the behaviour stops itself after the
    // first event.
    for (int i = 0; i < 5; ++i) Frame::Run();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(behaviour.IsRunning());

    // The count is still 100, so the next frame raises the event again without new paint.
    behaviour.SetRun(true);
    Frame::Run();
    EXPECT_EQ(ends, 2);
}

TEST(Countdown, WarnsAndEndsOnceThenShowsZero) {
    GameObject& clock = GameObject::Create("Clock");
    auto& timer = clock.Add<TimerBehaviour>();
    timer.Duration = 3;
    timer.LastRemaining = 1;
    auto& display = clock.Add<CountdownManager>();
    display._timerBehaviour = timer;
    display._timerText = Text::Create(clock, "Label", "");
    int warnings = 0, ends = 0;
    float warnedAt = -1;
    // The comma joins both steps into one expression: the warning is counted, and the time left at
    // that moment is kept.
    timer._onLastRemaining.Add([&] { ++warnings, warnedAt = timer.TimesRemaining; });
    timer._onTimerEnd.Add([&] { ++ends; });

    float before = timer.Duration;
    // Four seconds of frames against a duration of three, so a timer that went on or ended twice
    // would be caught.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Frame::Run();
        // True in the frame that gave the warning, while the remaining time still equals the value
        // stored by the handler. There the time must have crossed 1: above it a frame earlier, and
        // at or below it now.
        if (warnings == 1 && warnedAt == timer.TimesRemaining) {
            EXPECT_LE(timer.TimesRemaining, 1);
            EXPECT_GT(before, 1);
        }
        before = timer.TimesRemaining;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.TimesRemaining, 0);
    EXPECT_FALSE(timer.IsRunning());
    // The leading space belongs to the format, and numbers are padded to two digits on both sides
    // of the point.
    EXPECT_EQ(display._timerText->GetText(), " 00.00");
    EXPECT_EQ(CountdownManager::Format(7.5f), " 07.50");

    // A timer made with no time is over from the start, so Tick raises no end event and the
    // remaining time stays at 0 and does not go negative.
    Timer ended(0);
    int again = 0;
    ended.OnTimerEnd.Add([&] { ++again; });
    ended.Tick(1);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(ended.RemainingSeconds, 0);
}

TEST(Scenario, RunsItsCasesInOrderThenNothing) {
    Scenario scenario;
    std::string ran;
    scenario.Cases.resize(2);
    scenario.Cases[0].Add([&] { ran += "0"; });
    scenario.Cases[1].Add([&] { ran += "1"; });
    // The third call has no case left and must neither fail nor start over.
    for (int i = 0; i < 3; ++i) scenario.InvokeCase();
    EXPECT_EQ(ran, "01");
}

TEST(TouchRelay, SecondFingerTakesOverWithoutARelease) {
    GameObject& pad = GameObject::Create("Pad");
    // The camera has to take touches and look at the pad's collider, or the simulated fingers
    // would reach nothing.
    GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
    pad.Add<BoxCollider>(Vec3(20, 20, 1));
    auto& relay = pad.Add<ShirtCleaningInputManager>();
    std::string heard;
    relay.OnSelected.Add([&] { heard += "press "; });
    relay.OnReleased.Add([&] { heard += "release "; });
    relay.OnDrag.Add([&](const PointerEvent&) { heard += "drag "; });
    Frame::Run();

    const Vec2 middle{540, 960};
    Input::Press(0, middle);
    // The second finger lands while the first is down. It adds no second press, and lifting the
    // first finger afterwards gives no release, because the second one now holds the touch.
    Input::Press(1, middle + Vec2(100, 0));
    Frame::Run();
    Input::Release(0, middle);
    Frame::Run();
    Input::Move(1, middle + Vec2(160, 0));
    Frame::Run();
    EXPECT_EQ(heard, "press drag ");
    // The finger went from 100 to 160 pixels right of the middle, so the relay reports 60. A jump
    // measured from the first finger would have been 160.
    EXPECT_EQ(relay.DeltaX, 60);
    Input::Release(1, middle + Vec2(160, 0));
    Frame::Run();
    EXPECT_EQ(heard, "press drag release ");
}

TEST(ShirtBrush, DragsMoveTheTargetByStepsWithinBoundsAndTheToolSpringsAfterIt) {
    GameObject& root = GameObject::Create("Game");
    auto& relay = root.Add<ShirtCleaningInputManager>();
    auto& brush = root.Add<BrushController>();
    brush._inputManager = relay;
    brush._movingObject = root.Child("Brush");
    brush._targetPosWithoutLerp = root.Child("Target");
    brush._angularObject = brush._movingObject;
    Frame::Run();

    // A pixel is worth 0.05 units, as the next drag shows: 100 pixels would give 5, which is held
    // at the bound of 1. Then -10 and -4 pixels move the target by -0.5 and -0.2.
    brush.Move({.delta = {100, 0}});
    EXPECT_EQ(brush._targetPosWithoutLerp->Position(), Vec3(1, 0, 0));
    brush.Move({.delta = {-10, -4}});
    EXPECT_NEAR(brush._targetPosWithoutLerp->Position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(brush._targetPosWithoutLerp->Position().y, -0.2f, 1e-6f);

    // The brush reaches the target over several frames, so a second is allowed for it to settle.
    for (int i = 0; i < 60; ++i) Frame::Run();
    EXPECT_NEAR(glm::distance(brush._movingObject->Position(), Vec3(0.5f, -0.2f, 0)), 0, 1e-3f);
    // The tilt is -2.5 degrees per unit of x, here -1.25. Euler angles are read from 0 to 360, so
    // it appears as 358.75.
    EXPECT_NEAR(brush._angularObject->Euler().y, 360 - 0.5f * 2.5f, 1e-2f);
}

}  // namespace
}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts

namespace GameMechBehaviours::MiniGames::TattooErase {
namespace {

TEST(TattooBrush, SidewaysDragsMoveItInDepthAndResetHoldsItAtTheStart) {
    GameObject& root = GameObject::Create("Game");
    auto& relay = root.Add<InputManager>();
    auto& brush = root.Add<BrushController>();
    brush._movingObject = root.Child("Brush", {0, 0.2f, 0});
    brush._targetPosWithoutLerp = root.Child("Target");
    brush._stepSize = 0.01f;
    brush.Dispose();  // Nothing to let go of yet.
    brush.Initialize(relay);

    brush.Move({.delta = {20, 0}});
    // z = 0.2; y = 0.2; x = Lerp(-1, 1, 0.35 * 0.2 / 2 - 0.2 / 2) = Lerp(-1, 1, 0) = -1.
    EXPECT_NEAR(glm::distance(brush._targetPosWithoutLerp->Position(), Vec3(-1, 0.2f, 0.2f)), 0, 1e-5f);

    // Puts the target at the brush's starting place and makes it ignore drags until Continue is
    // called.
    brush.Reset();
    EXPECT_EQ(brush._targetPosWithoutLerp->Position(), Vec3(0, 0.2f, 0));
    brush.Move({.delta = {20, 0}});
    EXPECT_EQ(brush._targetPosWithoutLerp->Position(), Vec3(0, 0.2f, 0));
    brush.Continue();
    // Starts from the reset height: 0.2 - 40 * 0.01 = -0.2.
    brush.Move({.delta = {0, -40}});
    EXPECT_NEAR(brush._targetPosWithoutLerp->Position().y, -0.2f, 1e-5f);
}

}  // namespace
}  // namespace GameMechBehaviours::MiniGames::TattooErase

namespace {

TEST(FingerprintBrush, DustsOnlyWhileTheFingerIsDown) {
    GameObject& root = GameObject::Create("Game");
    auto& relay = root.Add<MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager>();
    auto& brush = root.Add<FingerprintBrushController>();
    brush._inputManager = relay;
    brush._movingObject = root.Child("Brush");
    brush._targetPosWithoutLerp = root.Child("Target");
    brush._angularObject = brush._movingObject->Child("Handle");
    brush._hitNearby = root.Add<HitNearbyPainter>();
    // Turned off beforehand, so that a later enabled state can come only from the brush.
    brush._hitNearby->SetEnabled(false);
    auto& dust = root.Child("Dust").Add<ParticleSystem>();
    brush._particles.Particles = {dust};
    Frame::Run();
    brush.Initialize();
    EXPECT_TRUE(brush.IsEnabled());
    // The handle grows to its working size within 0.3 s of Initialize, and shrinks to nothing in
    // the same time after Dispose.
    Frame::RunFor(0.3);
    EXPECT_NEAR(brush._angularObject->LocalScale().x, 1.4f, 1e-4f);

    relay.OnSelected();
    EXPECT_TRUE(brush._hitNearby->Enabled());
    EXPECT_TRUE(dust.EmissionEnabled);
    relay.OnReleased();
    EXPECT_FALSE(brush._hitNearby->Enabled());
    EXPECT_FALSE(dust.EmissionEnabled);

    // Lets go of the relay, so the press that follows must not switch the painter on.
    brush.Dispose();
    relay.OnSelected();
    EXPECT_FALSE(brush._hitNearby->Enabled());
    Frame::RunFor(0.3);
    EXPECT_EQ(brush._angularObject->LocalScale(), Vec3(0));
}

}  // namespace

namespace MiniGames::Common {
namespace {

/// Moves its object in the frame's updates, which a late follower must see in the same frame.
struct Mover : Component {
    Vec3 step{0.1f, 0, 0};

protected:
    void OnUpdate() override { Object().SetPosition(Object().Position() + step); }
};

TEST(LateCameraFollower, StartsByItselfKeepsUpWithTheFrameAndStopsWhenDisabled) {
    std::vector<std::string> errors;
    // Keeps errors only, so other log lines do not upset the exact comparison below.
    const int listener = Log::AddListener([&](const LogMessage& message) {
        if (message.type == LogType::Error) errors.push_back(message.text);
    });
    GameObject::Create("Lost").Add<LateCameraFollower>();
    Frame::Run();
    EXPECT_EQ(errors, std::vector<std::string>{"TargetToFollow is null"});
    // The listener refers to the local list of errors, so it must be gone before that list is.
    Log::RemoveListener(listener);

    GameObject& target = GameObject::Create("Target");
    target.Add<Mover>();
    auto& follower = GameObject::Create("Camera").Add<LateCameraFollower>();
    follower.TargetToFollow = target;
    follower.FollowMethod = CameraFollower::FollowType::Rigid;
    follower.FollowOffset = {0, 1, -2};
    Frame::Run();
    Frame::Run();
    // Compared exactly: a follower that read the target before its update would trail by the 0.1
    // that Mover adds each frame.
    EXPECT_EQ(follower.Object().Position(), target.Position() + Vec3(0, 1, -2));

    follower.Enabled = false;
    const Vec3 stopped = follower.Object().Position();
    // The target keeps moving meanwhile, so a follower that was still active would have left its
    // place.
    Frame::RunFor(0.2);
    EXPECT_EQ(follower.Object().Position(), stopped);
}

}  // namespace
}  // namespace MiniGames::Common
