/*
 * Moves, drops and shoots colliders at each other and checks which contacts are reported, in what
 * order, and where bodies end up. Ear components write what they hear into one list owned by the
 * Stage fixture, so a single expectation covers the order across several listeners. A test places
 * objects, runs frames and then takes the list, which empties it for the next step. Rays are
 * tested without the fixture, as they answer directly and need no frame.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"

using testing::ElementsAre;

namespace {

/// Writes what it hears as "NAME enter OTHER".
struct Ear : Component, ContactListener {
    // Borrowed from the fixture and null until Listen sets it, which must happen before the first
    // contact.
    std::vector<std::string>* heard = nullptr;

    void Note(const char* what, const Collider& other) {
        // The other name is that of the object holding the collider, which may be a child of the
        // one with the body.
        heard->push_back(Object().Name + " " + what + " " + other.Object().Name);
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", *collision.Other); }
};

// Owns the shared list. Ears hold pointers to it, so it is emptied in place and never replaced.
struct Stage : testing::Test {
    std::vector<std::string> heard;

    Ear& Listen(GameObject& object) {
        Ear& ear = object.Add<Ear>();
        ear.heard = &heard;
        return ear;
    }
    // Hands over the lines and leaves the list empty, so the next call returns just what came
    // after this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    /// Only the firsts: stays are counted apart.
    std::vector<std::string> TakeChanges() {
        std::vector<std::string> changes;
        for (const std::string& line : Take()) {
            // The spaces on both sides keep an object whose name contains the word from being
            // dropped.
            if (line.find(" stay ") == std::string::npos) changes.push_back(line);
        }
        return changes;
    }
};

}  // namespace

TEST_F(Stage, KinematicTriggerMeetsAStaticColliderAndBothSidesHear) {
    GameObject& wall = GameObject::Create("Wall").SetPosition({3, 0, 0});
    wall.Add<BoxCollider>();
    Listen(wall);
    GameObject& hand = GameObject::Create("Hand");
    // The body is on the parent and the collider on the child, and both get the events. A hand
    // without a collider of its own still hears for its palm.
    hand.Add<Rigidbody>().IsKinematic = true;
    GameObject& palm = hand.Child("Palm");
    palm.Add<SphereCollider>(0.25f).IsTrigger = true;
    Listen(hand);
    Listen(palm);

    Frame::Run();
    EXPECT_THAT(Take(), ElementsAre());
    // The palm now reaches x = 2.8 + 0.25 = 3.05, past the wall's centre at 3.
    hand.SetPosition({2.8f, 0, 0});
    Frame::Run();
    // The collider's own object hears first, then its body's object, then the other side.
    EXPECT_THAT(Take(), ElementsAre("Palm enter Wall", "Hand enter Wall", "Wall enter Palm"));
    Frame::Run();
    EXPECT_THAT(Take(), ElementsAre("Palm stay Wall", "Hand stay Wall", "Wall stay Palm"));
    hand.SetPosition({0, 0, 0});
    Frame::Run();
    EXPECT_THAT(Take(), ElementsAre("Palm exit Wall", "Hand exit Wall", "Wall exit Palm"));

    // Switching off is no exit; switching on over it is a new enter.
    hand.SetPosition({2.8f, 0, 0});
    Frame::Run();
    palm.SetActive(false);
    Frame::Run();
    palm.SetActive(true);
    Frame::Run();
    // Two sets of enters and no exit between them. One Take covers the three frames, so an exit at
    // the switch-off would show up here.
    EXPECT_THAT(TakeChanges(), ElementsAre("Palm enter Wall", "Hand enter Wall", "Wall enter Palm", "Palm enter Wall",
                                           "Hand enter Wall", "Wall enter Palm"));
}

TEST_F(Stage, StaticTriggerMeetsKinematicAndDynamicBodiesButNotBareColliders) {
    GameObject& zone = GameObject::Create("Zone");
    // Box sizes are full widths, so the zone reaches from -1 to 1 on each axis. Bare sits inside
    // it from the start but is never reported, as neither of the two has a body.
    zone.Add<BoxCollider>(Vec3(2)).IsTrigger = true;
    Listen(zone);
    GameObject& bare = GameObject::Create("Bare");
    bare.Add<SphereCollider>();
    GameObject& cart = GameObject::Create("Cart").SetPosition({5, 0, 0});
    cart.Add<Rigidbody>().IsKinematic = true;
    cart.Add<BoxCollider>();
    GameObject& ball = GameObject::Create("Ball").SetPosition({0, 5, 0});
    ball.Add<Rigidbody>();
    ball.Add<SphereCollider>(0.2f);

    Time::SetScale(0);
    // With time stopped the ball hangs at exactly 5, and the sphere already in the zone stays
    // unreported.
    Frame::RunFor(0.5);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_EQ(ball.Position().y, 5.f);
    Time::SetScale(1);
    cart.SetPosition({0.5f, 0, 0});
    Frame::RunFor(1);
    // The cart is placed inside at once, while the ball's underside first has to fall from 4.8 to
    // the zone's top at 1, so the cart comes first.
    EXPECT_THAT(TakeChanges(), ElementsAre("Zone enter Cart", "Zone enter Ball"));
}

TEST_F(Stage, FastSmallBodiesDoNotPassThroughTriggers) {
    GameObject& gate = GameObject::Create("Gate").SetPosition({5, 0, 0});
    gate.Add<BoxCollider>(Vec3(0.05f, 1, 1)).IsTrigger = true;
    Listen(gate);
    // At 3000 a pellet covers 50 units in a sixtieth of a second, against a gate 0.05 thick.
    // Checking overlaps just at the end of a frame would miss it.
    for (const float speed : {30.f, 300.f, 3000.f}) {
        GameObject& pellet = GameObject::Create("Pellet");
        auto& body = pellet.Add<Rigidbody>();
        // Without gravity the pellet keeps to the gate's height for the whole flight.
        body.UseGravity = false;
        body.Velocity = {speed, 0, 0};
        pellet.Add<SphereCollider>(0.02f);
        Frame::RunFor(0.5);
        EXPECT_THAT(TakeChanges(), ElementsAre("Gate enter Pellet", "Gate exit Pellet")) << speed;
        EXPECT_GT(pellet.Position().x, 5.f) << speed;
        pellet.Destroy();
        Frame::Run();
    }
}

TEST_F(Stage, FallingBodyLandsAndTellsBothSides) {
    GameObject& floor = GameObject::Create("Floor").SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>(Vec3(10, 1, 10));
    Listen(floor);
    GameObject& crate = GameObject::Create("Crate").SetPosition({0, 2, 0});
    crate.Add<Rigidbody>();
    crate.Add<BoxCollider>(Vec3(0.5f));
    Listen(crate);
    Frame::RunFor(3);
    // Order and repeats are left open, since a landing crate may touch more than once.
    EXPECT_THAT(heard, testing::IsSupersetOf({"Floor hit Crate", "Crate hit Floor"}));
    // The floor's top is at -0.5 + 0.5 = 0, so a crate 0.5 high rests with its centre at 0.25.
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(crate.Get<Rigidbody>()->Velocity), 0, 0.05f);
}

TEST(Rays, HitTriggersSkipWhatTheyStartInAndSeePosesAsTheyAreNow) {
    GameObject& near = GameObject::Create("Near").SetPosition({0, 0, 2});
    near.Add<SphereCollider>().IsTrigger = true;
    GameObject& far = GameObject::Create("Far").SetPosition({0, 0, 6});
    far.Add<BoxCollider>();
    GameObject& around = GameObject::Create("Around");
    // Encloses the start of the ray and must not appear among the hits.
    around.Add<CapsuleCollider>(1, 3);
    const Ray forward{{0, 0, 0}, Math::Forward};

    std::vector<std::string> names;
    for (const RayHit& hit : Physics::RaycastAll(forward)) names.push_back(hit.Target->Object().Name);
    // Nearest first, and triggers count as hits.
    EXPECT_THAT(names, ElementsAre("Near", "Far"));
    const auto first = Physics::Raycast(forward);
    ASSERT_TRUE(first);
    // The sphere's centre is at 2 and its radius 0.5, so the ray meets it at 1.5. The normal
    // points back towards the start.
    EXPECT_NEAR(first->Distance, 1.5f, 1e-4f);
    EXPECT_NEAR(first->Normal.z, -1, 1e-4f);

    // Moved without a frame; then scaled to nothing; then on a layer left out.
    near.SetPosition({0, 0, 4});
    EXPECT_NEAR(Physics::Raycast(forward)->Distance, 3.5f, 1e-4f);
    near.SetLocalScale(0);
    EXPECT_EQ(Physics::Raycast(forward)->Target->Object().Name, "Far");
    far.SetLayer(Layers::IgnoreRaycast);
    EXPECT_FALSE(Physics::Raycast(forward));
    // Naming the layers brings Far back within a reach of 10. A reach of 5 ends before it, and
    // Near cannot step in because it has no size left.
    EXPECT_TRUE(Physics::Raycast(forward, 10, Layers::All));
    EXPECT_FALSE(Physics::Raycast(forward, 5, Layers::All));
}

TEST_F(Stage, IgnoredLayersMeetNothingAndFrozenAxesStayPut) {
    constexpr int ghosts = Layers::FirstFree;
    // Covers triggers as well as solid contacts: the ghost falls through both the zone and the
    // floor unheard.
    Physics::IgnoreLayerCollision(ghosts, Layers::Default);
    GameObject& floor = GameObject::Create("Floor").SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>(Vec3(10, 1, 10));
    GameObject& zone = GameObject::Create("Zone").SetPosition({0, 1, 0});
    zone.Add<BoxCollider>(Vec3(4, 0.5f, 4)).IsTrigger = true;
    Listen(zone);

    GameObject& ghost = GameObject::Create("Ghost").SetPosition({0, 2, 0}).SetLayer(ghosts);
    ghost.Add<Rigidbody>();
    ghost.Add<SphereCollider>(0.2f);
    // At x = 3 it starts outside the zone, which ends at 2, and slides away from it, so the
    // silence expected below depends on the ghost alone.
    GameObject& slider = GameObject::Create("Slider").SetPosition({3, 0.25f, 0});
    auto& body = slider.Add<Rigidbody>();
    body.FreezePosition = {false, true, true};
    body.FreezeRotation = glm::bvec3(true);
    body.UseGravity = false;
    // The expected end fits a push that lasts one frame: 60 / 60 gives a mass of 1 a speed of 1,
    // so it goes from 3 to 4 in a second. The y and z parts are swallowed by the frozen axes.
    body.AddForce({60, 30, 30});
    slider.Add<BoxCollider>(Vec3(0.5f));

    Frame::RunFor(1);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_LT(ghost.Position().y, -1.f);
    EXPECT_NEAR(slider.Position().x, 4, 0.05f);
    // Compared exactly, because a frozen axis may not drift even slightly.
    EXPECT_EQ(slider.Position().y, 0.25f);
    EXPECT_EQ(slider.Position().z, 0.f);
    EXPECT_EQ(slider.Rotation(), Quat(1, 0, 0, 0));
}

TEST_F(Stage, KinematicSwitchHoldsABodyInPlaceAndAKinematicBodyPushesOthers) {
    GameObject& crate = GameObject::Create("Crate").SetPosition({0, 3, 0});
    auto& body = crate.Add<Rigidbody>();
    body.IsKinematic = true;
    crate.Add<BoxCollider>(Vec3(0.5f));
    Frame::RunFor(0.5);
    EXPECT_EQ(crate.Position().y, 3.f);
    // The body starts falling from rest here; the half second it was held adds no speed.
    body.IsKinematic = false;
    Frame::RunFor(0.5);
    EXPECT_LT(crate.Position().y, 2.f);

    // At height 10 the ball and paddle are well clear of the falling crate.
    GameObject& ball = GameObject::Create("Ball").SetPosition({1, 10, 0});
    auto& rolling = ball.Add<Rigidbody>();
    rolling.UseGravity = false;
    ball.Add<SphereCollider>(0.25f);
    Listen(ball);
    GameObject& paddle = GameObject::Create("Paddle").SetPosition({-1, 10, 0});
    paddle.Add<Rigidbody>().IsKinematic = true;
    paddle.Add<BoxCollider>(Vec3(0.2f, 1, 1));
    for (int frame = 0; frame < 60; ++frame) {
        // Moved by position, 2 units over the second. Its front face goes from -0.9 to 1.1 and
        // meets the ball's near side at 0.75 on the way.
        paddle.SetPosition(paddle.Position() + Vec3(2.f / 60, 0, 0));
        Frame::Run();
    }
    EXPECT_THAT(heard, testing::Contains("Ball hit Paddle"));
    // The ball had no speed of its own, so what it has now came from the paddle, which moves at 2.
    EXPECT_GT(rolling.Velocity.x, 0.5f);
    EXPECT_GT(ball.Position().x, 1.1f);
}
