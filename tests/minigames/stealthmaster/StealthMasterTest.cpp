/*
 * Checks the stealth game's rules on two stages: Heist, a small level assembled by hand with round
 * distances, and Lounge, the first house from the real content. Both activate the game at level 0,
 * keep pointers to that level's thief and officer, and then steer by calling the thief's touch
 * handlers, moving objects and running frames. Physics triggers do the rest: the radar zone
 * reports the thief, and the key and the door report to his pickups. The pointers belong to one
 * build, so a test that needs a fresh game destroys the old one, runs a frame and calls Build
 * again.
 */
#include <gtest/gtest.h>

#include "content/minigames/stealthmaster/StealthMaster.h"
#include "engine/Frame.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"

namespace {

using namespace GameMechBehaviours::MiniGames::StealthMaster;

/// One level on an empty floor: the thief at the origin, a key and a door to its right, and an officer far up +z whose
/// radar looks along its own +z over the two metres in front of it. The officer stands still until it is given a
/// patrol.
struct Heist : testing::Test {
    StealthMasterMiniGameManager* game = nullptr;
    std::vector<StealthLevelManager*> levels;
    StealthPlayerBehaviour* thief = nullptr;
    StealthPlayerThiefBehaviour* pickups = nullptr;
    StealthPoliceBehaviour* police = nullptr;
    Ref<GameObject> hint, root;

    void SetUp() override { Build(); }

    void Build() {
        // Build can run more than once in a test; without this the list would keep pointers into
        // the destroyed tree and index 0 would be the old level.
        levels.clear();
        root = InstantiateTree("Game", nullptr, [&](GameObject& root) {
            game = &root.Add<StealthMasterMiniGameManager>();
            game->_stealthMasterCamera = root.Child("Camera").Add<Camera>();
            hint = root.Child("Hint").SetActive(false);
            game->_tutorialAnimator = hint->Add<Animator>().State("Idle").Object().Get<Animator>();
            auto& stick = root.Child("Stick").Add<JoystickRatio_InputManager>();
            for (int i = 0; i < 2; ++i) levels.push_back(&AddLevel(root, stick));
            game->_levelsList = {levels[0], levels[1]};
        });
        // Only now does level 0 come alive, as AddLevel leaves each level inactive. The shortcuts
        // below all point into that level; the second one is there for the index test.
        game->ActivateMiniGame(0, false);
        thief = levels[0]->_thiefMovementController.Get();
        pickups = levels[0]->_thiefBehaviour.Get();
        police = levels[0]->_polices[0].Get();
        Frame::Run();
    }

    StealthLevelManager& AddLevel(GameObject& root, JoystickRatio_InputManager& stick) {
        // Kept inactive while its parts are wired to each other, so nothing in it runs with half
        // of its references; the game activates the level it picks.
        GameObject& object = root.Child("Level").SetActive(false);
        auto& level = object.Add<StealthLevelManager>();

        GameObject& body = object.Child("Thief");
        auto& rigidbody = body.Add<Rigidbody>();
        rigidbody.UseGravity = false;
        body.Add<CapsuleCollider>(0.3f, 1.6f).Center = {0, 0.8f, 0};
        auto& movement = body.Add<StealthPlayerBehaviour>();
        movement._body = rigidbody;
        movement._inputManager = stick;
        movement._playerAnimator = body.Add<Animator>().State("Idle").Object().Get<Animator>();
        auto& thiefPickups = body.Add<StealthPlayerThiefBehaviour>();
        thiefPickups._movement = movement;
        level._thiefMovementController = movement;
        level._thiefBehaviour = thiefPickups;

        GameObject& key = object.Child("Key", {3, 0.5f, 0}).SetLayer(StealthPlayerThiefBehaviour::KeyLayer);
        level._keyCollider = key.Add<SphereCollider>(0.3f);
        level._keyCollider->IsTrigger = true;
        GameObject& door = object.Child("Door", {6, 0.5f, 0});
        door.Tag = "Door";
        door.Add<BoxCollider>(Vec3(0.6f)).IsTrigger = true;
        level._exitPoint = object.Child("Exit", {8, 0, 0});

        GameObject& officer = object.Child("Officer");
        auto& cop = officer.Add<StealthPoliceBehaviour>();
        cop._animator = officer.Add<Animator>().State("Idle").Object().Get<Animator>();
        // Centred 1 ahead with a depth of 2, the zone covers 0 to 2 in front of the officer and
        // 0.5 to each side. As a child it turns and walks with him.
        GameObject& zone = officer.Child("Zone", {0, 0.8f, 1});
        auto& cone = zone.Add<BoxCollider>(Vec3(1, 1.6f, 2));
        cone.IsTrigger = true;
        cop._radarCollider = zone.Add<StealthRadar>();
        cop._radarCollider->_police = cop;
        cop._radar = officer.Child("Beam").Add<SpriteRenderer>();
        auto& figure = officer.Add<CapsuleCollider>(0.35f, 1.8f);
        figure.Center = {0, 0.9f, 0};
        figure.IsTrigger = true;
        officer.SetLayer(StealthPoliceBehaviour::PoliceLayer).SetPosition({0, 0, 10});
        level._polices = {cop};
        return level;
    }

    GameObject& Officer() const { return police->Object(); }
    /// Sends the officer between its own place and a point that far along +z.
    void Patrol(float length, float speed) {
        GameObject& level = levels[0]->Object();
        // The first point is where the officer stands, so with index 0 and direction 1 he sets out
        // for the second, index 1. Whether he has to turn first depends on the yaw he was given
        // before this call.
        police->_patrolPoints = {level.Child("Here", Officer().Position()),
                                 level.Child("There", Officer().Position() + Vec3(0, 0, length))};
        police->_currentIndex = 0;
        police->direction = 1;
        police->_speed = speed;
        police->StartPatrol();
    }
    void Run(float seconds) { Frame::RunFor(seconds); }
    /// Sets the thief down two steps in front of the officer, who stands where it is.
    void StepInFront() {
        // 1.2 ahead is well inside the zone, which ends at 2. The offset is in the officer's
        // frame, so it holds whichever way he faces.
        thief->Object().SetPosition(Officer().TransformPoint({0, 0, 1.2f}));
        Frame::Run();
        Frame::Run();
    }
    void Touch() { thief->OnSelected({}); }
    // A thief who was never touched is idle, not stone, and can be caught. Only the release after
    // a touch makes the statue, hence both calls.
    void Freeze() {
        thief->OnSelected({});
        thief->OnReleased();
    }
};

TEST_F(Heist, RadarCatchesTheThiefBeforeTheFirstTouchAndWhileWalkingButNeverAStatue) {
    struct Case {
        const char* name;
        void (Heist::*act)();
        bool caught;
    };
    for (const Case& c :
         {Case{"idle", nullptr, true}, Case{"walking", &Heist::Touch, true}, Case{"frozen", &Heist::Freeze, false}}) {
        SCOPED_TRACE(c.name);
        // A catch lasts, so each case gets a new game; the frame in between lets the old tree go
        // before the next is built.
        root->Destroy();
        Frame::Run();
        Build();
        if (c.act) (this->*c.act)();
        StepInFront();
        EXPECT_EQ(police->IsBusted(), c.caught);
        EXPECT_EQ(thief->Mode() == PlayerMode::Busted, c.caught);
        EXPECT_EQ(thief->inputDisabled, c.caught);
    }
}

TEST_F(Heist, RadarJudgesTheThiefOnlyAsItComesIn) {
    Freeze();
    StepInFront();
    Touch();  // Walking again, inside the cone.
    Run(0.2f);
    EXPECT_FALSE(police->IsBusted());

    // Taken far away for a moment so that the radar sees him leave; the next step in is then a new
    // entry, judged by his mode at that time.
    thief->Object().SetPosition({-20, 0, 0});
    Run(0.1f);
    StepInFront();
    EXPECT_TRUE(police->IsBusted());
    // The catch stops every officer, and a second one cannot happen.
    EXPECT_FALSE(police->isRadarActive);
    EXPECT_TRUE(pickups->busted);
}

TEST_F(Heist, ATurnOfMoreThanFiveDegreesPausesWithTheRadarOffAndExactlyFiveDoesNot) {
    // Facing away from the next point: a half turn, with a pause of 0.6 to 0.75 s and 0.5 s of turning.
    Officer().SetEuler({0, 180, 0});
    // At this speed the officer barely leaves his place, so only the turn matters. It is over
    // after 1.1 to 1.25 s: at 0.8 s he is still turning, and 0.6 s later he has finished even
    // after the longest pause.
    Patrol(10, 0.01f);
    Run(0.8f);
    EXPECT_FALSE(police->isRadarActive);
    Touch();
    StepInFront();
    EXPECT_FALSE(police->IsBusted());
    Run(0.6f);
    EXPECT_TRUE(police->isRadarActive);

    thief->Object().SetPosition({-20, 0, 0});
    police->CancelPolice();
    Officer().SetEuler({0, 5, 0});
    // Put on by hand after the cancel, so that the loop below starts with a working radar and
    // fails on the first frame in which the patrol turns it off.
    police->isRadarActive = true;
    police->_radarCollider->SetOn(true);
    Patrol(10, 0.01f);
    for (int frame = 0; frame < 60; ++frame) {
        Frame::Run();
        ASSERT_TRUE(police->isRadarActive) << "frame " << frame;
    }
}

TEST_F(Heist, TwoPointPatrolsGoToAndFroAndTurnBackFromTheStatueOncePerStep) {
    Patrol(4, 20);
    std::vector<int> visited;
    for (int step = 0; step < 600; ++step) {
        Frame::Run();
        // Only changes of the target are recorded, so four entries mean that he has turned round
        // at least three times.
        if (visited.empty() || visited.back() != police->NextIndex()) visited.push_back(police->NextIndex());
    }
    ASSERT_GE(visited.size(), 4u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i], visited[i - 1]);

    const int direction = police->direction;
    police->HitSomewhere();
    // Two hits without a frame in between count as one. If both counted, the second would undo the
    // first and the direction would be the old one again.
    police->HitSomewhere();
    EXPECT_EQ(police->direction, -direction);
}

TEST_F(Heist, AnOfficerWalkingIntoTheStatueTurnsBack) {
    Patrol(10, 2);
    Run(0.5f);
    ASSERT_EQ(police->NextIndex(), 1);
    Freeze();
    // Two to the side is clear of both the zone and the officer's body, so the statue touches
    // nothing until it is moved into his way.
    thief->Object().SetPosition(Officer().TransformPoint({0, 0, 0.5f}) - Vec3(2, 0, 0));
    Frame::Run();
    // Out of the cone, beside the officer's way; it walks into the statue from the side.
    thief->Object().SetPosition(Officer().Position() + Vec3(0.3f, 0, 0));
    Run(0.2f);
    EXPECT_EQ(police->NextIndex(), 0);
    EXPECT_FALSE(police->IsBusted());
}

TEST_F(Heist, HintShowsAfterTwoSecondsAndSevenAfterTheLastRelease) {
    // The first countdown runs from the start of the level, with 1.9 and 2.1 s on either side of
    // it; after a release it is 7 s, checked at 6.8 and 7.1.
    Run(1.9f);
    EXPECT_FALSE(hint->ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(hint->ActiveSelf());
    Touch();
    EXPECT_FALSE(hint->ActiveSelf());
    thief->OnReleased();
    Run(6.8f);
    EXPECT_FALSE(hint->ActiveSelf());
    Run(0.3f);
    EXPECT_TRUE(hint->ActiveSelf());

    // A finger put down again cancels the countdown.
    Touch();
    thief->OnReleased();
    Run(3);
    Touch();
    // Eleven seconds after the release, well past the seven, and still no hint, because the finger
    // is down.
    Run(8);
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(Heist, BeingCaughtLeavesTheHintAsItWas) {
    Run(2.1f);
    ASSERT_TRUE(hint->ActiveSelf());
    StepInFront();  // Never touched, so still idle: caught.
    ASSERT_TRUE(police->IsBusted());
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(thief->_body->IsKinematic);
    EXPECT_EQ(thief->_body->Velocity, Vec3(0));
    // In stick terms, where x is world x and y is world z: he ends up facing -z, a yaw of 180.
    EXPECT_EQ(thief->FacingVector(), Vec3(0, -1, 0));
}

TEST_F(Heist, FirstHintComesAtTwoSecondsEvenToAPlayerWhoTouchedBeforeAndGoesAtTheNextTouch) {
    // This touch comes before the first hint and does not cancel it, unlike a touch during the
    // later seven-second countdown.
    Touch();
    Run(2.1f);
    EXPECT_TRUE(hint->ActiveSelf());
    thief->OnReleased();
    Touch();
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(Heist, StickTiltSetsTheDirectionAndAnyTiltWalksAtFullSpeed) {
    Touch();
    // A tenth of a tilt to the left. The first half second lets him turn to 270 degrees; the full
    // second after it must cover his whole speed, not a tenth of it.
    thief->OnDragged({-0.1f, 0, 0});
    Run(0.5f);
    const Vec3 from = thief->Object().Position();
    Run(1);
    EXPECT_NEAR(glm::distance(thief->Object().Position(), from), thief->_speed, 0.15f);
    EXPECT_NEAR(thief->Object().Euler().y, 270, 1);

    thief->OnReleased();
    Run(0.5f);
    EXPECT_NEAR(thief->Object().Euler().y, 180, 1);
    EXPECT_TRUE(thief->_body->IsKinematic);
    EXPECT_EQ(thief->Mode(), PlayerMode::Stone);
}

TEST_F(Heist, TheDoorOpensOnlyWithTheKeyAndOnce) {
    Touch();
    // Set on the door without the key: nothing may happen. The same place is tried again below
    // with the key in hand.
    thief->Object().SetPosition({6, 0, 0});
    Run(0.1f);
    EXPECT_FALSE(pickups->completed);

    thief->Object().SetPosition({3, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(pickups->_haveKey);
    EXPECT_FALSE(levels[0]->_keyCollider->Enabled());
    thief->Object().SetPosition({6, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(pickups->completed);
    EXPECT_TRUE(thief->inputDisabled);
    EXPECT_FALSE(police->isRadarActive);
    // It walks out through the door.
    Run(2.5f);
    EXPECT_NEAR(glm::distance(thief->Object().Position(), Vec3(8, 0, 0)), 0, 0.01f);
}

TEST_F(Heist, ALevelIndexBeyondTheListWrapsAround) {
    game->DeActivateMiniGame();
    // With two levels, index 3 becomes 3 mod 2 = 1, the second level.
    game->ActivateMiniGame(3, false);
    EXPECT_EQ(game->currentLevel.Get(), levels[1]);
    EXPECT_TRUE(levels[1]->Object().ActiveInHierarchy());
}

/// The first house as the game builds it, with its officer kept at its post, looking along its first leg.
struct Lounge : testing::Test {
    StealthMasterMiniGameManager* game = nullptr;
    StealthPlayerBehaviour* thief = nullptr;
    StealthPoliceBehaviour* police = nullptr;

    void SetUp() override { Build(); }

    void Build() {
        game = &dynamic_cast<StealthMasterMiniGameManager&>(content::StealthMaster().Instantiate());
        StealthLevelManager& level = *game->_levelsList.at(0);
        police = level._polices.at(0).Get();
        // Cut to one point before the activation, so the officer has no second place to walk to
        // and every distance in these tests is measured from a fixed post.
        police->_patrolPoints.resize(1);
        game->ActivateMiniGame(0, false);
        thief = level._thiefMovementController.Get();
        Frame::Run();
    }
    /// A place on the floor in the officer's frame: `side` to its right, `along` ahead of it.
    Vec3 Ahead(float side, float along) const { return police->Object().TransformPoint({side, 0, along}); }
    float Along() const { return police->Object().InverseTransformPoint(thief->Object().Position()).z; }
    /// Holds the stick so that the thief walks the way the officer looks, or back.
    void WalkAlong(float sign) const {
        // Subtracting two transformed points leaves the direction alone, without the officer's
        // position. World x and z then go to the stick's x and y.
        const Vec3 forward = (Ahead(0, 1) - Ahead(0, 0)) * sign;
        thief->OnDragged({forward.x, forward.z, 0});
    }
};

TEST_F(Lounge, AThiefWhoStartsWalkingInsideAConeCanCrossItAndIsCaughtWhenHeComesInAgain) {
    thief->OnSelected({});
    thief->OnReleased();
    // He enters as a statue, close to the officer, and is let through. Walking on from there must
    // not count as coming in.
    thief->Object().SetPosition(Ahead(0, 0.66f));
    Frame::RunFor(0.1f);
    thief->OnSelected({});
    WalkAlong(1);
    // From the narrow end, where the officer stands, out past the far one.
    for (int frame = 0; frame < 120 && Along() < 3.4f && !police->IsBusted(); ++frame) Frame::Run();
    ASSERT_FALSE(police->IsBusted()) << "caught " << Along() << " ahead";
    ASSERT_GE(Along(), 3.4f);

    WalkAlong(-1);
    Frame::RunFor(0.5f);
    EXPECT_TRUE(police->IsBusted());
}

TEST_F(Lounge, TheConeSwitchedBackOnOverAWalkingThiefCatchesHim) {
    for (const bool stepBetween : {true, false}) {
        SCOPED_TRACE(stepBetween ? "a step later" : "at once");
        game->Object().Destroy();
        Frame::Run();
        Build();
        thief->OnSelected({});
        thief->OnReleased();
        thief->Object().SetPosition(Ahead(0, 1.5f));
        Frame::RunFor(0.1f);
        thief->OnSelected({});
        Frame::RunFor(0.1f);
        ASSERT_FALSE(police->IsBusted());
        // Switching the cone off makes it forget who is inside. Back on, it judges him as a
        // newcomer, and by now he is walking; this must hold even with no frame between the two
        // calls.
        police->_radarCollider->SetOn(false);
        if (stepBetween) Frame::Run();
        police->_radarCollider->SetOn(true);
        Frame::Run();
        EXPECT_TRUE(police->IsBusted());
    }
}

TEST_F(Lounge, TheConeCatchesWhereItIsDrawn) {
    // The drawn slice starts 0.1 in front of the officer, is 2.7 long and opens 27 degrees each side; the thief is 0.3
    // wide each way.
    struct Case {
        float side, along;
        bool caught;
    };
    for (const Case c : {Case{0, 0.8f, true}, Case{0, 2.6f, true}, Case{0.9f, 2.3f, true}, Case{-0.9f, 2.3f, true},
                         Case{1, 0.6f, false}, Case{-1, 0.6f, false}, Case{0, 3.2f, false}, Case{1.7f, 2.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.side << ", " << c.along);
        game->Object().Destroy();
        Frame::Run();
        Build();
        thief->OnSelected({});
        // Being touched, he can be caught, so only the place decides. Straight ahead the reach is
        // 2.8 plus his 0.3, which is 3.1: 2.6 is caught and 3.2 is not.
        thief->Object().SetPosition(Ahead(c.side, c.along));
        Frame::RunFor(0.1f);
        EXPECT_EQ(police->IsBusted(), c.caught);
    }
}

}  // namespace
