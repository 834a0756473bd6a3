#include <gtest/gtest.h>

#include "content/minigames/onenightescaper/OneNightEscaper.h"
#include "engine/Frame.h"
#include "minigames/onenightescaper/OneNightEscaperMinigameManager.h"

namespace {

using namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts;

/// The first night, played until he stands ready for his first step.
class Night : public testing::Test {
protected:
    void SetUp() override {
        game = &dynamic_cast<OneNightEscaperMinigameManager&>(content::OneNightEscaper().Instantiate());
        game->Finished.Add([this](bool won, DictionaryPtr) { outcomes.push_back(won); });
        game->RewardedPopupOpening.Add([this] { ++popups; });
        game->ActivateMiniGame(0, false);
        level = game->CurrentLevel();
        man = level->PlayboyController;
        meter = game->_noiseMeterBehaviour;
        Frame::RunFor(2);
        ASSERT_TRUE(man->IsReadyToTakeStep());
    }

    void TearDown() override {
        if (game) game->Object().Destroy();
        Frame::Run();
    }

    void Tap() const { man->OnSelect({}); }
    void Lift() const { man->Release(); }

    Ref<OneNightEscaperMinigameManager> game;
    Ref<OneNightEscaperLevelManager> level;
    Ref<OneNightEscaperPlayboyController> man;
    Ref<NoiseMeterBehaviour> meter;
    std::vector<bool> outcomes;
    int popups = 0;
};

/// A meter on its own, whose animator shows "Warn" while the trigger is taken.
NoiseMeterBehaviour& LoneMeter() {
    GameObject& object = GameObject::Create("Meter");
    auto& meter = object.Add<NoiseMeterBehaviour>();
    meter.BarRectTransform = RectTransform::Create(object, "Needle");
    meter.Animator = object.Add<Animator>().State("Idle").On(NoiseMeterBehaviour::WarnTrigger, Clip(1).Share());
    return meter;
}

TEST(NoiseMeter, WarnsOnlyOnARiseStrictlyInsideABand) {
    struct Case {
        float level;
        bool warns;
    };
    for (const Case c : {Case{0.55f, false}, Case{0.65f, true}, Case{0.7f, false}, Case{0.75f, true}, Case{0.8f, false},
                         Case{0.82f, false}, Case{0.85f, false}, Case{0.9f, true}, Case{0.95f, false}}) {
        SCOPED_TRACE(c.level);
        NoiseMeterBehaviour& meter = LoneMeter();
        meter.UpdateTheBarRotation(c.level);
        EXPECT_EQ(meter.CheckForWarn(), c.warns);
        Frame::Run();
        EXPECT_EQ(meter.Animator->CurrentState() == NoiseMeterBehaviour::WarnTrigger, c.warns);
        meter.Object().Destroy();
    }
    // A fall into a band does not warn.
    NoiseMeterBehaviour& meter = LoneMeter();
    meter.UpdateTheBarRotation(0.94f);
    Frame::RunFor(0.3f);
    meter.Animator->Play("Idle");
    meter.UpdateTheBarRotation(-0.04f);
    EXPECT_TRUE(meter.CheckForWarn());
    Frame::Run();
    EXPECT_EQ(meter.Animator->CurrentState(), "Idle");
}

TEST_F(Night, StepsRaiseTheNoiseAndItFadesOneShareATurnFromAFifthOfASecondAfterTheLift) {
    const float step = level->_eachStepNoiseFactor, fade = level->_noiseDecreaseFactor;
    ASSERT_LT(fade, 0);
    Tap();
    EXPECT_FALSE(man->IsReadyToTakeStep());
    EXPECT_FLOAT_EQ(meter->CurrentPercentage(), step);
    EXPECT_GT(glm::length(man->Rigidbody->Velocity), 0);
    // A tap in mid-step takes no step, and its lift still starts the fade.
    Tap();
    EXPECT_FLOAT_EQ(meter->CurrentPercentage(), step);
    Lift();
    Frame::RunFor(0.15f);
    EXPECT_FALSE(level->IsDecreasing());
    Frame::RunFor(0.1f);
    EXPECT_TRUE(level->IsDecreasing());
    // One share per completed needle turn of a quarter second, not one per physics step.
    const float before = meter->CurrentPercentage();
    Frame::RunFor(0.52f);
    EXPECT_NEAR(meter->CurrentPercentage(), before + 2 * fade, 1e-4f);

    // From a low level the noise may end a share below nothing, and stays there until the next step.
    Frame::RunFor(5);
    const float floor = meter->CurrentPercentage();
    EXPECT_LE(floor, 0);
    EXPECT_GT(floor, fade - 1e-4f);
    Frame::RunFor(1);
    EXPECT_FLOAT_EQ(meter->CurrentPercentage(), floor);

    // A step stops the fade; the lift's pending start is not called off by a step in the meantime.
    ASSERT_TRUE(man->IsReadyToTakeStep());
    Lift();
    Tap();
    EXPECT_FALSE(level->IsDecreasing());
    Frame::RunFor(0.25f);
    EXPECT_TRUE(level->IsDecreasing());
}

TEST_F(Night, ATurnThatEndsAboveTheTopWakesHerAndOffersTheSecondChanceTwoSecondsLater) {
    meter->UpdateTheBarRotation(0.9f);
    Frame::RunFor(0.3f);
    EXPECT_TRUE(meter->IsEnabled());
    // Rapid rises cancel the turn in progress; the outcome waits for one that completes.
    meter->UpdateTheBarRotation(0.03f);
    meter->UpdateTheBarRotation(0.03f);
    EXPECT_TRUE(meter->IsEnabled());
    Frame::RunFor(0.25f);
    EXPECT_FALSE(meter->IsEnabled());
    EXPECT_FALSE(man->IsEnabled());
    // Frozen: nothing moves it any more, and taps are not heard.
    const float frozen = meter->CurrentPercentage();
    meter->UpdateTheBarRotation(-0.5f);
    game->_inputManager->OnSelect({});
    EXPECT_FLOAT_EQ(meter->CurrentPercentage(), frozen);

    Frame::RunFor(0.35f);
    EXPECT_EQ(level->WomanAnimator->CurrentState(), "Caught");
    EXPECT_NEAR(glm::distance(game->_camera->Object().Position(), game->_cameraFailTransform->Position()), 0, 1e-3f);
    Frame::RunFor(1.8f);
    EXPECT_EQ(popups, 0);
    Frame::RunFor(0.3f);
    EXPECT_EQ(popups, 1);
}

TEST_F(Night, EachCheckpointTurnsHimToTheNextPointAndTheLastOneWinsASecondLater) {
    const auto& path = man->_path;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(man->CurrentTarget().Get(), path[i].Get());
        man->Object().SetPosition(path[i]->Position());
        Frame::RunFor(0.1f);
        EXPECT_EQ(man->CurrentIndex(), int(i) + 1);
        EXPECT_FALSE(man->IsReadyToTakeStep());
        Frame::RunFor(0.3f);
        EXPECT_TRUE(man->IsReadyToTakeStep());
        const Vec3 ahead = path[i + 1]->Position() - man->Object().Position();
        EXPECT_GT(glm::dot(glm::normalize(Vec3(ahead.x, 0, ahead.z)), man->Object().Forward()), 0.999f);
    }
    man->Object().SetPosition(path.back()->Position());
    Frame::RunFor(0.1f);
    EXPECT_FALSE(man->IsEnabled());
    EXPECT_EQ(level->DoorAnimator->CurrentState(), "End");
    Tap();
    EXPECT_FLOAT_EQ(meter->CurrentPercentage(), 0);
    Frame::RunFor(0.85f);
    EXPECT_TRUE(outcomes.empty());
    Frame::RunFor(0.2f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(popups, 0);
}

}  // namespace
