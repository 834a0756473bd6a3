/*
 * Plays the house robbery minigame on a scene built in code. Taps go straight to an item's
 * collider, and the clip events that would follow are raised by hand, so each stage can be held
 * open and inspected. The order matters to the game: taps collect nothing until the camera's intro
 * has ended, an item counts only when its steal event arrives, and the second room's items answer
 * only after the camera's new room event. The tests also pin how level indices wrap and how decoys
 * react.
 */
#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "minigames/houserobbery/HouseRobberyMinigameManager.h"

namespace HouseRobbery {
namespace {

using Relay = Utilities::AnimEventTriggerDetector;

/// The game with levels of as many items as asked, two decoys, and animations whose events are called by hand.
struct Hunt {
    GameObject& root = GameObject::Create("Game");
    HouseRobberyMinigameManager& game = root.Add<HouseRobberyMinigameManager>();
    Relay* cameraRelay = nullptr;
    std::vector<HouseRobberyCollectible*> decoys;
    int wins = 0, losses = 0;

    // Levels, listener and references are all in place before ActivateMiniGame, and the frame run
    // afterwards lets the level settle before a test looks at it. The object hands out `this` to
    // the Finished listener, so a Hunt must stay where it was built for as long as the game can
    // finish.
    explicit Hunt(std::vector<int> itemCounts, int levelIndex = 0) {
        GameObject& camera = root.Child("Camera");
        game._camera = camera.Add<Camera>();
        auto& moves = camera.Add<HouseRobberyCamera>();
        moves._animator = camera.Add<Animator>().State("Idle").On("Transition", Clip(1).Share());
        moves._detector = cameraRelay = &camera.Add<Relay>();
        game._cameraAnimator = moves._animator;
        game._cameraAnimEventTriggerDetector = moves._detector;
        game._uiAnimator = root.Child("List").Add<Animator>();
        // Six pictures cover the largest level asked for here, which has five items.
        for (int i = 0; i < 6; ++i) game._images.emplace_back(Image::Create(root.Child("Canvas"), "Picture"));
        game._otherCollectiblesParent = root.Child("Decoys");
        for (int i = 0; i < 2; ++i) {
            GameObject& decoy = game._otherCollectiblesParent->Child("Decoy", {float(i), 0, 0});
            decoy.Add<BoxCollider>(Vec3(0.3f));
            decoy.Add<HouseRobberyCollectibleCollider>();
            auto& collectible = decoy.Add<HouseRobberyCollectible>();
            collectible._trueCollectible = false;
            decoys.push_back(&collectible);
        }
        for (const int count : itemCounts) {
            // The count is captured by value because the template runs later, from
            // ActivateMiniGame, when the loop variable is gone.
            game._levels.push_back({"Level", [count](GameObject& level) -> HouseRobberyLevelData& {
                                        auto& data = level.Add<HouseRobberyLevelData>();
                                        for (int i = 0; i < count; ++i) {
                                            GameObject& object = level.Child("Item " + std::to_string(i));
                                            object.Add<BoxCollider>(Vec3(0.3f));
                                            object.Add<HouseRobberyCollectibleCollider>();
                                            auto& item = object.Add<HouseRobberyCollectible>();
                                            // Enter falls back to Idle by itself, while Stole
                                            // names no state to follow it. Neither clip raises an
                                            // event, so a steal ends only when a test says so
                                            // through the relay.
                                            item._animator = object.Add<Animator>()
                                                                 .State("Idle")
                                                                 .On("Enter", Clip(0.5f).Share())
                                                                 .Then("Idle")
                                                                 .On("Stole", Clip(0.5f).Share());
                                            item._detector = object.Add<Relay>();
                                            data.Collectibles.push_back(item);
                                        }
                                        return data;
                                    }});
        }
        // The conditional yields the counter itself, not a copy, so the increment lands in wins or
        // losses.
        game.Finished.Add([this](bool won, const DictionaryPtr&) { ++(won ? wins : losses); });
        game.ActivateMiniGame(levelIndex, false);
        Frame::Run();
    }

    HouseRobberyCollectible& Item(int i) const { return *game.CurrentLevel()->Collectibles.at(size_t(i)); }
    /// A finger on the item's collider.
    void Tap(int i) const { Frame(i).Collected(); }
    // Static and taking the item itself, so that it also serves decoys, which are not in the
    // level's Collectibles. The engine's Frame class is still reachable inside Hunt as
    // Frame::Run(), because a name before :: is never looked up as a function.
    static HouseRobberyCollectibleCollider& Frame(const HouseRobberyCollectible& item) {
        return *item.Object().Get<HouseRobberyCollectibleCollider>();
    }
    HouseRobberyCollectibleCollider& Frame(int i) const { return Frame(Item(i)); }
    void StealEnds(int i) const { Item(i)._detector->OnAnimEventNonParam(); }
    void IntroEnds() const { cameraRelay->OnAnimEventNonParam(); }
    // Unlike the end of the intro, this event carries a name, and both arrive through the same
    // camera relay.
    void NewRoom() const { cameraRelay->OnAnimEvent("CameraNewRoom"); }
    /// Tap and the end of the steal clip.
    void Take(int i) const {
        Tap(i);
        StealEnds(i);
    }
    bool Shown(int image) const { return game._images.at(size_t(image))->Object().ActiveSelf(); }
};

TEST(HouseRobbery, FiveItemsSplitTwoThenThreeAndCountWhenTheirStealEnds) {
    Hunt hunt({5});
    // Nothing answers before the camera's intro has ended.
    hunt.Tap(0);
    EXPECT_FALSE(hunt.Item(0).IsCollected());
    hunt.IntroEnds();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hunt.Item(i).IsListening(), i < 2) << i;

    // Room two's items are not listening yet.
    hunt.Tap(3);
    // A refused tap leaves no trace: item 3 can still be taken normally once its room is
    // presented.
    EXPECT_FALSE(hunt.Item(3).IsCollected());

    hunt.Take(0);
    hunt.Tap(1);
    EXPECT_TRUE(hunt.Item(1).IsCollected());
    // Item 1 is already marked as collected by the tap, but its steal has not ended, so only item
    // 0 counts. Collected and counted are two separate moments.
    EXPECT_EQ(hunt.game.CollectedCount(), 1);
    Frame::Run();
    // The camera must not leave while a steal is still playing, even though nothing in room one is
    // left to tap.
    EXPECT_EQ(hunt.game._cameraAnimator->CurrentState(), "Idle");
    hunt.StealEnds(1);
    EXPECT_EQ(hunt.game.CollectedCount(), 2);
    // Leaves the animator a few frames to pick up the transition that the second counted item set
    // off.
    Frame::RunFor(0.2);
    EXPECT_EQ(hunt.game._cameraAnimator->CurrentState(), "Transition");
    // The list now shows only what is left: pictures 0 and 1 are gone, and 2 to 4 stand for room
    // two.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hunt.Shown(i), i >= 2) << i;

    // The camera's transition presents room two.
    hunt.Tap(2);
    EXPECT_FALSE(hunt.Item(2).IsCollected());
    hunt.NewRoom();
    hunt.Take(2);
    hunt.Take(3);
    hunt.Tap(4);
    // All five items are tapped but only four have counted, so the game is still open until the
    // last steal event.
    EXPECT_FALSE(hunt.game.IsFinished());
    hunt.StealEnds(4);
    EXPECT_TRUE(hunt.game.IsFinished());
    EXPECT_TRUE(hunt.Item(0).IsFinished());
    // The game is finished at once, but the win is announced only after FinishDelay; the extra 0.2
    // s is margin.
    Frame::RunFor(HouseRobberyMinigameManager::FinishDelay + 0.2);
    EXPECT_EQ(hunt.wins, 1);
    EXPECT_EQ(hunt.losses, 0);
}

TEST(HouseRobbery, ATakenItemIgnoresTapsAndWigglesNoMore) {
    Hunt hunt({4});
    hunt.IntroEnds();
    // Outlasts the 0.5 s Enter clip, so that an item seen in Enter further down can only have got
    // there through the shake.
    Frame::RunFor(0.6);
    hunt.Tap(0);
    Frame::Run();
    EXPECT_EQ(hunt.Item(0)._animator->CurrentState(), "Stole");
    hunt.Tap(0);
    // A tap on the bare room: every item left wiggles, the taken one does not.
    hunt.game.ShakeCollectibles();
    Frame::RunFor(0.1);
    EXPECT_EQ(hunt.Item(0)._animator->CurrentState(), "Stole");
    EXPECT_EQ(hunt.Item(1)._animator->CurrentState(), "Enter");
    // The steal event is never raised in this test, so the item stays uncounted however often it
    // is tapped.
    EXPECT_EQ(hunt.game.CollectedCount(), 0);
    // The picture lights up.
    Frame::RunFor(HouseRobberyCollectible::ImageSeconds);
    EXPECT_EQ(hunt.Item(0).ListImage()->GetColor(), Colors::White);
}

TEST(HouseRobbery, ALevelIndexBeyondTheTemplatesWraps) {
    // With two templates the index is taken modulo 2: 2 becomes 0 and gives two items, 5 becomes 1
    // and gives four.
    for (const auto& [index, count] : {std::pair{0, 2}, {1, 4}, {2, 2}, {5, 4}}) {
        Hunt hunt({2, 4}, index);
        EXPECT_EQ(hunt.game.CurrentLevel()->Count(), count) << index;
        // Hunt does not destroy its scene by itself, so each game is removed, and a frame run,
        // before the next one is built.
        hunt.root.Destroy();
        Frame::Run();
    }
}

// The intro is never ended here: decoys answer taps even before the level's items do.
TEST(HouseRobbery, ADecoyBouncesOnceAtATimeAndEveryTapCounts) {
    Hunt hunt({2});
    int wrong = 0;
    hunt.decoys[0]->FalseCollected.Add(&hunt.root, [&](HouseRobberyCollectible&) { ++wrong; });
    const float z = hunt.decoys[0]->Object().Position().z;
    Hunt::Frame(*hunt.decoys[0]).Collected();
    Frame::RunFor(0.05);
    EXPECT_TRUE(Tween::IsTweening(hunt.decoys[0]->Object()));
    // This tap lands 0.05 s into the bounce. It must be reported but must not start a second
    // bounce from the displaced position, or the decoy would come to rest away from its original
    // z.
    Hunt::Frame(*hunt.decoys[0]).Collected();
    EXPECT_EQ(wrong, 2);
    Frame::RunFor(0.5);
    EXPECT_FALSE(Tween::IsTweening(hunt.decoys[0]->Object()));
    EXPECT_NEAR(hunt.decoys[0]->Object().Position().z, z, 1e-4f);
    EXPECT_FALSE(hunt.decoys[0]->IsCollected());
}

}  // namespace
}  // namespace HouseRobbery
