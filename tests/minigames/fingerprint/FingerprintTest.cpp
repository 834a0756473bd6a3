/*
 * Checks when the fingerprint brush begins to follow the finger, how a finish ends the level and
 * what deactivation cancels. The scene is wired by hand, and the tests call the man's opening cue
 * themselves instead of waiting for an animation. That cue grows the brush in and lets it take
 * drags; a finish then triggers the man's animation and, when it is a win, wakes the maid, puts
 * the brush down and reports the end of the level after a delay.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "minigames/fingerprint/FingerprintMinigameManager.h"

namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts {
namespace {

const Vec2 Middle{540, 960};

/// The game with a man whose opening cue is called by hand, a maid, a finger pad and a brush over it.
struct Dusting {
    GameObject& root = GameObject::Create("Game");
    FingerprintMinigameManager& game = root.Add<FingerprintMinigameManager>();
    ManAnimationBehaviour& cues = root.Child("Man").Add<ManAnimationBehaviour>();
    GameObject& brush = root.Child("Brush");
    // Starts at zero size, so any growth shows that the cue was heard.
    GameObject& tilt = brush.Child("Tilt").SetLocalScale(0.f);
    // A win adds 1 to the level ends and a loss 100, so 1 means one win and no loss.
    int finishes = 0, levelEnds = 0;

    Dusting() {
        GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
        GameObject& pad = root.Child("Pad", {0, 0, -1});
        pad.Add<BoxCollider>(Vec3(20, 20, 0.1f));
        auto& relay = pad.Add<ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager>();
        auto& controller = root.Add<FingerprintBrushController>();
        controller._inputManager = relay;
        controller._movingObject = brush;
        controller._targetPosWithoutLerp = root.Child("Aim");
        controller._angularObject = tilt;
        game._controller = controller;
        game._manAnimationBehaviour = cues;
        // The trigger leads from the idle state into a one-second clip with a cue at its very
        // start, so the counter tells how often the man's finish was played.
        game._manAnimator =
            cues.Object().Add<Animator>().State("Idle").On("Finish", Clip(1).Share(), {Cue(0, [this] { ++finishes; })});
        game._maidAnimator = root.Child("Maid").Add<Animator>();
        // Switched off here so that the win can be seen to switch it on.
        game._maidAnimator->SetEnabled(false);
        game.Finished.Add([this](bool won, const DictionaryPtr&) { levelEnds += won ? 1 : 100; });
        game.ActivateMiniGame(0, false);
        Frame::Run();
    }
    void Drag(Vec2 by) {
        Input::Press(0, Middle);
        Frame::Run();
        Input::Move(0, Middle + by);
        Frame::Run();
        Input::Release(0, Middle + by);
        Frame::RunFor(1);
    }
};

TEST(Fingerprint, TheBrushWaitsForTheMansCueThenGrowsInAndFollows) {
    Dusting dusting;
    // Had this drag been taken, the brush would stand about 5 units away, going by the 0.05 units
    // a pixel seen below.
    dusting.Drag({100, 0});
    EXPECT_EQ(dusting.brush.Position(), Vec3(0));
    EXPECT_EQ(dusting.tilt.LocalScale(), Vec3(0));

    dusting.cues.OnGameStarted();
    Frame::RunFor(0.5);
    EXPECT_NEAR(dusting.tilt.LocalScale().x, 1.4f, 1e-4f);
    dusting.Drag({10, 0});
    EXPECT_NEAR(dusting.brush.Position().x, 0.5f, 0.01f);
}

TEST(Fingerprint, ASecondFinishIsIgnoredAndAWinEndsTheLevelTwoSecondsOn) {
    Dusting dusting;
    dusting.cues.OnGameStarted();
    Frame::RunFor(0.5);
    dusting.game.Finish(true);
    // The repeat comes in the same frame, before the animation or the delayed level end has had
    // time to run.
    dusting.game.Finish(true);
    Frame::Run();
    EXPECT_TRUE(dusting.game._maidAnimator->Enabled());
    // Together with the 0.4 seconds below this brackets the delay: no level end after 1.8 seconds,
    // one after 2.2. The brush has shrunk away well before that.
    Frame::RunFor(1.8);
    EXPECT_EQ(dusting.levelEnds, 0);
    EXPECT_EQ(dusting.tilt.LocalScale(), Vec3(0));
    Frame::RunFor(0.4);
    EXPECT_EQ(dusting.finishes, 1);
    EXPECT_EQ(dusting.levelEnds, 1);
    // Put down, the brush no longer hears the finger.
    const Vec3 at = dusting.brush.Position();
    dusting.Drag({100, 0});
    EXPECT_EQ(dusting.brush.Position(), at);
}

TEST(Fingerprint, ALossEndsNothing) {
    Dusting dusting;
    dusting.game.Finish(false);
    // A win after the loss is ignored as well: the first result stands. Three seconds is longer
    // than the delay of a win, so a level end would have been seen.
    dusting.game.Finish(true);
    Frame::RunFor(3);
    EXPECT_EQ(dusting.finishes, 1);
    EXPECT_EQ(dusting.levelEnds, 0);
}

TEST(Fingerprint, DeactivationCancelsOnlyItsOwnTweensAndForgetsTheCue) {
    Dusting dusting;
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    bool elsewhereRan = false, ownRan = false;
    // One tween belongs to an object outside the game and the other to the brush, with the same
    // delay, so only their owners decide which survives the deactivation.
    Tween::Delay(elsewhere, 0.2f, [&] { elsewhereRan = true; }).IgnoreTimeScale();
    Tween::Delay(dusting.brush, 0.2f, [&] { ownRan = true; });
    dusting.cues.OnGameStarted();
    Frame::Run();

    dusting.game.DeActivateMiniGame();
    Frame::RunFor(0.5);
    EXPECT_TRUE(elsewhereRan);
    EXPECT_FALSE(ownRan);
    // The brush's grow was cut short with the rest of the game's own tweens.
    EXPECT_LT(dusting.tilt.LocalScale().x, 1.4f);
    EXPECT_FALSE(Tween::IsTweening(dusting.tilt));

    // The half-grown brush is set back to zero so that a second cue, if it were still heard, would
    // show as growth.
    dusting.tilt.SetLocalScale(0.f);
    dusting.cues.OnGameStarted();
    Frame::RunFor(0.5);
    EXPECT_EQ(dusting.tilt.LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts
