/*
 * Checks a thief's run past laser grids: what counts a grid, when a limb is safe, and how being
 * caught ends slow motion. The thief announces a passed obstacle, the rig counts it, and the rig
 * reports the finish once the thief's victory reaches it. The tests call the drag, touch and
 * trigger handlers directly, so the order of events is theirs to choose. Slow motion works through
 * the global time scale, so a test that starts it has to end at 1.
 */
#include <gtest/gtest.h>

#include "content/minigames/dodgethief/DodgeThief.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/fitinthecloset/DodgeThiefLevelManager.h"

namespace {

using namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;

/// A thief with one limb, a rig with three grids and a tap surface, wired as a level wires them.
struct Heist {
    GameObject& root = GameObject::Create("Heist");
    DodgeThiefTapInputListener& listener = root.Child("Touch").Add<DodgeThiefTapInputListener>();
    GameObject& thiefObject = root.Child("Thief");
    ThiefBodyController& thief = thiefObject.Add<ThiefBodyController>();
    DodgeThiefCameraBehaviour& rig = root.Child("Rig").Add<DodgeThiefCameraBehaviour>();
    // These two are pointers because their objects are made in the constructor body.
    DodgeThiefBodyPartBehaviour* limb = nullptr;
    DodgeThiefBodyLaserChecker* checker = nullptr;
    int finishes = 0;

    explicit Heist(LevelType type) {
        thiefObject.Add<Animator>().State("Idle");
        // The height of 1 is the starting point for the positions expected after a drag.
        GameObject& handle = thiefObject.Child("Hand", {0, 1, 0});
        limb = &handle.Add<DodgeThiefBodyPartBehaviour>();
        limb->_target = handle;
        limb->ConrolPoint = handle.Child("Ball");
        limb->IsHorizontal = type == LevelType::Horizontal;
        limb->_minX = -1;
        limb->_maxX = 1;
        // For a limb of a vertical level these two bound the local z instead of y.
        limb->_minY = -0.5f;
        limb->_maxY = 0.5f;
        limb->_correctColor = Colors::White;
        limb->_warningColor = Color::Hex(0xff0000);
        checker = &handle.Add<DodgeThiefBodyLaserChecker>();
        checker->BodyPartBehaviour = *limb;
        limb->_laserCheckers.push_back(*checker);
        thief._bodyPartBehaviours.push_back(*limb);
        thief.CameraBehaviour = rig;
        for (int i = 0; i < 3; ++i) {
            rig._laserObstacleBehaviours.push_back(
                root.Child("Grid " + std::to_string(i)).Add<LaserObstacleBehaviour>());
        }
        thief.Initialize(listener, type);
        rig.Initialize(thief);
        rig.OnFinish.Add([this] { ++finishes; });
        // Carries a pass from the thief to the rig; this is how the thief's own call raises the
        // rig's count in the vertical test.
        thief.OnPassed.Add(&rig, &DodgeThiefCameraBehaviour::ObstaclePassed);
    }
    // Goes straight to the limb's handler, without a pointer or a hit test; 100 pixels are worth 1
    // unit.
    void Drag(Vec2 delta) const { limb->OnDrag(PointerEvent{.delta = delta}); }
};

TEST(DodgeThief, AVerticalLevelCountsEachLandingAndTheFinishThenWins) {
    Heist heist(LevelType::Vertical);
    for (int grid = 1; grid <= 3; ++grid) {
        heist.thief.LaserObstaclePassed();
        EXPECT_EQ(heist.rig.PassedCount(), grid);
        EXPECT_EQ(heist.finishes, 0);
        // A rope level leaves its grids on; the landing trigger switches them off.
        EXPECT_TRUE(heist.rig._laserObstacleBehaviours[size_t(grid - 1)]->Object().ActiveSelf());
    }
    // Three counted grids alone do not finish the run; the victory does.
    heist.thief.OnVictory();
    EXPECT_EQ(heist.finishes, 1);
}

TEST(DodgeThief, AHorizontalRigSwitchesOffEachGridItCounts) {
    Heist heist(LevelType::Horizontal);
    heist.rig.ObstaclePassed();
    // The count picks the grid: the first pass switches off grid 0 and leaves grid 1 on.
    EXPECT_FALSE(heist.rig._laserObstacleBehaviours[0]->Object().ActiveSelf());
    EXPECT_TRUE(heist.rig._laserObstacleBehaviours[1]->Object().ActiveSelf());
    heist.rig.ObstaclePassed();
    heist.rig.ObstaclePassed();
    EXPECT_EQ(heist.finishes, 0);
    heist.thief.OnVictory();
    EXPECT_EQ(heist.finishes, 1);
}

TEST(DodgeThief, DragsFollowTheFingerAndARopeLimbMovesAlongItsZ) {
    struct Case {
        LevelType type;
        Vec2 delta;
        Vec3 expected;
    };
    // The bounds pull an overshoot back by the share frame time x 50.
    Frame::Run();
    // The last case drags 200 pixels, which takes z to 2, past its bound of 0.5. With a frame of
    // 0.01 seconds the share is 0.5 and z ends at 1.25; from 0.02 seconds up the share is held at
    // 1 and z lands on the bound. The share is worked out once, before the loop, so it relies on
    // later frames having the same length.
    const float t = Math::Clamp01(Time::Delta() * 50), over = 2 + (0.5f - 2) * t;
    // A horizontal limb takes 30 and 20 pixels as 0.3 in x and 0.2 in y. A vertical one turns the
    // same upward drag into 0.2 of z and keeps its height of 1.
    for (const Case& c :
         {Case{LevelType::Horizontal, {30, 20}, {0.3f, 1.2f, 0}},
          Case{LevelType::Vertical, {-30, 20}, {-0.3f, 1, 0.2f}}, Case{LevelType::Vertical, {0, 200}, {0, 1, over}}}) {
        Heist heist(c.type);
        // Switched on by hand, as no jump is played here to do it.
        heist.limb->Enabled = true;
        // The hand starts at 1, above the bound of 0.5 set up for it, and would be pulled down; a
        // bound of 2 leaves room for the expected 1.2.
        if (c.type == LevelType::Horizontal) heist.limb->_maxY = 2;
        heist.Drag(c.delta);
        const Vec3 at = heist.limb->_target->LocalPosition();
        EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-4f) << at.x << " " << at.y << " " << at.z;
        heist.root.Destroy();
        Frame::Run();
    }
}

TEST(DodgeThief, ASafeSpotCountsOnlyOnceTheLimbHasLeftTheDangerAndThenTimeRunsNormally) {
    Heist heist(LevelType::Horizontal);
    // The jump comes first and the animation's call second; after both, time is slow, and within
    // 0.3 seconds the limb takes drags.
    heist.thief.JumpAndActivateInput();
    heist.thief.ActivateIKFromAnim();
    EXPECT_FLOAT_EQ(Time::Scale(), heist.thief.SlowMotionSpeed);
    Frame::RunFor(0.3);
    ASSERT_TRUE(heist.limb->Enabled);

    GameObject& target = heist.root.Child("Gap");
    // The tag is what marks this volume as a safe spot for the checker.
    target.Tag = "Target";
    auto& gap = target.Add<BoxCollider>(Vec3(0.2f));
    gap.IsTrigger = true;
    heist.checker->IsOnDeathZone = true;  // as a danger volume leaves it
    heist.limb->ChangeMaterial(false);
    heist.checker->OnTriggerStay(gap);
    EXPECT_FALSE(heist.limb->IsSafe);

    heist.checker->IsOnDeathZone = false;
    heist.checker->OnTriggerStay(gap);
    // This thief has a single limb, so once it is safe the whole body is: time returns to normal
    // and the limb stops taking drags.
    EXPECT_TRUE(heist.limb->IsSafe);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(heist.limb->Enabled);
    // A failed EXPECT does not stop the test, so this still restores the global scale for the next
    // one.
    Time::SetScale(1);
}

TEST(DodgeThief, AGridMetMidJumpStartsNoJumpAndBeingCaughtRestoresTime) {
    Heist heist(LevelType::Horizontal);
    GameObject& grid = heist.rig._laserObstacleBehaviours[0]->Object();
    auto& thiefBox = heist.thiefObject.Add<BoxCollider>(Vec3(0.5f));
    heist.thief.JumpAndActivateInput();
    heist.thief.ActivateIKFromAnim();
    heist.thief.Animator->SetTrigger("Probe");
    // The thief's box enters a grid while the jump is on; the jump and its slow motion must both
    // carry on unchanged.
    grid.Get<LaserObstacleBehaviour>()->OnTriggerEnter(thiefBox);
    EXPECT_TRUE(heist.thief.IsJumped);
    EXPECT_FLOAT_EQ(Time::Scale(), heist.thief.SlowMotionSpeed);

    GameObject& beamObject = heist.root.Child("Beam");
    auto& beam = beamObject.Add<DodgeThiefLaserBehaviour>();
    beam.ThiefBodyController = heist.thief;
    int caught = 0;
    heist.thief.OnCaught.Add([&] { ++caught; });
    auto& limbBox = heist.limb->Object().Add<SphereCollider>(0.1f);
    // The limb's collider, not the thief's box, touches the beam, so one limb is enough to be
    // caught.
    beam.OnTriggerEnter(limbBox);
    EXPECT_TRUE(heist.thief.IsCaught);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Later beams and landings change nothing.
    beam.OnTriggerEnter(limbBox);
    heist.thief.ShowRewarded();
    EXPECT_EQ(caught, 1);
}

TEST(DodgeThief, OnlyTheFirstTapStartsTheRun) {
    Heist heist(LevelType::Horizontal);
    heist.thief.MoveSpeed = 2;
    heist.thief.RegisterInputManager();
    heist.listener.OnTouch();
    EXPECT_FALSE(heist.listener.Object().ActiveSelf());
    EXPECT_TRUE(heist.thief.Animator->GetBool("Run"));
    // The flag is cleared and the listener, which switched itself off, is turned on again;
    // otherwise a second start could not be told from the first.
    heist.thief.Animator->SetBool("Run", false);
    heist.listener.Object().SetActive(true);
    heist.listener.OnTouch();
    EXPECT_FALSE(heist.thief.Animator->GetBool("Run"));
}

TEST(DodgeThiefLevels, AnIndexBeyondTheLevelsWrapsAround) {
    // Uses the real content instead of the hand-wired scene. A cast to a reference throws if the
    // object is not this manager, so a wrong type ends the test here.
    auto& game = dynamic_cast<DodgeThiefMinigameManager&>(content::DodgeThief().Instantiate());
    game.ActivateMiniGame(3, false);
    EXPECT_EQ(game.CurrentLevel()->LevelType, LevelType::Vertical);
}

}  // namespace
