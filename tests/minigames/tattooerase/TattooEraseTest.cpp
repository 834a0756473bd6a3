/*
 * Checks the two phases of the tattoo game, erasing and then drawing, and the sequence that
 * follows them. Parlour builds the scene in code, wires the tools, counters and camera into the
 * game, and starts level 0. The first test paints nothing: it swaps the skin's ink for an exact
 * number of texels and watches the phases change. The second sends real touches through the input
 * manager and reads the alpha of one texel to see whether the eraser has worked.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "minigames/tattooerase/TattooEraseMinigame.h"

namespace GameMechBehaviours::MiniGames::TattooErase {
namespace {

const Vec2 Middle{540, 960};

/// A texture of 100 by 100 with that many opaque texels, counted from the first.
TexturePtr WithInk(int texels) {
    // Fills row by row: 1345 texels are 13 full rows and 45 texels of the next. The count must not
    // pass 10000, the size of the texture.
    TexturePtr texture = Texture::Create(100, 100);
    for (int i = 0; i < texels; ++i) texture->SetPixel(i % 100, i / 100, Colors::White);
    return texture;
}

/// The game over a 100 by 100 skin, with both tools on a follower in front of it and a finger pad.
struct Parlour {
    GameObject& root = GameObject::Create("Game");
    TattooEraseMinigame& game = root.Add<TattooEraseMinigame>();
    // Starts with 5000 texels, well above the 1344 at which erasing ends, so the first phase does
    // not end by itself.
    PaintableTexture& skin = root.Child("Skin").Add<PaintableTexture>(WithInk(5000), Vec2(1));
    GameObject& follower = root.Child("Tool", {0, 0, -0.05f});
    int finishes = 0;

    Parlour() {
        auto& camera = GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
        camera.TakesTouches = true;
        game._camera = camera;
        game._cameraStart = GameObject::Create("Start").SetPosition({0, 0, -5});
        game._cameraToGo = GameObject::Create("Close").SetPosition({0, 0, -3});
        GameObject& pad = root.Child("Pad", {0, 0, -1});
        pad.Add<BoxCollider>(Vec3(20, 20, 0.1f));
        game._inputManager = pad.Add<InputManager>();
        game._paintable = skin;
        for (auto* counter : {&game._paintableChangeCounter1, &game._paintableChangeCounter2}) {
            *counter = skin.Object().Add<ChangeCounter>();
            (*counter)->Target = skin;
            (*counter)->Reference = Texture::Create(100, 100);
        }
        // The starting ink already exceeds the 2304 texels that complete the drawing, so this
        // counter stays off until the game enables it for the second phase.
        game._paintableChangeCounter2->SetEnabled(false);
        auto& controller = root.Add<BrushController>();
        controller._movingObject = follower;
        controller._targetPosWithoutLerp = root.Child("Aim", {0, 0, -0.05f});
        game._controller = controller;
        for (auto type : {Painter::PainterType::Eraser, Painter::PainterType::Pen}) {
            GameObject& object = follower.Child("Tool").SetLocalPosition({0, 0, -Painter::SlideIn});
            auto& painter = object.Add<HitNearbyPainter>();
            // A strength of 0.1 leaves the ink partly opaque after a short press, so a further hit
            // would still show as a lower alpha.
            painter.Brush = {.Mode = Brush::Blend::Erase, .Radius = 0.1f, .Hardness = 1, .Strength = 0.1f};
            painter.Targets = {skin};
            painter.Reach = 100;
            painter.PaintWhileEnabled = false;
            auto& tool = object.Add<Painter>();
            tool._cleanerType = type;
            tool._painter = painter;
            (type == Painter::PainterType::Eraser ? game._eraser : game._pen) = tool;
        }
        game._outliner = root.Child("Outline").SetActive(false).Add<SpriteRenderer>();
        auto& level = root.Child("Level").Add<TattooLevel>();
        game.Levels = {level};
        game._manAnimator = root.Child("Man").Add<Animator>().State("Idle").On("Finish", Clip(1).Share(),
                                                                               {Cue(0, [this] { ++finishes; })});
        // Comes last, since the game must find its tools, counters and levels already wired.
        game.ActivateMiniGame(0, false);
        Frame::Run();
    }
    /// The skin now shows that many texels of ink.
    void Report(int texels) {
        skin.Source = WithInk(texels);
        skin.Clear();
        Frame::Run();
    }
};

TEST(TattooErase, EachPhaseEndsAtItsCountOnceAndTheLevelEndsAfterTheSequence) {
    Parlour parlour;
    int ends = 0;
    // A loss adds 100, so a final value of 1 proves exactly one ending, and a won one.
    parlour.game.Finished.Add([&](bool won, const DictionaryPtr&) { ends += won ? 1 : 100; });
    Frame::RunFor(2);
    parlour.Report(1345);
    Frame::RunFor(2);
    EXPECT_TRUE(parlour.game.IsErasing());
    parlour.Report(1344);
    EXPECT_FALSE(parlour.game.IsErasing());
    // Still below the limit after the phase has ended. This must not restart the wait for the
    // outline, due between 1.4 and 1.6 seconds.
    parlour.Report(1000);
    Frame::RunFor(1.4);
    EXPECT_FALSE(parlour.game._outliner->Object().ActiveSelf());
    Frame::RunFor(0.2);
    EXPECT_TRUE(parlour.game._outliner->Object().ActiveSelf());
    EXPECT_FALSE(parlour.game._eraser->Object().ActiveSelf());
    EXPECT_TRUE(parlour.game._paintableChangeCounter2->Enabled());

    parlour.Report(2303);
    Frame::RunFor(1);
    EXPECT_FALSE(parlour.game.IsFinished());
    parlour.Report(2304);
    EXPECT_TRUE(parlour.game.IsFinished());
    // More ink after the finish must not replay the sequence. The man's animation starts between
    // 3.4 and 3.7 seconds later, and the win is reported between 5.0 and 5.4.
    parlour.Report(5000);
    Frame::RunFor(3.4);
    EXPECT_EQ(parlour.finishes, 0);
    Frame::RunFor(0.3);
    EXPECT_EQ(parlour.finishes, 1);
    Frame::RunFor(1.3);
    EXPECT_EQ(ends, 0);
    Frame::RunFor(0.4);
    EXPECT_EQ(ends, 1);
}

TEST(TattooErase, APressBeforeTheEraserIsInDoesNothingAndItsReleaseBurstsOnce) {
    Parlour parlour;
    const auto alpha = [&] { return parlour.skin.Texture()->Pixel(50, 50).a; };
    // The sampled texel (50, 50) is number 5050 in filling order, outside the first 5000, so the
    // skin has to be inked completely.
    parlour.Report(10000);
    Input::Press(0, Middle);
    Frame::Run();
    Frame::RunFor(1.2);  // The camera is on its way; the eraser has not come in.
    Input::Release(0, Middle);
    Frame::Run();
    Frame::Run();
    EXPECT_EQ(alpha(), 255);
    EXPECT_FALSE(parlour.game._eraser->IsInitialized());

    Frame::RunFor(1.2);
    ASSERT_TRUE(parlour.game._eraser->IsInitialized());
    int presses = 0;
    parlour.game._inputManager->OnSelected.Add([&] { ++presses; });
    Input::Press(0, Middle);
    Frame::Run();
    EXPECT_EQ(presses, 1);
    Frame::Run();
    EXPECT_TRUE(parlour.game._eraser->IsHeld());
    Input::Release(0, Middle);
    Frame::Run();
    // Read one frame after the release. An equal value a second later shows that painting has
    // stopped.
    const uint8_t released = alpha();
    EXPECT_LT(released, 255);
    Frame::RunFor(1);
    EXPECT_EQ(alpha(), released);
}

}  // namespace
}  // namespace GameMechBehaviours::MiniGames::TattooErase
