// The slap fight's rules that a playthrough does not reach: the door's stages, ignored taps, the finishing blow and a
// blow that lands after the fight is decided.
#include <gtest/gtest.h>

#include "content/minigames/slapking/SlapKing.h"
#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "minigames/slapking/MoneySlapMinigame.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run(1.0 / 60);
}

/// The authored fight, activated as the host would, with what it reports.
struct Fight : testing::Test {
    MoneySlapMinigame& game = static_cast<MoneySlapMinigame&>(content::SlapKing().Instantiate());
    CharactersController& fight = *game._charController;
    Utilities::AnimEventTriggerDetector &cheated = *fight._cheatedAnimEventTriggerDetector,
                                        &cheater = *fight._cheaterAnimEventTriggerDetectors.at(0);
    std::vector<bool> finished;
    int secondChances = 0;

    Fight() {
        game.Finished.Add([this](bool won, const DictionaryPtr&) { finished.push_back(won); });
        game.RewardedPopupOpening.Add([this] { ++secondChances; });
        game.ActivateMiniGame(0, false);
        Frame::Run(1.0 / 60);
    }

    void Tap() const { game._inputField->PointerClick(); }
    TexturePtr Door() const { return fight._doorMaterial->GetTexture("_MainTex"); }
    std::string Cheated() const { return fight._cheatedAnimator->CurrentState(); }
    /// Blows that land, whoever throws them.
    static void Land(Utilities::AnimEventTriggerDetector& thrower, int blows) {
        for (int i = 0; i < blows; ++i) thrower.OnAnimEvent("HitGuy");
    }
};

TEST_F(Fight, TheDoorBreaksInThreeStagesAndTheFourthTapKicksItOpen) {
    Tap();
    RunFor(0.5f);
    EXPECT_EQ(fight.DoorHitCount(), 0) << "a tap before the door phase";

    RunFor(2);
    for (int hit = 1; hit <= 3; ++hit) {
        Tap();
        Frame::Run(1.0 / 60);
        Tap();  // While the blow plays.
        RunFor(1);
        EXPECT_EQ(fight.DoorHitCount(), hit);
        EXPECT_EQ(Door(), fight._doorMaps.at(hit));
        EXPECT_EQ(fight._doorMaterial->GetTexture("_BumpMap"), fight._doorNormalMaps.at(hit));
    }
    Tap();
    RunFor(0.6f);
    EXPECT_EQ(fight.DoorHitCount(), 4);
    EXPECT_EQ(Door(), fight._doorMaps.at(3));
}

TEST_F(Fight, TheBlowThatWouldKnockHimOutIsTheFinishingOneAndTheLast) {
    RunFor(2);
    for (int tap = 0; tap < 4; ++tap) {
        Tap();
        RunFor(1.2f);
    }
    RunFor(2.5f);
    ASSERT_EQ(fight._cameraAnimator->CurrentState(), "Room") << "the fight has begun";

    Land(cheated, 4);
    RunFor(1);
    EXPECT_FALSE(fight.IsFinished());
    Tap();
    Frame::Run(1.0 / 60);
    EXPECT_EQ(Cheated(), "FinishHim");
    cheated.OnAnimEvent("CanAttack");
    Tap();
    Frame::Run(1.0 / 60);
    EXPECT_EQ(Cheated(), "FinishHim");
}

struct FirstKnockOut : Fight, testing::WithParamInterface<bool> {};

TEST_P(FirstKnockOut, Decides) {
    const bool heroWins = GetParam();
    // Five blows knock the cheater out, seven the hero. The loser's blow lands after that.
    Land(heroWins ? cheated : cheater, heroWins ? 5 : 7);
    EXPECT_TRUE(fight.IsFinished());
    Land(heroWins ? cheater : cheated, 7);
    EXPECT_EQ((heroWins ? fight._cheatedHealthBar : fight._cheaterHealthBar)->Health(), HealthBar::Full);

    RunFor(8);
    EXPECT_EQ(finished, std::vector<bool>{heroWins});
    EXPECT_EQ(secondChances, heroWins ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Slaps, FirstKnockOut, testing::Bool(),
                         [](const auto& info) { return info.param ? "HeroFirst" : "CheaterFirst"; });

}  // namespace
}  // namespace GameMechBehaviours::MiniGames::MoneySlap
