/*
 * Lets a climber swing down a facade on a rope and checks what touches and collisions do to the
 * descent. The fixture loads the real content but switches all its collision things off; Meet
 * brings a chosen one back right on the climber. Press and Lift go through the engine's input, and
 * most tests first call PastIntro, because touches are ignored until the camera intro is over.
 * Results arrive through Finished and gather in outcomes.
 */
#include <gtest/gtest.h>

#include "content/minigames/ropedrop/RopeDrop.h"
#include "engine/Frame.h"
#include "engine/effects/Rope.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "minigames/ropedrop/RopeDropCollision.h"
#include "minigames/ropedrop/RopeDropMinigameManager.h"

namespace {

using namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts;

constexpr Vec2 Screen{540, 1000};
// Drop is how far one full swing lowers the climber, counted in units of Half(). The variable
// Frame is one frame's length in seconds; Frame:: still means the engine's, since a name before ::
// is not looked up among variables.
constexpr float Drop = 2.5f, Frame = 1.f / 60;

/// The facade with everything on it switched off, so that each test puts in the climber's way only what it is about.
class RopeDrop : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<RopeDropMinigameManager&>(content::RopeDrop().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->ActivateMiniGame(0, false);
        climber = game->Character();
        for (auto* thing : Scene::FindAll<RopeDropCollision>()) {
            // The references are kept so that Meet can find things again after they have been
            // switched off.
            things.emplace_back(thing);
            thing->Object().SetActive(false);
        }
    }

    void PastIntro() const {
        Frame::RunFor(4);
        // A failed ASSERT in a helper leaves only the helper, so the calling test records the
        // failure and still runs on.
        ASSERT_TRUE(climber->IsInteractable());
    }
    static void Press() {
        Input::Press(0, Screen);
        Frame::Run();
    }
    static void Lift() {
        Input::Release(0, Screen);
        Frame::Run();
    }
    Vec3 At() const { return climber->Object().Position(); }
    float Half() const { return climber->_swingYHalf; }

    /// Puts the first thing of that type right on the climber, where the next physics step finds it.
    RopeDropCollision& Meet(CollisionTypes type) const {
        for (const auto& thing : things) {
            if (thing->CollisionType != type) continue;
            const Collider& collider = *thing->Object().Get<Collider>();
            const Vec3 reach = climber->GetAnimator().GetInChildren<CapsuleCollider>()->WorldCenter();
            // Shifts the thing by the gap between the two collider centres, as its own centre may
            // lie away from its origin. With the origin at 1, the centre at 3 and the climber's
            // capsule at 10, the origin goes to 1 + 10 - 3 = 8 and the centre lands on 10.
            thing->Object().SetActive(true).SetPosition(thing->Object().Position() + reach - collider.WorldCenter());
            Frame::Run();
            return *thing;
        }
        // Stops the test when the content holds no such thing, so no case passes without its
        // collision.
        throw std::runtime_error("no such thing on the facade");
    }

    Ref<RopeDropMinigameManager> game;
    Ref<RopeDropCharacter> climber;
    std::vector<Ref<RopeDropCollision>> things;
    std::vector<bool> outcomes;
};

TEST_F(RopeDrop, TouchesDuringTheCameraIntroAreIgnored) {
    Frame::RunFor(0.5);
    const Vec3 start = At();
    Press();
    Frame::RunFor(1);
    Lift();
    EXPECT_FALSE(climber->IsInteractable());
    EXPECT_EQ(At(), start);
}

TEST_F(RopeDrop, AHeldFingerSwingsDownOneDropAfterAnotherAndTheHandGoesAtTheFirstReturn) {
    PastIntro();
    int returns = 0;
    climber->CloseTuto.Add([&returns] { ++returns; });
    const Vec3 start = At();
    Press();
    // Every time it is back against the wall, it is one more drop down.
    std::vector<float> atWall;
    float furthest = start.z;
    // 150 frames are 2.5 s, long enough for two complete swings.
    for (int frame = 0; frame < 150; ++frame) {
        Frame::Run();
        furthest = std::min(furthest, At().z);
        // A swing ends exactly on StartZ, so comparing without a tolerance works. The height is
        // noted only when it differs from the last one, since the climber may spend several frames
        // at the wall.
        if (At().z == climber->StartZ() && (atWall.empty() || atWall.back() != At().y)) atWall.push_back(At().y);
        if (frame == 20) {
            EXPECT_EQ(returns, 0);
        }
    }
    EXPECT_GE(returns, 2);
    ASSERT_GE(atWall.size(), 2u);
    // The first return lies 2.5 times Half() below the start and the second 5 times.
    EXPECT_NEAR(atWall[0], start.y - Drop * Half(), 1e-3f);
    EXPECT_NEAR(atWall[1], start.y - 2 * Drop * Half(), 1e-3f);
    // The turn comes 40% of the way out.
    EXPECT_NEAR(furthest, climber->SwingZ() * 0.4f, 1);
    EXPECT_TRUE(climber->IsSwinging());
}

TEST_F(RopeDrop, LiftingMidSwingStopsTheDropAndSwingsBackInTimeToTheDistance) {
    PastIntro();
    Press();
    Frame::RunFor(0.3);
    Lift();
    const Vec3 lifted = At();
    ASSERT_LT(lifted.z, climber->StartZ());
    // A full swing width takes 0.75 s to come back, and a shorter way takes its share: lifted
    // halfway out, the climber would need 0.375 s.
    const float expected = 0.75f * (climber->StartZ() - lifted.z) / (climber->StartZ() - climber->SwingZ());
    float seconds = 0;
    // The limit of 2 s keeps the loop from running forever should the climber never reach the
    // wall.
    while (At().z != climber->StartZ() && seconds < 2) {
        Frame::Run();
        seconds += Frame;
        EXPECT_FLOAT_EQ(At().y, lifted.y);
    }
    EXPECT_NEAR(seconds, expected, 2 * Frame);
    Frame::RunFor(1.5);
    EXPECT_FALSE(climber->IsSwinging());
    EXPECT_FLOAT_EQ(At().y, lifted.y);
}

TEST_F(RopeDrop, APressDuringASwingChangesNothing) {
    PastIntro();
    Press();
    Frame::RunFor(0.2);
    const Vec3 target = climber->Target();
    // Calls the handler directly, because the finger is already down and the swing is under way.
    // The target must stay the one chosen at the first press.
    climber->OnInputManagerSelected();
    EXPECT_EQ(climber->Target(), target);
}

TEST_F(RopeDrop, ALiftBeforeTheClimberHasMovedLetsTheSwingGoOnAndTheNextOneFollow) {
    PastIntro();
    const Vec3 start = At();
    // Up again in the next frame, before the swing's first move.
    Press();
    Lift();
    EXPECT_FALSE(climber->IsSwinging());
    Frame::RunFor(1.3);
    EXPECT_TRUE(climber->IsSwinging());
    // Already lower than one whole drop, so a second swing has begun with no finger on the screen.
    EXPECT_LT(At().y, start.y - Drop * Half());
    // The next press and lift end it.
    Press();
    Frame::RunFor(0.1);
    Lift();
    Frame::RunFor(1.5);
    EXPECT_FALSE(climber->IsSwinging());
}

TEST_F(RopeDrop, ClothesAreWornAndGoneFromTheLineAndACoinOnlyGivesFeedback) {
    PastIntro();
    RopeDropCollision& jeans = Meet(CollisionTypes::Pants);
    EXPECT_FALSE(jeans.Object().ActiveSelf());
    EXPECT_FALSE(climber->_oldpants->ActiveSelf());
    EXPECT_TRUE(climber->_pants->ActiveSelf());
    // Each piece changes only its own part of the outfit, so the shirt is still missing here and
    // the trousers stay on when it arrives.
    EXPECT_FALSE(climber->_shirt->ActiveSelf());

    RopeDropCollision& shirt = Meet(CollisionTypes::Shirt);
    EXPECT_FALSE(shirt.Object().ActiveSelf());
    EXPECT_TRUE(climber->_shirt->ActiveSelf());
    EXPECT_TRUE(climber->_pants->ActiveSelf());

    RopeDropCollision& coin = Meet(CollisionTypes::Coin);
    Frame::Run();
    EXPECT_TRUE(coin._particleSystem->ActiveSelf());
    EXPECT_EQ(coin._animator->CurrentState(), "Coin");
    EXPECT_TRUE(climber->IsInteractable());
    Frame::RunFor(3);
    EXPECT_TRUE(outcomes.empty());
}

// One way for the run to end; drops says whether the climber falls below the hazard or stays at
// the same height.
struct HazardCase {
    CollisionTypes type;
    bool drops;
};

class RopeDropHazard : public RopeDrop, public testing::WithParamInterface<HazardCase> {};

TEST_P(RopeDropHazard, EndsTheRunLetsGoOfTheRopeAndOffersTheSecondChanceAfterTheFall) {
    PastIntro();
    const Vec3 before = At();
    RopeDropCollision& hazard = Meet(GetParam().type);
    EXPECT_FALSE(climber->IsInteractable());
    // Both heights are read before the fall, as the expected end is worked out from them.
    const float hazardY = hazard.Object().Position().y, modelY = climber->GetAnimator().Position().y;
    Frame::RunFor(0.6);
    // The climber moves by as much as brings its model to 10 below the hazard. With the climber at
    // 100, the model at 98 and the hazard at 95, it ends at 100 - 98 + 95 - 10 = 87, which puts
    // the model at 85.
    EXPECT_FLOAT_EQ(At().y, GetParam().drops ? before.y - modelY + hazardY - 10 : before.y);
    // The rope hangs by itself, and the camera stays where it was.
    for (GameObject* child : climber->_rope->Children()) {
        if (const auto* attachment = child->Get<RopeAttachment>()) {
            EXPECT_EQ(attachment->Target, climber->_rope);
        }
    }
    EXPECT_EQ(game->CurrentLevel()->RopeCamera->Object().Parent(), &game->Object());
    EXPECT_TRUE(outcomes.empty());
    // No further touch moves it, and the death clip's end brings the second chance, which alone is a loss.
    Press();
    Lift();
    Frame::RunFor(2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

// Names each case after its collision type; GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RopeDropHazard,
                         testing::Values(HazardCase{CollisionTypes::Die, true},
                                         HazardCase{CollisionTypes::Awning, false}),
                         [](const auto& info) { return std::string(EnumName(info.param.type)); });

TEST_F(RopeDrop, TheFinishLineLandsTheClimberAndWinsAfterTheFullDelay) {
    PastIntro();
    Meet(CollisionTypes::FinishLine);
    EXPECT_FALSE(climber->IsInteractable());
    EXPECT_EQ(game->CurrentLevel()->RopeCamera->Object().Parent(), &game->Object());
    // The win falls between 1.6 and 1.8 s after the contact, so the first check shows that it does
    // not come early.
    Frame::RunFor(1.6);
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(0.2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    Frame::RunFor(0.5);
    // Read relative to the model's parent, so the expected numbers do not depend on how high the
    // climber was when it met the line.
    const Vec3 landed = climber->GetAnimator().LocalPosition();
    EXPECT_NEAR(landed.x, 33.5f, 1e-3f);
    EXPECT_NEAR(landed.y, 205, 1e-3f);
    EXPECT_NEAR(landed.z, 10, 1e-3f);
}

}  // namespace
