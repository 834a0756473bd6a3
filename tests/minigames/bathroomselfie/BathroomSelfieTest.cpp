// The selfie game's rules that a playthrough does not reach: how a movement is read, which arrow is expected, a touch
// judged once, and the end of the strip.
#include <gtest/gtest.h>

#include "content/minigames/bathroomselfie/BathroomSelfie.h"
#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "minigames/bathroomselfie/BathroomSelfieMinigameManager.h"
#include "minigames/bathroomselfie/SwipeDetector.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {
namespace {

using enum SwipeDirections;

// The frame count is cut to a whole number, so 0.6 s gives 36 steps of a sixtieth and a leftover
// part of a frame is dropped.
void RunFor(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) Frame::Run(1.0 / 60);
}

TEST(Swipe, IsReadHorizontallyFirstAndOnlyWhenClear) {
    // A component has to go beyond 20 to count: 21 is read and 20 is not, so {20, -20} stays
    // Empty. {25, 30} gives Right although its vertical part is larger, because the horizontal
    // part is tested first.
    const std::vector<std::pair<Vec2, SwipeDirections>> cases{{{10, 15}, Empty}, {{25, 30}, Right}, {{-21, -40}, Left},
                                                              {{5, 25}, Up},     {{0, -21}, Down},  {{20, -20}, Empty}};
    for (const auto& [delta, direction] : cases) {
        EXPECT_EQ(SwipeDetector::Classify(delta), direction) << delta.x << ", " << delta.y;
    }
}

TEST(Swipe, ArrowsTurnedByARightAngleSetTheirDirectionAndOthersKeepTheirOwn) {
    GameObject& strip = GameObject::Create("Strip");
    auto& swipes = strip.Add<SwipeGenerationBehaviour>();
    swipes._angles = {Empty, Empty, Empty, Empty, Down};
    // The fifth arrow, at 45 degrees, matches no direction, so it keeps the Down given to it
    // above, while the four Empty entries are filled in.
    for (const float turn : {0.f, 90.f, 180.f, 270.f, 45.f}) {
        swipes._arrows.push_back(Image::Create(strip, "Arrow").Tilted(turn));
    }
    Frame::Run(1.0 / 60);
    EXPECT_EQ(swipes._angles, (std::vector{Up, Left, Down, Right, Down}));
}

TEST(Swipe, TheFirstUnforcedStepIsSkippedAndTheLastArrowIsKept) {
    auto& swipes = GameObject::Create("Strip").Add<SwipeGenerationBehaviour>();
    swipes._angles = {Up, Down, Left, Right};
    swipes.Iterate(false);
    EXPECT_EQ(swipes.GetDirection(), Up);
    swipes.Iterate(false);
    EXPECT_EQ(swipes.GetDirection(), Down);
    // Three forced steps from Down go to Left, to Right, and then stay on Right, since there is no
    // fifth entry to move to.
    swipes.Iterate(true);
    swipes.Iterate(true);
    swipes.Iterate(true);
    EXPECT_EQ(swipes.GetDirection(), Right);
}

/// The authored level, past its opening chat.
struct Selfie : testing::Test {
    BathroomSelfieMinigameManager& game =
        static_cast<BathroomSelfieMinigameManager&>(content::BathroomSelfie().Instantiate());
    std::vector<bool> finished;

    Selfie() {
        // Every report is appended, so a second win or a stray loss would show up as an extra
        // element in the list.
        game.Finished.Add([this](bool won, const DictionaryPtr&) { finished.push_back(won); });
        game.ActivateMiniGame(0, false);
        RunFor(8);
    }
    SelfieGameplayManager& Gameplay() const { return *Scene::Find<SelfieGameplayManager>(); }
    SwipeDetector& Detector() const { return *Scene::Find<SwipeDetector>(); }
    PhotoGalleryCollection& Gallery() const { return *Scene::Find<PhotoGalleryCollection>(); }
    // Calls the input event directly with a movement, so no pointer position or screen hit is
    // involved. OnSelected has to come first to begin a touch.
    void Drag(Vec2 delta) const { Detector()._inputManager->OnDrag(PointerEvent{.delta = delta}); }
};

TEST_F(Selfie, ATouchIsJudgedOnceByItsFirstClearMovement) {
    RunFor(3);
    ASSERT_TRUE(Gameplay().Tutorial.IsTutoring) << "the strip stops at the first arrow";
    // Held before the swipe, so the checks below stay on this arrow whatever CurrentArrow becomes.
    const Ref<DirectionArrow> first = Gameplay().CurrentArrow;

    Detector()._inputManager->OnSelected();
    // Neither 10 nor 15 is a clear movement, so the touch stays open for the next drag to be
    // judged.
    Drag({10, 15});
    EXPECT_FALSE(first->IsHit());
    Drag({0, 40});
    EXPECT_TRUE(first->IsHit());
    // A second clear drag in the same touch is ignored, which is why the gallery ends with one
    // photo and not two.
    Drag({0, 40});
    RunFor(1);
    EXPECT_EQ(Gallery().Count(), 1);
    EXPECT_FALSE(Gameplay().Tutorial.IsTutoring);
}

TEST_F(Selfie, ASwipeOutsideTheZoneShakesThePointAreaRed) {
    RunFor(3);
    // This first swipe answers the tutorial arrow and sets the strip moving again. It also takes
    // the single photo still counted at the end of the test.
    Detector()._inputManager->OnSelected();
    Drag({0, 40});
    Detector()._inputManager->OnReleased();
    RunFor(0.6f);
    ASSERT_FALSE(Gameplay().InZone());

    // A new press is needed here, because the earlier touch has already been judged.
    Detector()._inputManager->OnSelected();
    Drag({0, 40});
    EXPECT_EQ(Detector()._pointArea->GetColor(), SwipeDetector::Wrong);
    RunFor(0.3f);
    EXPECT_EQ(Detector()._pointArea->GetColor(), SwipeDetector::Rest);
    EXPECT_EQ(Gallery().Count(), 1);
}

TEST_F(Selfie, TheEndOfTheStripWinsOnceAndStopsIt) {
    // With the tutorial count already at its limit, the strip is not meant to wait for a swipe
    // during this test.
    Gameplay().Tutorial.Total = SelfieGameplayManager::TutorialSteps;
    // Starts the strip one unit past its end. The position is compared exactly half a second
    // later, so even one frame of further movement would fail the test.
    Gameplay()._arrowGroup->SetAnchoredPosition({SelfieGameplayManager::End - 1, 0});
    RunFor(0.5f);
    EXPECT_TRUE(game.IsFinished());
    EXPECT_EQ(Gameplay()._arrowGroup->AnchoredPosition().x, SelfieGameplayManager::End - 1);
    RunFor(BathroomSelfieMinigameManager::WinDelay + 1);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

}  // namespace
}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
