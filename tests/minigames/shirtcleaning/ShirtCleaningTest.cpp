/*
 * Drives the cleaning tool, the scenario's step list and the loss ending frame by frame, and reads
 * the results from the components. The tool tests use simulated touches: a press meets the pad's
 * collider, the relay hears it and the tool answers, which shows as alpha lost on the surface and
 * as particles. The other two build only the components they need and call them directly. Waits
 * stop a little before and after an expected moment to pin it down.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "minigames/shirtcleaning/CleanerHandler.h"
#include "minigames/shirtcleaning/ShirtCleaningMinigameManager.h"
#include "minigames/shirtcleaning/ShirtCleaningScenarioController.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {
namespace {

const Vec2 Middle{540, 960};

/// A tool over an opaque 10 by 10 surface, whose painter takes half of the alpha left at each dab, and a finger pad.
struct Workbench {
    GameObject& root = GameObject::Create("Bench");
    PaintableTexture& surface =
        root.Child("Surface").Add<PaintableTexture>(Texture::Create(10, 10, Colors::White), Vec2(1));
    ShirtCleaningInputManager& relay = root.Child("Pad", {0, 0, -1}).Add<ShirtCleaningInputManager>();
    // Inactive while it is put together: the constructor fills in type, painter, relay and
    // particles first and activates the object last, so the tool comes alive with them in place.
    GameObject& toolObject = root.Child("Tool").SetActive(false);
    CleanerHandler& tool = toolObject.Add<CleanerHandler>();
    ParticleSystem& particles = toolObject.Child("Particles").Add<ParticleSystem>();

    explicit Workbench(CleanerHandler::Cleaner type) {
        GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
        relay.Object().Add<BoxCollider>(Vec3(20, 20, 0.1f));
        auto& painter = toolObject.Add<HitNearbyPainter>();
        painter.Brush = {.Mode = Brush::Blend::Erase, .Radius = 0.2f, .Hardness = 1, .Strength = 0.5f};
        painter.Targets = {surface};
        // Only the puffs paint, so that they can be counted.
        painter.PaintWhileEnabled = false;
        painter.SetEnabled(false);
        particles.Rate = 0;
        // Outlives the spray test, so no particle is gone before the bursts are counted.
        particles.StartLifetime = 10;
        tool._cleanerType = type;
        tool._painter = painter;
        tool._inputManager = relay;
        tool._particles = {particles};
        toolObject.SetActive(true);
        Frame::Run();
    }
    int Dabs() const {
        int dabs = 0;
        // Each dab leaves half of the alpha, rounded down: 255, 127, 63, 31. Doubling and adding
        // one climbs back, so 31 takes three steps to 255 and means three dabs. Alpha 0 gives 8,
        // the highest count this can tell.
        for (uint8_t alpha = surface.Texture()->Pixel(5, 5).a; alpha < 255; alpha = uint8_t(alpha * 2 + 1)) ++dabs;
        return dabs;
    }
};

TEST(ShirtCleaning, HeldSprayPuffsEveryHalfSecondUntilReleasedAndStartsAgainOnThePress) {
    Workbench bench(CleanerHandler::Cleaner::Spray);
    EXPECT_FALSE(bench.tool.IsWorking());
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_TRUE(bench.tool.IsWorking());
    // Puffs fall at the press, at 0.5 s and at 1 s; the next would be due at 1.5 s.
    Frame::RunFor(1.2);
    EXPECT_EQ(bench.Dabs(), 3);
    EXPECT_EQ(bench.particles.ParticleCount(), 3 * CleanerHandler::BurstParticles);

    Input::Release(0, Middle);
    Frame::Run();
    Frame::RunFor(1);
    EXPECT_FALSE(bench.tool.IsWorking());
    EXPECT_EQ(bench.Dabs(), 3);

    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_EQ(bench.Dabs(), 4);
    // A new press starts a new rhythm: one puff at once, none by 0.45 s, the next by 0.55 s.
    Frame::RunFor(0.45);
    EXPECT_EQ(bench.Dabs(), 4);
    Frame::RunFor(0.1);
    EXPECT_EQ(bench.Dabs(), 5);
}

TEST(ShirtCleaning, BrushWorksFromItsStartUntilTheReleaseAndReadsTheStrokeSpeed) {
    Workbench bench(CleanerHandler::Cleaner::Brush);
    EXPECT_TRUE(bench.tool.IsWorking());
    EXPECT_TRUE(bench.tool._painter->Enabled());
    EXPECT_TRUE(bench.particles.EmissionEnabled);
    EXPECT_EQ(bench.tool.DeltaX(), 1);

    Input::Press(0, Middle);
    Frame::Run();
    Input::Move(0, Middle - Vec2(120, 0));
    Frame::Run();
    Frame::Run();
    EXPECT_EQ(bench.relay.DeltaX, -120);
    // The relay keeps the raw 120 to the left, while the tool turns it into a value of its own.
    EXPECT_EQ(bench.tool.DeltaX(), CleanerHandler::SharpestDelta);

    Input::Release(0, Middle - Vec2(120, 0));
    Frame::Run();
    EXPECT_FALSE(bench.tool.IsWorking());
    EXPECT_FALSE(bench.tool._painter->Enabled());
    EXPECT_FALSE(bench.particles.EmissionEnabled);

    // Disposed, it no longer hears the finger.
    bench.tool.Dispose();
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_FALSE(bench.tool.IsWorking());
}

TEST(ShirtCleaning, FirstScenarioStepMovesTheMeasuringToTheBrushOnce) {
    GameObject& root = GameObject::Create("Game");
    auto& scenario = root.Add<ShirtCleaningScenarioController>();
    scenario._sprayChangeCounter = root.Add<ChangeCounter>();
    scenario._brushSprayCounter = root.Add<ChangeCounter>();
    scenario._brushSprayCounter->SetEnabled(false);
    std::string steps;
    scenario._scenario.Cases.resize(2);
    scenario._scenario.Cases[0].Add([&] { steps += "scrub "; });
    scenario._scenario.Cases[1].Add([&] { steps += "rinse "; });

    scenario.InvokeCase();
    EXPECT_FALSE(scenario._sprayChangeCounter->Enabled());
    EXPECT_TRUE(scenario._brushSprayCounter->Enabled());
    // Turned back on by hand, so that a second switch-over in the next call would show.
    scenario._sprayChangeCounter->SetEnabled(true);
    scenario.InvokeCase();
    EXPECT_TRUE(scenario._sprayChangeCounter->Enabled());
    EXPECT_EQ(steps, "scrub rinse ");
}

TEST(ShirtCleaning, LossPlaysAtOnceAndOffersTheSecondChanceAfterTheReaction) {
    GameObject& root = GameObject::Create("Game");
    auto& game = root.Add<ShirtCleaningMinigameManager>();
    game._hasFailScreen = true;
    for (auto* animator : {&game._manAnimator, &game._womanAnimator}) {
        *animator =
            root.Child("Person").Add<Animator>().State("Idle").On("Win", Clip(9).Share()).On("Lose", Clip(9).Share());
    }
    int offers = 0;
    game.RewardedPopupOpening.Add([&] { ++offers; });
    Frame::Run();

    // The nine-second clips outlast the wait, so the offer, due between 3.3 and 3.6 s, does not
    // depend on their end.
    game.Finish(false);
    Frame::Run();
    EXPECT_EQ(game._manAnimator->CurrentState(), "Lose");
    EXPECT_EQ(game._womanAnimator->CurrentState(), "Lose");
    Frame::RunFor(3.3);
    EXPECT_EQ(offers, 0);
    Frame::RunFor(0.3);
    EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
