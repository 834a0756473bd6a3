/*
 * Sends objects along curves through four points and checks speed, facing, ending and looping. One
 * test follows an open path to its end and restarts it; the other circles a closed path under a
 * moved parent. Distance travelled is speed times time, which ties the expected positions to the
 * number of frames run.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/SplineFollower.h"

TEST(SplineFollower, GoesThroughEveryPointAtAnEvenSpeedAndEndsOnce) {
    GameObject& walker = GameObject::Create("Walker");
    auto& path = walker.Add<SplineFollower>();
    path.Points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    path.Speed = 3;
    int ended = 0;
    path.Ended.Add([&] { ++ended; });
    const float length = path.Length();
    // The straight legs add up to 12, and a curve through the same points must be longer.
    EXPECT_GT(length, 12.f);
    EXPECT_LT(length, 13.5f);

    // The curve passes through each point, and a second of travel covers the speed's worth of it.
    std::vector<float> gaps;
    Frame::Run();
    Vec3 last = walker.Position();
    for (int frame = 0; frame < 60; ++frame) {
        Frame::Run();
        gaps.push_back(glm::distance(last, walker.Position()));
        last = walker.Position();
    }
    // Each frame covers 3 / 60 = 0.05, give or take 2 percent, also where the curve bends.
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], 3.f / 60, 3.f / 60 * 0.02f) << i;
    // 61 frames of 0.05, counting the one before the loop.
    EXPECT_NEAR(path.Distance(), 3.05f, 1e-3f);
    EXPECT_LT(glm::distance(path.PointAt(0), path.Points[0]), 1e-5f);
    EXPECT_LT(glm::distance(path.PointAt(length), path.Points[3]), 1e-4f);
    // Facing the way it goes: along +x on the first leg, then towards +z on the second.
    EXPECT_GT(walker.Forward().x, 0.99f);
    Frame::RunFor(0.5);
    EXPECT_GT(walker.Forward().z, 0.9f);

    // Far more than the path has left, so the distance stops at exactly the length and the event
    // fires once.
    Frame::RunFor(5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(path.HasEnded());
    EXPECT_LT(glm::distance(walker.Position(), path.Points[3]), 1e-4f);
    EXPECT_EQ(path.Distance(), length);

    path.Restart();
    // Restarting moves the object at once, before a frame runs.
    EXPECT_EQ(walker.Position(), Vec3(0));
    Time::SetScale(0);
    Frame::RunFor(1);
    EXPECT_EQ(walker.Position(), Vec3(0));
}

TEST(SplineFollower, LoopNeverEndsAndFollowsItsParent) {
    GameObject& track = GameObject::Create("Track").SetPosition({10, 0, 0});
    GameObject& car = track.Child("Car");
    auto& path = car.Add<SplineFollower>();
    path.Points = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    path.Loop = true;
    path.Speed = 5;
    bool ended = false;
    path.Ended.Add([&] { ended = true; });
    // 20 units of travel, about three laps.
    Frame::RunFor(4);
    EXPECT_FALSE(ended);
    EXPECT_NEAR(glm::distance(car.Position(), track.Position()), 1, 0.15f);
    // The end of a loop is its first point again. The result is 1 and not 11, so PointAt answers
    // in the parent's space.
    EXPECT_NEAR(path.PointAt(path.Length()).x, 1, 1e-4f);
}
