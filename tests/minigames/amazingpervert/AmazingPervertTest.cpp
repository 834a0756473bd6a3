/*
 * Drives the garden party mini-game frame by frame and checks who sees the sneaker, when, and how
 * the game ends. A fixture builds the scene, starts the game and collects its results in a list.
 * Tests about walking and sight stop the guests' clips and, where a look is wanted, raise its
 * event by hand; the last two leave the clips running to test the timing of looks. Positions and
 * touches are set first and frames are run after them, so that the game can react.
 */
#include <gtest/gtest.h>

#include "content/minigames/amazingpervert/GardenParty.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "minigames/amazingpervert/Amazing_MinigameManager.h"

namespace {

using namespace MiniGames::Amazing_Minigame::Amazing_Scripts;

constexpr Vec2 Screen{540, 1000};

/// The garden party, its guests' clips stopped unless a test wants them, so that each test says who looks and when.
class Sneaking : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<Amazing_MinigameManager&>(content::GardenParty().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->ActivateMiniGame(0, false);
        gameplay = game->_gameplay;
        sneaker = gameplay->_player;
        Frame::Run();
    }

    void StopGuests() const {
        for (const auto& guest : gameplay->_enemies) {
            // With the animator off no clip raises the warning, so a test that wants a live look
            // sends the event itself.
            guest->_animator->SetEnabled(false);
            // Well out of the way: the first look is seconds off.
            guest->StartLookingSequence(1000);
        }
    }
    // Sets x, keeps the depth and puts the sneaker at height 0, then runs one frame so that the
    // game sees the new place.
    void StandAt(float x) const {
        sneaker->Object().SetPosition({x, 0, sneaker->Object().Position().z});
        Frame::Run();
    }
    Amazing_Enemy& Guest(int index) const { return *gameplay->_enemies.at(size_t(index)); }
    static float BushX(const Amazing_Enemy& guest) {
        // The bush shares the guest's parent and is found by name, so renaming a guest without its
        // bush breaks the lookup.
        return guest.Object().Parent()->Find(guest.Object().Name + "'s bush")->Position().x;
    }

    Ref<Amazing_MinigameManager> game;
    Ref<Amazing_Gameplay> gameplay;
    Ref<Amazing_Player> sneaker;
    std::vector<bool> outcomes;
};

TEST_F(Sneaking, AHeldFingerWalksTowardsWorldLeftAndALiftedOneStops) {
    StopGuests();
    const float start = sneaker->Object().Position().x;
    Input::Press(0, Screen);
    Frame::RunFor(1);
    EXPECT_TRUE(sneaker->isMoving());
    // One second of walking to the left takes the sneaker one _speed down the x axis; the margin
    // allows for frame steps.
    EXPECT_NEAR(sneaker->Object().Position().x, start - sneaker->_speed, 0.1f);
    EXPECT_EQ(sneaker->_body->Velocity, -Math::Right * sneaker->_speed);
    Input::Release(0, Screen);
    Frame::Run();
    const float stopped = sneaker->Object().Position().x;
    Frame::RunFor(0.5);
    EXPECT_FALSE(sneaker->isMoving());
    EXPECT_FLOAT_EQ(sneaker->Object().Position().x, stopped);
}

struct Sighting {
    const char* what;
    /// Where the sneaker stands, from the first guest's bush.
    float fromBush;
    bool warned;
    bool busted;
};

class Sightings : public Sneaking, public testing::WithParamInterface<Sighting> {};

TEST_P(Sightings, OnlyALiveSightThatNothingHidesBusts) {
    StopGuests();
    Amazing_Enemy& guest = Guest(0);
    if (GetParam().warned) guest._animEvent->OnAnimEvent("Warning");
    StandAt(BushX(guest) + GetParam().fromBush);
    Frame::RunFor(0.2);
    EXPECT_EQ(sneaker->IsFinished(), GetParam().busted);
    // 0.2 and 1.8 seconds make 2.0, when nothing may be reported yet; the further 0.3 goes past
    // the second chance.
    Frame::RunFor(1.8);
    // The second chance comes two seconds after the bust, and alone it is a loss.
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(0.3);
    EXPECT_EQ(outcomes, GetParam().busted ? std::vector<bool>{false} : std::vector<bool>{});
}

// Walking goes towards smaller x, so negative offsets lie further along. At 0.8 the sneaker is
// still on the near side of the bush, at -1 it is past it and in the open, and at -4 it is beyond
// the guest.
INSTANTIATE_TEST_SUITE_P(Garden, Sightings,
                         testing::Values(Sighting{"StandingInTheOpen", -1, true, true},
                                         Sighting{"BehindTheBush", 0.8f, true, false},
                                         Sighting{"InTheOpenWithoutAWarning", -1, false, false},
                                         Sighting{"PastTheGuest", -4, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Sneaking, TheGateWinsWhenNearerThanASightThatIsLive) {
    StopGuests();
    // A guest beyond the gate, looking.
    Amazing_Enemy& guest = Guest(2);
    const Vec3 gate = guest.Object().Parent()->Find("Gate")->Position();
    guest.Object().SetPosition({gate.x - 1, 0, guest.Object().Position().z});
    guest._animEvent->OnAnimEvent("Warning");
    // The gate is 2.5 ahead and the guest 3.5, as it stands 1 beyond the gate, so the gate is the
    // nearer of the two.
    StandAt(gate.x + 2.5f);
    EXPECT_TRUE(sneaker->IsFinished());
    // A win does not wait more than it asks for.
    Frame::RunFor(1.9);
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(0.2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    // Touches after the end change nothing.
    Input::Press(0, Screen);
    Frame::RunFor(0.5);
    EXPECT_FALSE(sneaker->isMoving());
}

TEST_F(Sneaking, GuestsLookFirstAfterThreeAndAHalfToFiveAndAHalfSecondsAndThenAfterEachLook) {
    std::vector<double> firstLook(gameplay->_enemies.size(), -1), secondLook(gameplay->_enemies.size(), -1);
    std::vector<bool> looked(gameplay->_enemies.size(), false);
    std::vector<double> lookEnded(gameplay->_enemies.size(), -1);
    for (double t = 0; t < 16; t += 1.0 / 60) {
        Frame::Run();
        for (size_t i = 0; i < gameplay->_enemies.size(); ++i) {
            const bool looking = gameplay->_enemies[i]->_animator->CurrentState() == "LookingHere";
            // True on the first frame of a look. The inner choice picks where the time goes:
            // firstLook while that is still -1, secondLook after that.
            if (looking && !looked[i]) (firstLook[i] < 0 ? firstLook[i] : secondLook[i]) = t;
            if (!looking && looked[i]) lookEnded[i] = t;
            looked[i] = looking;
            // The sight is live only between the look's warning and its end.
            EXPECT_FALSE(!looking && gameplay->_enemies[i]->_collider->Enabled());
        }
    }
    for (size_t i = 0; i < firstLook.size(); ++i) {
        EXPECT_GE(firstLook[i], Amazing_Enemy::FirstWait - 0.05);
        EXPECT_LE(firstLook[i], Amazing_Enemy::FirstWait + Amazing_Enemy::FirstWaitSpread + 0.1);
        ASSERT_GT(secondLook[i], 0);
        const double sinceKey = secondLook[i] - firstLook[i];
        // Measured from start to start, so it includes the first look itself and cannot be shorter
        // than the wait alone.
        EXPECT_GE(sinceKey, Amazing_Enemy::NextWait);
    }
}

TEST_F(Sneaking, ASuspectingGuestSkipsItsLooksUntilItIsSafeAgain) {
    Amazing_Enemy& guest = Guest(0);
    guest.Suspecting(true);
    EXPECT_TRUE(guest.IsSuspecting());
    // Longer than the latest first look, at five and a half seconds, so at least one look must
    // have been skipped.
    Frame::RunFor(8);
    EXPECT_NE(guest._animator->CurrentState(), "LookingHere");
    guest.Suspecting(false);
    EXPECT_FALSE(guest.IsSuspecting());
    bool looked = false;
    // Up to 420 frames, 7 seconds at 60 a second, ending early at the first look.
    for (int frame = 0; frame < 60 * 7 && !looked; ++frame) {
        Frame::Run();
        looked = guest._animator->CurrentState() == "LookingHere";
    }
    EXPECT_TRUE(looked);
}

}  // namespace
