/*
 * Runs the chase from the moment both runners are off and checks steering, slowdowns, obstacles
 * and the finish. The fixture activates the game, waits out the opening and requires the player to
 * be in his opening dash, so each test starts from the same speed. Drags move a side target that
 * the runner follows, while hits and the finish change the speed of the player and of the camera
 * rig together. The tests call the controller, level and player directly, and collected outcomes
 * show when the game ends. Tests that need normal speed first let the dash run out.
 */
#include <gtest/gtest.h>

#include "content/minigames/cameramanchase/CameramanChase.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/cameramanchase/CameramanChaseMiniGameManager.h"

namespace {

using namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts;

/// The street, played until both runners are off.
class Chase : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<CameramanChaseMiniGameManager&>(content::CameramanChase().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        // The level index 3 is deliberately passed to a game that wraps it, and the level is then
        // read back through CurrentLevel.
        game->ActivateMiniGame(3, false);
        controller = game->_cameramanChaseController;
        level = game->CurrentLevel();
        player = level->PlayerController;
        // 1.5 s of waiting and the mother's second of surprise.
        Frame::RunFor(2.55f);
        // Stops a test early if the opening timing has changed, since the later waits are counted
        // from within the dash.
        ASSERT_EQ(Speed(), CameramanChaseController::BurstSpeed);
    }

    void TearDown() override {
        // The pointer is empty if SetUp failed before the game was built. The frame after Destroy
        // gives the engine a turn to act on it before the next test builds its own street.
        if (game) game->Object().Destroy();
        Frame::Run();
    }

    float Speed() const { return player->Follower().Speed; }
    float RigSpeed() const { return level->CameraSplineFollower->Speed; }
    // Goes straight to the player and bypasses the input handler, so it cannot show whether the
    // controller still passes drags on.
    void Drag(float pixels) const { player->Move_Sides(PointerEvent{.delta = {pixels, 0}}); }
    float TargetX() const { return player->_sideMovTargetTransform->LocalPosition().x; }
    float RunnerX() const { return player->_sideMovParent->LocalPosition().x; }

    Ref<CameramanChaseMiniGameManager> game;
    Ref<CameramanChaseController> controller;
    Ref<CameramanChaseLevel> level;
    Ref<PlayerController> player;
    std::vector<bool> outcomes;
};

TEST_F(Chase, ALevelIndexWrapsAndTheDefaultCameraIsTheOneShownInBothPlaces) {
    EXPECT_TRUE(level->Object().ActiveInHierarchy());
    EXPECT_EQ(level->Object().Parent(), &controller->Object());
    ASSERT_EQ(level->CameraObjects_Main.size(), 2u);
    // The second list may be longer than the first, so only the two entries they share by index
    // are compared below.
    ASSERT_GE(level->CameraObjects_Tmp.size(), level->CameraObjects_Main.size());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(level->CameraObjects_Main[i]->ActiveSelf(), i == 0) << i;
        EXPECT_EQ(level->CameraObjects_Tmp[i]->ActiveSelf(), i == 0) << i;
    }
    EXPECT_FALSE(level->MomStartObject->ActiveSelf());
    EXPECT_TRUE(level->MomRunningObject->ActiveSelf());
    EXPECT_EQ(level->MomSplineFollower->Speed, CameramanChaseController::MomSpeed);
}

TEST_F(Chase, DragsMoveTheTargetWithinTheClampsAndTheRunnerGlidesAfterItByAShareAFrame) {
    const float step = Time::Delta() * player->_directionSpeed;
    Drag(2);
    EXPECT_NEAR(TargetX(), 2 * step, 1e-4f);
    Drag(100000);
    EXPECT_FLOAT_EQ(TargetX(), player->_xClampMax);
    // Three times the previous drag, so it crosses the whole range from the upper clamp and still
    // overshoots the lower one.
    Drag(-300000);
    EXPECT_FLOAT_EQ(TargetX(), player->_xClampMin);

    const float before = RunnerX();
    Frame::Run();
    const float share = Math::Clamp01(Time::Delta() * player->_smooth);
    // Each frame closes a fixed share of the remaining gap. With a share of 0.1, a gap of 2 would
    // shrink to 1.8 and then to 1.62, so the runner nears the target without a jump.
    EXPECT_NEAR(RunnerX(), before + (player->_xClampMin - before) * share, 1e-3f);
    Frame::RunFor(3);
    EXPECT_NEAR(RunnerX(), player->_xClampMin, 1e-2f);
}

TEST_F(Chase, AHitSlowsOnlyAtFullSpeedOnceForAThirdOfASecondAndKnocksTheObstacleAway) {
    // In the opening dash a hit stumbles him but keeps the dash.
    controller->OnObstacleHit();
    EXPECT_EQ(Speed(), CameramanChaseController::BurstSpeed);
    // Outlasts the rest of the dash, so the hits below meet normal speed.
    Frame::RunFor(0.7f);
    ASSERT_EQ(Speed(), controller->_normalSpeed);
    ASSERT_EQ(RigSpeed(), controller->_normalSpeed);

    // Two hits 0.2 s apart slow him once, and the speed comes back 0.3 s after the first.
    controller->OnObstacleHit();
    EXPECT_EQ(Speed(), controller->_slowSpeed);
    EXPECT_EQ(RigSpeed(), controller->_slowSpeed);
    Frame::RunFor(0.2f);
    controller->OnObstacleHit();
    // This is 0.32 s after the first hit and 0.12 s after the second. Had the second hit restarted
    // the 0.3 s slowdown, the speed would still be low here.
    Frame::RunFor(0.12f);
    EXPECT_EQ(Speed(), controller->_normalSpeed);
    EXPECT_EQ(RigSpeed(), controller->_normalSpeed);

    // An obstacle counts once, and flies off up, right and ahead; other colliders are ignored.
    const Vec3 reach = player->_sideMovParent->GetInChildren<PlayerTrigger>()->Object().Position();
    // The lamp has a trigger collider and a kinematic body like an obstacle might, but no
    // TriggerObject.
    GameObject& plain = level->Object().Child("Lamp", reach);
    plain.Add<BoxCollider>(Vec3(5)).IsTrigger = true;
    plain.Add<Rigidbody>().IsKinematic = true;
    TriggerObject* obstacle = level->Object().GetAllInChildren<TriggerObject>().front();
    obstacle->Object().SetPosition(reach + player->Object().Forward() * 2.f);
    Frame::Run();
    Frame::Run();
    EXPECT_TRUE(obstacle->Triggered());
    EXPECT_EQ(Speed(), controller->_slowSpeed);
    const auto* box = obstacle->Object().Get<Collider>();
    const auto* body = obstacle->Object().Get<Rigidbody>();
    // The collider turns solid and the body is handed to physics, which is what lets the velocity
    // below carry the obstacle off.
    EXPECT_FALSE(box->IsTrigger);
    EXPECT_FALSE(body->IsKinematic);
    // The sideways velocity is checked as a range from 10 to 30, with a little room for rounding,
    // and not as one value.
    EXPECT_GE(body->Velocity.x, 10 - 1e-3f);
    EXPECT_LE(body->Velocity.x, 30 + 1e-3f);
    EXPECT_GT(body->Velocity.z, 14);
    // Back in his way once he is up to speed again, it is not counted a second time.
    Frame::RunFor(0.4f);
    ASSERT_EQ(Speed(), controller->_normalSpeed);
    auto* knocked = obstacle->Object().Get<Rigidbody>();
    // Made kinematic again so that its velocity does not carry it off before the contact can be
    // noticed.
    knocked->IsKinematic = true;
    obstacle->Object().SetPosition(player->_sideMovParent->GetInChildren<PlayerTrigger>()->Object().Position());
    Frame::Run();
    Frame::Run();
    EXPECT_EQ(Speed(), controller->_normalSpeed);
}

TEST_F(Chase, TheFinishStopsBothForGoodAndWinsAfterItsDelay) {
    Frame::RunFor(0.7f);
    // Leaves a return to normal speed pending, due 0.3 s later. The finish has to outlive it,
    // which the 0.5 s wait below checks.
    controller->OnObstacleHit();
    level->OnPlayerReachedFinish();
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(RigSpeed(), 0);
    // A slowdown still wearing off does not set them running again.
    Frame::RunFor(0.5f);
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(RigSpeed(), 0);
    // Drags no longer steer.
    const float target = TargetX();
    // Sent through the input handler and not through Drag, because the link between the handler
    // and the player is what the finish must cut.
    game->_cameramanChaseController->_inputHandler->DragInput(PointerEvent{.delta = {80, 0}});
    EXPECT_EQ(TargetX(), target);

    level->OnTargetReachedFinish();
    EXPECT_EQ(level->MomSplineFollower->Speed, 0);
    // The player's finish alone has not won by now. After the target's finish, nothing is reported
    // at 0.9 s and exactly one win by 1.1 s.
    Frame::RunFor(0.9f);
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(0.2f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
