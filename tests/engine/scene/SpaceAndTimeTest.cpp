/*
 * Checks the arithmetic of poses and of the clock. The pose test sets angles, positions and
 * parents and compares the directions and places that come out; the clock tests run frames and
 * read counters kept by small components. The time scale stays in force until it is set again, so
 * the order of the stretches matters, and each clears the step count before it runs.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"

TEST(Space, RightAnglesReadBackExactlyAndReparentingKeepsTheWorldPose) {
    GameObject& turned = GameObject::Create("Turned");
    for (const Vec3 set : {Vec3(90, 0, 0), Vec3(0, 270, 0), Vec3(-90, 180, 90), Vec3(450, -360, 720)}) {
        turned.SetLocalEuler(set);
        // Wraps into [0, 360): -90 becomes 270 and 450 becomes 90. The comparison has no
        // tolerance, though other angles describe the same rotation.
        const Vec3 expected{Math::Repeat(set.x, 360), Math::Repeat(set.y, 360), Math::Repeat(set.z, 360)};
        EXPECT_EQ(turned.LocalEuler(), expected) << set.x << " " << set.y << " " << set.z;
    }
    // Z first, then x, then y: forward tipped down by x, then swung round by y.
    turned.SetLocalEuler({90, 90, 0});
    // Tipping takes (0, 0, 1) to (0, -1, 0), which a turn about y leaves alone. The opposite order
    // would end at (1, 0, 0).
    EXPECT_LT(glm::distance(turned.Forward(), Vec3(0, -1, 0)), 1e-5f);
    turned.SetLocalEuler({0, 90, 0});
    EXPECT_LT(glm::distance(turned.Forward(), Vec3(1, 0, 0)), 1e-5f);
    turned.SetLocalEuler({0, 0, 90});
    EXPECT_LT(glm::distance(turned.Right(), Vec3(0, 1, 0)), 1e-5f);

    // Read from a rotation, angles fall in [0, 360).
    turned.SetLocalRotation(Math::Euler({-30, -45, -60}));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(turned.LocalEuler()[axis], 0);
        EXPECT_LT(turned.LocalEuler()[axis], 360);
    }
    EXPECT_LT(
        glm::distance(Math::Euler(turned.LocalEuler()) * Math::Forward, Math::Euler({-30, -45, -60}) * Math::Forward),
        1e-4f);

    GameObject& parent = GameObject::Create("Parent").SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).SetLocalScale(2);
    GameObject& child = GameObject::Create("Child").SetPosition({4, 0, 0}).SetEuler({0, 0, 45});
    // Local values are worked out anew: scale 1 under 2 becomes 0.5, and the offset (3, -2, -3),
    // turned back and halved, becomes (1.5, -1, 1.5).
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5f);
    EXPECT_LT(glm::distance(child.Up(), Math::Euler({0, 0, 45}) * Math::Up), 1e-5f);
    child.SetParent(nullptr, false);
    EXPECT_LT(glm::distance(child.Position(), child.LocalPosition()), 1e-5f);
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

namespace {

struct Stepper : Component {
    int steps = 0;
    std::vector<float> deltas;
    void OnPhysicsStep() override {
        ++steps;
        // Within a step this is the step's own length, so half speed gives fewer steps, not
        // shorter ones.
        deltas.push_back(Time::Delta());
    }
};

}  // namespace

TEST(Clock, PhysicsStepsFollowScaledTimeAndLongFramesAreCapped) {
    Stepper& stepper = GameObject::Create("Stepper").Add<Stepper>();
    Frame::Run();
    stepper.steps = 0;
    Frame::RunFor(1);
    EXPECT_EQ(stepper.steps, 60);

    Time::SetScale(0.5f);
    stepper.steps = 0;
    Frame::RunFor(1);
    EXPECT_EQ(stepper.steps, 30);
    EXPECT_THAT(stepper.deltas, testing::Each(Time::PhysicsStep));

    Time::SetScale(0);
    stepper.steps = 0;
    Frame::RunFor(1);
    EXPECT_EQ(stepper.steps, 0);
    EXPECT_EQ(Time::Delta(), 0.f);
    EXPECT_NEAR(Time::UnscaledDelta(), 1.f / 60, 1e-6f);

    Time::SetScale(1);
    const double real = Time::Real();
    const float now = Time::Now();
    stepper.steps = 0;
    Frame::Run(5);
    // A frame of 5 s counts as 1/3 s of game time, which holds 20 steps of 1/60 s; the real clock
    // takes all 5.
    EXPECT_NEAR(Time::Delta(), 1.f / 3, 1e-6f);
    EXPECT_NEAR(Time::Now() - now, 1.f / 3, 1e-5f);
    EXPECT_DOUBLE_EQ(Time::Real() - real, 5);
    EXPECT_EQ(stepper.steps, 20);
}

TEST(Clock, AnExceptionOutOfAnyCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        int updates = 0;
        void OnStart() override { throw std::runtime_error("start"); }
        void OnUpdate() override { ++updates; }
    };
    int exceptions = 0;
    std::vector<std::string> traces;
    Log::AddListener([&](const LogMessage& message) {
        if (message.type != LogType::Exception) return;
        ++exceptions;
        traces.push_back(message.stackTrace);
    });
    Thrower& thrower = GameObject::Create("Thrower").Add<Thrower>();
    Tween::Delay(thrower, 0, [] { throw std::runtime_error("tween"); });
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine");
    };
    thrower.StartRoutine(failing());
    Event<> raised;
    raised.Add(&thrower, [] { throw std::out_of_range("listener"); });
    // Raised by the test itself, so the exception comes back to the caller and is not logged:
    // start, tween and routine make the 3 counted below.
    EXPECT_THROW(raised(), std::out_of_range);
    Frame::RunFor(0.1);
    EXPECT_EQ(exceptions, 3);
    EXPECT_THAT(traces, testing::Each(testing::Not(testing::IsEmpty())));
    // 0.1 s is 6 frames of 1/60 s; the throw from OnStart did not stop the updates.
    EXPECT_EQ(thrower.updates, 6);
}
