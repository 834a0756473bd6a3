/*
 * Hangs a rope of length 2 from a beam, runs simulated frames and checks where its points settle,
 * how it follows its attachments and what band it draws. The fixture builds the objects and SetUp
 * wires them, so a test body starts with the top held by the beam and the bottom end free. Results
 * are read back through Points(), whose front is the top end.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/effects/Rope.h"
#include "engine/render/Camera.h"

namespace {

float Stretch(const Rope& rope) {
    float length = 0;
    // Counting from 1 makes an empty or single-point rope measure 0 instead of reading before the
    // start.
    for (size_t i = 1; i < rope.Points().size(); ++i) length += glm::distance(rope.Points()[i - 1], rope.Points()[i]);
    return length;
}

struct Hanging : testing::Test {
    GameObject& beam = GameObject::Create("Beam").SetPosition({0, 3, 0});
    Rope& rope = GameObject::Create("Rope").Add<Rope>();
    RopeAttachment& top = rope.Object().Child("Top").Add<RopeAttachment>();
    RopeAttachment& bottom = rope.Object().Child("Bottom").Add<RopeAttachment>();

    void SetUp() override {
        rope.Length = 2;
        top.Target = &beam;
        bottom.At = 1;
    }
};

}  // namespace

TEST_F(Hanging, HangsItsLengthBelowWhatHoldsItAndRestsAtTimeScaleZero) {
    // Laid out sideways, it swings down and settles.
    GameObject& side = GameObject::Create("Side").SetPosition({2, 3, 0});
    // Beam and side are exactly 2 apart, so the rope is laid level without stretch or slack.
    // Clearing the target afterwards frees that end to swing.
    bottom.Target = &side;
    rope.Lay();
    bottom.Target = nullptr;
    Frame::RunFor(8);
    EXPECT_EQ(rope.Points().front(), beam.Position());
    EXPECT_NEAR(rope.Points().back().x, 0, 0.05f);
    EXPECT_NEAR(rope.Points().back().y, 1, 0.05f);
    EXPECT_NEAR(Stretch(rope), 2, 0.04f);

    Time::SetScale(0);
    beam.SetPosition({5, 3, 0});
    const std::vector<Vec3> resting = rope.Points();
    Frame::RunFor(1);
    EXPECT_EQ(rope.Points(), resting);
}

TEST_F(Hanging, RetargetedAttachmentsCarryTheRopeAndLetGo) {
    GameObject& hand = GameObject::Create("Hand").SetPosition({1, 2, 0});
    bottom.Target = &hand;
    Frame::RunFor(2);
    EXPECT_EQ(rope.Points().back(), hand.Position());
    // Slack between the two, so it sags below the straight line.
    const Vec3 middle = rope.Points()[rope.Points().size() / 2];
    // Beam and hand are about 1.41 apart, less than the length of 2, and their midpoint is at
    // height 2.5.
    EXPECT_LT(middle.y, 2.5f - 0.2f);

    hand.SetPosition({1.5f, 2.5f, 0});
    Frame::RunFor(1);
    EXPECT_EQ(rope.Points().back(), hand.Position());

    // Let go: the end falls and hangs from the beam alone.
    bottom.Retarget(nullptr);
    // The top moves to the rope's own object at the origin, so the free end settles at 0 - 2 = -2.
    top.Retarget(&rope.Object());
    Frame::RunFor(8);
    EXPECT_EQ(rope.Points().front(), rope.Object().Position());
    EXPECT_NEAR(rope.Points().back().y, -2, 0.05f);
}

TEST_F(Hanging, DrawsABandThatFacesTheCamera) {
    Frame::RunFor(1);
    Camera& camera = GameObject::Create("Camera").SetPosition({0, 2, -5}).Add<Camera>();
    DrawList list;
    rope.Draw(list, camera);
    // Three vertices for each point and four triangles between neighbours: 5 points would give 15
    // vertices and 48 indices.
    ASSERT_EQ(list.Vertices().size(), 3 * rope.Points().size());
    EXPECT_EQ(list.Indices().size(), 12 * (rope.Points().size() - 1));
    // Across the band at the top: as wide as the rope, square to the line of sight.
    const Vec3 across = list.Vertices()[2].position - list.Vertices()[0].position;
    EXPECT_NEAR(glm::length(across), rope.Thickness, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(across), glm::normalize(beam.Position() - camera.Object().Position())), 0,
                1e-3f);
}
