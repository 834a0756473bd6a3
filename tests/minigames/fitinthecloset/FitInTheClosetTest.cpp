/*
 * Plays the closet game from its real content and checks how body parts answer drags, when they
 * count as safe, and whether the countdown or the full fit decides the level. Parts are moved
 * either through their drag handler or by placing the handle and letting physics run. Safety then
 * shows in the colour, the animators and the end of the level. The last tests leave the game aside
 * and check the solver that bends an arm towards a target.
 */
#include <gtest/gtest.h>

#include "content/minigames/fitinthecloset/FitInTheCloset.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "minigames/fitinthecloset/FitInTheClosetMinigameManager.h"
#include "minigames/fitinthecloset/InverseKinematicControl.h"

namespace {

using namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;

/// A level of the closet game, played until its parts take drags.
class Closet : public testing::Test {
protected:
    void Start(int levelIndex = 0) {
        game = &dynamic_cast<FitInTheClosetMinigameManager&>(content::FitInTheCloset().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->ActivateMiniGame(levelIndex, false);
        level = game->CurrentLevel();
        level->OnEnd.Add([this](bool success) { ends.push_back(success); });
        // Lets the opening pass. A fatal failure here happens inside SetUp, so the body of the
        // test is skipped.
        Frame::RunFor(3);
        ASSERT_FALSE(level->IsFinished);
    }
    void SetUp() override { Start(); }

    FitInTheClosetBodyPartBehaviour& Part(int index) const { return *level->PlayboyBehaviour->Parts().at(index); }
    /// Puts a part straight onto its first zone, or well away from it, and lets the physics see it.
    void Place(int index, bool inside) const {
        GameObject& handle = *Part(index)._target;
        const Vec3 zone = Part(index)._safetyCheckers.front()->Object().Position();
        handle.SetPosition(inside ? zone : zone + Vec3(0, -0.6f, 0));
        Frame::RunFor(0.1);
    }
    void Drag(int index, Vec2 delta) const { Part(index).OnDrag(PointerEvent{.delta = delta}); }
    Color BallColor(int index) const { return Part(index).Object().GetInChildren<MeshRenderer>()->GetColor(); }

    Ref<FitInTheClosetMinigameManager> game;
    Ref<FitInTheClosetLevelManager> level;
    // The level's own end and the game's final result are kept apart, because after a loss a
    // second chance lies between them.
    std::vector<bool> outcomes, ends;
};

TEST_F(Closet, DragMovesAgainstTheFingersXWithItsYAndBoundsPullBackByAShare) {
    FitInTheClosetBodyPartBehaviour& part = Part(1);
    GameObject& target = *part._target;
    target.SetLocalPosition({1, 2, 3});
    // Equal bounds of zero do not limit the part: x goes from 1 to 0.5 and y from 2 to 2.3 without
    // being pulled towards zero.
    part._minZ = part._maxZ = part._minY = part._maxY = 0;
    Drag(1, {50, 30});
    EXPECT_NEAR(target.LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(target.LocalPosition().y, 2.3f, 1e-5f);
    EXPECT_FLOAT_EQ(target.LocalPosition().z, 3);

    // Past the bound of x, the overshoot shrinks by the share frame time x speed, not to nothing.
    part._minZ = 0.8f;
    part._maxZ = 2;
    target.SetLocalPosition({1, 2, 3});
    Drag(1, {100, 0});
    const float t = Math::Clamp01(Time::Delta() * part._speed);
    EXPECT_NEAR(target.LocalPosition().x, 0 + (0.8f - 0) * t, 1e-4f);
    // Being strictly below the bound tells a pull by a share from a plain clamp.
    EXPECT_LT(target.LocalPosition().x, 0.8f);

    part.Enabled = false;
    Drag(1, {100, 100});
    // A part that is switched off ignores the drag, so x is still where the last pull left it.
    EXPECT_NEAR(target.LocalPosition().x, 0.8f * t, 1e-4f);
}

TEST_F(Closet, APartTurnsGreenInItsZoneAndBackToTheWarningWhenPulledOut) {
    FitInTheClosetBodyPartBehaviour& part = Part(2);
    Place(2, true);
    EXPECT_TRUE(part.IsSafe);
    EXPECT_EQ(BallColor(2), part._correctColor);
    EXPECT_EQ(level->PlayboyBehaviour->Animator->CurrentState(), "Smile");

    Place(2, false);
    EXPECT_FALSE(part.IsSafe);
    EXPECT_EQ(BallColor(2), part._warningColor);
    // The part's animator is on while it plays the warning and is switched off again once the part
    // is back in its zone.
    EXPECT_TRUE(part._animator->Enabled());
    EXPECT_TRUE(part._animator->GetBool("WillFail"));

    Place(2, true);
    EXPECT_TRUE(part.IsSafe);
    EXPECT_FALSE(part._animator->Enabled());
}

TEST_F(Closet, APartInOnlyOneOfItsZonesIsNotSafe) {
    FitInTheClosetBodyPartBehaviour& part = Part(3);
    auto& second = level->Object().Child("Second zone", {5, 5, 5});
    second.Add<BoxCollider>(Vec3(0.1f)).IsTrigger = true;
    auto& zone = second.Add<FitInTheCloset_SafetyChecker>();
    zone.BodyPart = BodyPart::LeftLeg;
    zone.IsOnDeathZone = true;
    // Added behind the part's own zone, so Place still aims at the first one. The new zone lies
    // far off and stays marked as dangerous, which is enough to keep the part unsafe.
    part._safetyCheckers.push_back(zone);
    Place(3, true);
    EXPECT_FALSE(part.IsSafe);
    EXPECT_EQ(BallColor(3), part._warningColor);
}

TEST_F(Closet, TheCountdownReadsWholeSecondsAndItsEndLosesIntoTheSecondChance) {
    FitInTheClosetTimer& timer = *game->_timer;
    ASSERT_TRUE(timer.IsTimeTicking);
    // Three seconds have passed since activation but less than 2.1 were counted, so the clock
    // starts after the opening and not with it.
    EXPECT_EQ(timer.TimeRemaining() > timer.TimeLimit - 2.1f, true);
    const std::string text = timer._timerText->GetText();
    EXPECT_EQ(text.back(), 's');
    // The label shows the time as it was before the last frame was taken off, so that frame is
    // added back: 7.995 left after a frame of 0.01 still reads 8. The conversion to a number stops
    // at the unit.
    EXPECT_EQ(std::stoi(text), int(timer.TimeRemaining() + Time::Delta()));

    // A fresh start says the whole limit, without the unit.
    timer.StartTimer();
    EXPECT_EQ(timer._timerText->GetText(), std::to_string(int(timer.TimeLimit)));

    Frame::RunFor(timer.TimeLimit + 0.1);
    EXPECT_FALSE(timer.IsTimeTicking);
    EXPECT_TRUE(level->IsFinished);
    EXPECT_TRUE(std::ranges::none_of(level->PlayboyBehaviour->Parts(), [](const auto& p) { return p->Enabled; }));
    // The level reports its loss within this wait, while the game's result needs the further two
    // seconds below.
    Frame::RunFor(3.5);
    EXPECT_EQ(ends, std::vector<bool>{false});
    // Without a popup on the screen the second chance ends as a loss.
    Frame::RunFor(2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(Closet, OnceTheBodyFitsTheCountdownCannotLose) {
    game->_timer->StartTimer();
    // Stops 1.8 seconds short of the limit. Placing five parts takes 0.1 seconds each, so about
    // 1.3 seconds remain when the body fits, and the 8 seconds below run well past them.
    Frame::RunFor(game->_timer->TimeLimit - 1.8);
    for (int i = 0; i < 5; ++i) Place(i, true);
    Frame::RunFor(8);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST(ClosetLevels, EveryPartStartsOutOfItsZone) {
    for (int index : {0, 1}) {
        auto& game = dynamic_cast<FitInTheClosetMinigameManager&>(content::FitInTheCloset().Instantiate());
        game.ActivateMiniGame(index, false);
        Frame::RunFor(3);
        for (const auto& part : game.CurrentLevel()->PlayboyBehaviour->Parts()) {
            EXPECT_TRUE(part->Enabled);
            // A part that began inside its zone would be solved without a drag.
            EXPECT_FALSE(part->IsSafe) << "level " << index << ", " << part->Object().Name;
        }
        game.Object().Destroy();
        Frame::Run();
    }
}

TEST(ClosetLevels, AnIndexBeyondTheLevelsWrapsAround) {
    auto& game = dynamic_cast<FitInTheClosetMinigameManager&>(content::FitInTheCloset().Instantiate());
    // One more than the number of levels wraps to index 1, not 0; with two levels, 3 leaves a
    // remainder of 1.
    game.ActivateMiniGame(int(game._levels.size()) + 1, false);
    EXPECT_EQ(game.CurrentLevel()->Object().Name, "Closet Pretzel");
}

/// An arm that hangs down its own -y, as the puppet's do.
struct Arm {
    GameObject& root = GameObject::Create("Arm");
    // The shoulder sits at height 1.5 and both bones are 0.3 long, so the hand reaches 0.6 from
    // there. The elbow hint lies in front, at z 1.
    GameObject& upper = root.Child("Upper", {0, 1.5f, 0});
    GameObject& fore = upper.Child("Fore", {0, -0.3f, 0});
    GameObject& hand = fore.Child("Hand", {0, -0.3f, 0});
    GameObject& elbow = root.Child("Elbow", {0, 1.2f, 1});
    GameObject& target = root.Child("Target");
    InverseKinematicControl& ik = root.Add<InverseKinematicControl>();

    Arm() {
        ik.upperArm = upper;
        ik.forearm = fore;
        ik.hand = hand;
        ik.elbow = elbow;
        ik.target = target;
        // A quarter turn about x takes the bones' own -y, along which this arm hangs, onto +z.
        ik.uppperArm_OffsetRotation = ik.forearm_OffsetRotation = {-90, 0, 0};
        ik.handMatchesTargetRotation = false;
    }
};

TEST(InverseKinematics, TheHandReachesATargetWithinReachAndTheElbowBendsTowardsItsHint) {
    Arm arm;
    struct Case {
        Vec3 target;
    };
    // The targets lie about 0.3, 0.45 and 0.46 from the shoulder, all inside the reach of 0.6.
    for (const Case& c : {Case{{0.3f, 1.5f, 0}}, Case{{0, 1.9f, 0.2f}}, Case{{-0.2f, 1.1f, -0.1f}}}) {
        arm.target.SetPosition(c.target);
        Frame::Run();
        EXPECT_NEAR(glm::distance(arm.hand.Position(), c.target), 0, 0.01f) << c.target.x << " " << c.target.y;
        EXPECT_GT(arm.fore.Position().z, 0) << "the elbow bends towards its hint";
    }
}

TEST(InverseKinematics, AnOutOfReachTargetStretchesTheArmTowardsIt) {
    Arm arm;
    // Two units from the shoulder, far beyond the reach of 0.6, so a straight arm ends just short
    // of x 0.6 at shoulder height.
    arm.target.SetPosition({2, 1.5f, 0});
    Frame::Run();
    EXPECT_NEAR(arm.hand.Position().y, 1.5f, 0.03f);
    EXPECT_GT(arm.hand.Position().x, 0.58f);
    // No triangle has these sides, and an arccosine outside its range gives NaN, which would
    // spread into the rotations of the arm.
    EXPECT_TRUE(std::isfinite(arm.ik.Angle()));
}

}  // namespace
