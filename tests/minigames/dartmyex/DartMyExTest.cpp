/*
 * Plays the dart game with simulated touches over measured stretches of frame time, then reads
 * back the score, the held dart, the cameras and the time scale. The first group builds a small
 * scene by hand: a press makes sure a dart is in the hand, a drag moves the hand, and a release
 * sends the dart into the trigger boxes of the board. The last test plays the real level through a
 * playtest session. The time scale is global, so a close-up left running would freeze whatever
 * runs next; the hand-built scene sets it back to 1 when it goes.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "minigames/dartmyex/BullseyeManager.h"
#include "minigames/dartmyex/DartBoard.h"
#include "minigames/dartmyex/DartMyExMinigameManager.h"
#include "playtest/Session.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {
namespace {

// Where the finger goes down in the hand-built scene; the drags are offsets from here, so a throw
// without a drag flies from the hand's resting place.
const Vec2 Middle{540, 960};

/// A dart that flies straight, without gravity, so that it lands where the hand points.
Template<DartBehaviour> StraightDart(std::string name) {
    return {name, [](GameObject& root) -> DartBehaviour& {
                auto& body = root.Add<Rigidbody>();
                body.UseGravity = false;
                root.Add<SphereCollider>(0.03f).IsTrigger = true;
                auto& dart = root.Add<DartBehaviour>();
                dart._forceForward = 360;
                dart._forceUp = 0;
                return dart;
            }};
}

/// A picture straight ahead of the resting hand and a strip of board beside it, a scoreboard, the hand and the
/// close-up.
struct Throwing {
    // Members are initialised in declaration order, so the root has to stay first: the game,
    // board, hand and controllers are added to it or made as its children.
    GameObject& root = GameObject::Create("Game");
    DartMyExMinigameManager& game = root.Add<DartMyExMinigameManager>();
    GameObject& board = root.Child("Board", {0, 0, 2});
    GameObject& hand = root.Child("Hand");
    DartController& controller = root.Add<DartController>();
    ScoreboardController& scoreboard = root.Child("Scoreboard").Add<ScoreboardController>();
    BullseyeManager& bullseye = root.Add<BullseyeManager>();
    // Stands outside the root, so destroying the root leaves it behind and a test that rebuilds
    // the scene must destroy it too.
    GameObject& mainCamera = GameObject::Create("Camera");
    GameObject& closeCamera = root.Child("Close camera");
    // A win adds 1 and a loss 100, so one number tells both the kind and the count: 1 is exactly
    // one win, 101 would be a win and a loss.
    int levelEnds = 0;

    Throwing() {
        mainCamera.SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
        // The pad lies between the camera at z -5 and the hand at z 0 and is wide enough to catch
        // the touches. Its one relay feeds both the dart controller and the close-up manager, so
        // they see the same press and release.
        GameObject& pad = root.Child("Pad", {0, 0, -1});
        pad.Add<BoxCollider>(Vec3(20, 20, 0.1f));
        auto& relay = pad.Add<ShirtCleaningInputManager>();

        GameObject& picture = board.Child("Picture");
        picture.Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.05f)).IsTrigger = true;
        picture.Add<PictureTriggerHandler>()._scoreboardController = scoreboard;
        // Centred at x 1 and 0.5 wide, the strip covers x 0.75 to 1.25 while the picture covers
        // -0.25 to 0.25, so a throw hits one or the other.
        GameObject& strip = board.Child("Strip", {1, 0, 0});
        strip.Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.05f)).IsTrigger = true;
        strip.Add<DartBoardTriggerHandler>();
        scoreboard._scoreText = TextLabel::Create(scoreboard.Object(), "Score", "0");

        controller._inputManager = relay;
        controller._movingObject = hand;
        controller._targetPosWithoutLerp = root.Child("Aim");
        // World units for each pixel dragged: 100 pixels move the hand 1 unit, from the picture to
        // the middle of the strip.
        controller._stepSize = 0.01f;
        controller._blueDart = StraightDart("Blue");
        controller._greenDart = StraightDart("Green");
        controller._fireDart = StraightDart("Fire");
        controller.Board = board;
        game._dartController = controller;

        bullseye._inputManager = relay;
        bullseye._dartMovingObject = hand;
        bullseye._closeCamera = closeCamera;
        bullseye._mainCamera = mainCamera;
        closeCamera.SetActive(false);

        game.Finished.Add([this](bool won, const DictionaryPtr&) { levelEnds += won ? 1 : 100; });
        game.ActivateMiniGame(0, false);
        Frame::Run();
    }
    ~Throwing() { Time::SetScale(1); }

    /// A press, a drag of that many pixels, and the release once the hand is there; then the dart's flight.
    void Throw(Vec2 drag = {}) {
        Input::Press(0, Middle);
        Frame::Run();
        if (drag != Vec2(0)) {
            Input::Move(0, Middle + drag);
            Frame::RunFor(1);
        }
        Input::Release(0, Middle + drag);
        Frame::RunFor(1);
    }
    // An empty string means that the hand holds no dart.
    std::string DartInHand() const { return controller.CurrentDart() ? controller.CurrentDart()->Object().Name : ""; }
};

// Each picture is worth 250, so seven make 1750 and the fire dart brings 2000. The throw at the
// strip between the first and second hit shows that it neither scores nor counts towards the
// seven.
TEST(DartMyEx, SevenPicturesArmTheFireDartWhoseThrowWinsAndScoresTwoThousand) {
    Throwing play;
    play.Throw();
    EXPECT_EQ(play.scoreboard.Score(), 250);
    // Off to the side, into the board: it sticks there and scores nothing.
    play.Throw({100, 0});
    EXPECT_EQ(play.scoreboard.Score(), 250);
    // The picture, the strip and the two darts thrown so far. A thrown dart is added at the end,
    // so the last child is the one that hit the strip.
    ASSERT_EQ(play.board.Children().size(), 4u);
    EXPECT_TRUE(play.board.Children().back()->Get<DartBehaviour>()->IsStuck());
    // Starts at 2 because the throw at the top of the test was the first hit.
    for (int hit = 2; hit <= 7; ++hit) play.Throw();
    EXPECT_EQ(play.scoreboard.Score(), 1750);
    EXPECT_TRUE(play.controller.LastShot);
    // The seventh hit sets the last-shot flag, but the fire dart comes with the next press, so the
    // hand is checked on both sides of that press.
    EXPECT_NE(play.DartInHand(), "Fire");

    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_EQ(play.DartInHand(), "Fire");
    Input::Release(0, Middle);
    Frame::RunFor(1);
    EXPECT_EQ(play.scoreboard.Score(), 2000);
    EXPECT_EQ(play.scoreboard._scoreText->GetText(), "2000");
    EXPECT_EQ(play.scoreboard._scoreText->GetColor(), Colors::Green);
    // The win is reported late: nothing yet one second after the release, exactly one win after
    // 2.1 seconds.
    EXPECT_EQ(play.levelEnds, 0);
    Frame::RunFor(1.1);
    EXPECT_EQ(play.levelEnds, 1);

    // The hand has been put down: no more darts.
    const size_t darts = play.board.Children().size();
    play.Throw();
    EXPECT_EQ(play.board.Children().size(), darts);
}

TEST(DartMyEx, TheFirstPressThrowsTheDartMadeAtTheStart) {
    Throwing play;
    const Ref<DartBehaviour> first = play.controller.CurrentDart();
    ASSERT_TRUE(first);
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_EQ(play.controller.CurrentDart(), first);
    Input::Release(0, Middle);
    // One frame is too short for a flight to matter: the dart already belongs to the board from
    // the release, and the next press puts a different dart under the hand.
    Frame::Run();
    EXPECT_TRUE(first->Object().IsChildOf(play.board));
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_NE(play.controller.CurrentDart(), first);
    EXPECT_TRUE(play.controller.CurrentDart()->Object().IsChildOf(play.hand));
}

TEST(DartMyEx, TheCountingScoreOnlyEverShowsMultiplesOfFive) {
    Throwing play;
    // Counting up to 250 first gives the second count a start above zero, so the texts sampled
    // below run between 250 and 500.
    play.scoreboard.UpdateScore(250);
    Frame::RunFor(1);
    ASSERT_EQ(play.scoreboard._scoreText->GetText(), "250");
    play.scoreboard.UpdateScore(250);
    std::set<std::string> shown;
    // Uneven frame lengths sample the count at awkward moments. Each is used four times, which
    // makes 24 frames and 0.496 seconds in all.
    for (const double step : {0.013, 0.021, 0.017, 0.029, 0.011, 0.033}) {
        for (int i = 0; i < 4; ++i) {
            Frame::Run(step);
            shown.insert(std::string(play.scoreboard._scoreText->GetText()));
        }
    }
    Frame::RunFor(0.5);
    EXPECT_EQ(play.scoreboard._scoreText->GetText(), "500");
    // Guards the loop below: a label that jumped straight to 500 would pass the test of fives
    // without having counted.
    EXPECT_GT(shown.size(), 3u);
    for (const std::string& text : shown) EXPECT_EQ(std::stoi(text) % 5, 0) << text;
}

TEST(DartMyEx, AReleaseNearTheBullFreezesTheGameForACloseUp) {
    const struct {
        Vec2 at;
        bool closeUp;
    } cases[] = {{{0.1f, 1.3f}, true}, {{-0.1f, 1.0f}, true}, {{0.2f, 1.15f}, false}, {{0, 1.45f}, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.at.x << ", " << test.at.y);
        Throwing play;
        Input::Press(0, Middle);
        Frame::Run();
        // The aim moves along with the hand, so that the hand is already where it is meant to go
        // when the finger lifts.
        play.controller._targetPosWithoutLerp->SetPosition({test.at, 0});
        play.hand.SetPosition({test.at, 0});
        Input::Release(0, Middle);
        // Counted from the release: at 0.2 seconds nothing has happened, at 0.3 the game is frozen
        // with the close camera on, at 0.8 time runs again but the close camera stays, at 1.45 it
        // is still on, and at 1.55 the main camera is back. These frames pass even while the time
        // scale is 0.
        Frame::RunFor(0.2);
        EXPECT_EQ(Time::Scale(), 1);
        Frame::RunFor(0.1);
        EXPECT_EQ(Time::Scale(), test.closeUp ? 0 : 1);
        EXPECT_EQ(play.closeCamera.ActiveSelf(), test.closeUp);
        EXPECT_EQ(play.mainCamera.ActiveSelf(), !test.closeUp);
        Frame::RunFor(0.5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(play.closeCamera.ActiveSelf(), test.closeUp);
        Frame::RunFor(0.65);
        EXPECT_EQ(play.closeCamera.ActiveSelf(), test.closeUp);
        Frame::RunFor(0.1);
        EXPECT_FALSE(play.closeCamera.ActiveSelf());
        EXPECT_TRUE(play.mainCamera.ActiveSelf());
        play.root.Destroy();
        play.mainCamera.Destroy();
        Frame::Run();
    }
}

TEST(DartMyEx, LeavingBeforeTheFreezeLeavesTimeRunning) {
    Throwing play;
    Input::Press(0, Middle);
    Frame::Run();
    play.hand.SetPosition({0, 1.15f, 0});
    Input::Release(0, Middle);
    Frame::Run();
    // Leaves one frame after the release, ahead of the freeze due between 0.2 and 0.3 seconds. The
    // second that follows covers that moment, so a freeze that was still pending would show.
    play.game.DeActivateMiniGame();
    Frame::RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(play.mainCamera.ActiveSelf());
}

}  // namespace
}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts

namespace playtest {
namespace {

using MiniGames::DartMyEx_Minigame::DartMyEx_Scripts::BullseyeManager;
using MiniGames::DartMyEx_Minigame::DartMyEx_Scripts::DartMyExMinigameManager;

TEST(DartMyExLevel, ARestartDuringTheCloseUpGivesARunningLevel) {
    Session session({.level = "ABa"});
    int restarts = 0;
    // Adds 1 for a restart and 0 for an ordinary load, so the first load of the level does not
    // count.
    LevelManager::LevelDataLoaded.Add(&session, [&](bool restarted) { restarts += restarted; });
    ASSERT_TRUE(
        session.AnswerScreensUntil([&] { return session.InLevel() && Scene::Find<DartMyExMinigameManager>(); }));
    session.player.Wait(3);

    // The hand starts at the bottom of the screen; a drag straight up brings it to the bull's eye.
    const Ref<DartMyExMinigameManager> game = Scene::Find<DartMyExMinigameManager>();
    const float step = game->_dartController->_stepSize;
    const Vec2 from{540, 500};
    session.player.Press(from);
    // The height is in world units and the step in units per pixel, so dividing gives the drag in
    // pixels; at a step of 0.01, a height of 1 would take 100 pixels.
    session.player.MoveTo(from + Vec2(0, BullseyeManager::BullseyeY / step), 0.4f);
    session.player.Wait(0.4f);
    session.player.Release();
    const Ref<BullseyeManager> closeUp = Scene::Find<BullseyeManager>();
    // The reference is tested first because the wait may run across frames in which the object is
    // gone.
    ASSERT_TRUE(session.player.WaitUntil([&] { return closeUp && closeUp->IsFrozen(); }, 1));
    ASSERT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(session.player.TapNamed("RestartButton"));
    session.player.Wait(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Time::Scale(), 1);
    const Ref<DartMyExMinigameManager> fresh = Scene::Find<DartMyExMinigameManager>();
    ASSERT_TRUE(fresh);
    // A restart has to build a new game rather than revive the frozen one; its camera must be on
    // although the old one was switched off for the close-up.
    EXPECT_NE(fresh, game);
    EXPECT_TRUE(fresh->_camera->Object().ActiveInHierarchy());

    // A running clock is not enough: the new level must also be playable to a win without an
    // exception being logged.
    const LevelReport level = session.PlayLevel();
    EXPECT_TRUE(level.won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace playtest
