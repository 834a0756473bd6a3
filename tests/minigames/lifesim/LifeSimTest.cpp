/*
 * Covers the life simulation on two levels. A bot first plays the whole scene by touch until the
 * rope is open and the hunger stat has risen; small hand-built scenes then pin single rules of
 * popularity, the rope, the stat bar, interaction areas and fans. Popularity and stats live in
 * Preferences, which the components read and write, so the tests set and check them there, and
 * leftovers from one run can reach another unless they are cleared. The helper structs wire
 * references inside the InstantiateTree callback and only then set things in motion.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "content/MainScene.h"
#include "engine/Frame.h"
#include "engine/Preferences.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "minigames/lifesim/LifeSim.h"
#include "playtest/Session.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts {
namespace {

using Keys = TolvaneDataKeys;

// The scene, played by touch

TEST(LifeSimScene, ABotWalksToEveryPlaceStreamsAndPaysTheRopeOpenByTouch) {
    playtest::Session session({.game = {.scene = std::string(content::LifeSimSceneName), .seed = 1}});
    // The snack bar lies behind the rope, and eating there fills the hunger stat.
    Ref<TolvaneBorderBehaviour> rope;
    // The rope is looked up until it is found and then kept, since it has to be asked about again
    // after it has been switched off. Both conditions are needed: an open rope alone does not show
    // that he ate behind it.
    const auto done = [&] {
        if (!rope) rope = Scene::Find<TolvaneBorderBehaviour>();
        return rope && !rope->Object().ActiveInHierarchy() && Preferences::GetFloat(Keys::__HUNGER_STAT__) > 0.6f;
    };
    // The limit turns a bot that gets stuck into a failed assertion below instead of an endless
    // loop.
    for (int move = 0; move < 4000 && !done(); ++move) {
        // Open screens take precedence; the bot walks the scene only when no screen used this
        // move.
        if (!playtest::PlayScreens(session.player))
            playtest::PlaySceneBot(std::string(content::LifeSimSceneName), session.player);
        session.Step();
    }
    ASSERT_TRUE(done()) << "hunger " << Preferences::GetFloat(Keys::__HUNGER_STAT__) << ", seconds "
                        << session.GameSeconds();
    // An area's star shrinks away once the area has been visited, so a star with any visible size
    // marks a place the bot missed.
    for (const auto* area : Scene::FindAll<TolvaneInteractionArea>()) {
        EXPECT_LT(area->StarObject->LocalScale().x, 0.01f) << area->Object().Name << " was not visited";
    }
    const auto* character = Scene::Find<TolvaneCharacterBehaviour>();
    EXPECT_TRUE(character->ChatInteraction->IsOnCooldown);
    EXPECT_FALSE(character->ChatInteraction->Object().ActiveSelf());
    EXPECT_TRUE(character->_maskOnFace->ActiveSelf());
    // Three right answers, less the rope's price.
    EXPECT_EQ(Preferences::GetInt(Keys::__POPULARITY__), 3 * TolvaneStreamChatInteraction::RightPoints - 300);
    EXPECT_GT(Preferences::GetFloat(Keys::__HAPPY_STAT__), 0.5f);
    for (const auto* fan : Scene::FindAll<TolvaneFollowerBehaviour>()) EXPECT_TRUE(fan->IsMasked());
    EXPECT_TRUE(character->HungerinessStat->Object().ActiveSelf());
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

// Popularity and the rope

TEST(LifeSim, PopularityNeverFallsBelowZero) {
    int heard = 0;
    GameObject& listener = GameObject::Create("Listener");
    TolvanePopularityController::OnPopularityChange.Add(&listener, [&](int, bool) { ++heard; });
    Preferences::SetInt(Keys::__POPULARITY__, 30);
    TolvanePopularityController::ChangePopularity(-50, true);
    // A loss larger than the balance is refused whole rather than cut down to it: 30 - 50 would be
    // negative, so 30 stays and nobody is notified. Exactly -30 is allowed, reaches 0 and is
    // announced.
    EXPECT_EQ(Preferences::GetInt(Keys::__POPULARITY__), 30);
    EXPECT_EQ(heard, 0);
    TolvanePopularityController::ChangePopularity(-30, true);
    EXPECT_EQ(Preferences::GetInt(Keys::__POPULARITY__), 0);
    EXPECT_EQ(heard, 1);
}

/// A character pushing against a rope: a body walking into a wall, the rope's collider in between.
struct Push {
    TolvaneCharacterBehaviour* character = nullptr;
    TolvaneBorderBehaviour* border = nullptr;
    TolvaneStatController* hunger = nullptr;

    explicit Push(int price) {
        // Clears popularity and stats left by earlier tests. Callers set their popularity after
        // construction, because anything stored before would be wiped here.
        Preferences::DeleteAll();
        InstantiateTree("Push", nullptr, [&](GameObject& root) {
            GameObject& walker = root.Child("Walker", {0, 0.5f, -1});
            auto& body = walker.Add<Rigidbody>();
            // Without gravity and rotation the body moves only where it is steered, so it cannot
            // drop or tip past the rope.
            body.UseGravity = false;
            body.FreezeRotation = glm::bvec3(true);
            walker.Add<SphereCollider>(0.3f);
            character = &walker.Add<TolvaneCharacterBehaviour>();
            character->_body = body;
            character->_playerAnimator = walker.Add<Animator>();
            hunger = &root.Child("Hunger").Add<TolvaneStatController>();
            hunger->StatType = StatType::Hungeriness;
            hunger->ChangeAmount = 0.1f;
            character->HungerinessStat = hunger;
            GameObject& rope = root.Child("Rope", {0, 0.5f, 0});
            rope.Add<BoxCollider>(Vec3(4, 2, 0.2f));
            border = &rope.Add<TolvaneBorderBehaviour>();
            border->CurrentRequiredPopularity = price;
        });
        character->SetMode(PlayerMode::Walking);
        character->Wake();
        // The y part of the steering becomes movement along z, which takes the walker from z = -1
        // to the rope at z = 0.
        character->Steer({0, 1, 0});
    }
};

TEST(LifeSim, ARopeTakesWhatThereIsAndStaysClosed) {
    Push push(3);
    Preferences::SetInt(Keys::__POPULARITY__, 2);
    Frame::RunFor(1);
    // A price of 3 meets a popularity of 2: the rope takes both points, remembers that 1 is still
    // owed and stays in the way. Payment in parts is kept in CurrentRequiredPopularity.
    EXPECT_EQ(Preferences::GetInt(Keys::__POPULARITY__), 0);
    EXPECT_EQ(push.border->CurrentRequiredPopularity, 1);
    EXPECT_TRUE(push.border->Object().ActiveSelf());
}

TEST(LifeSim, ARopeOpensOnceAndTakesNoMoreThanItsPrice) {
    Push push(3);
    Preferences::SetInt(Keys::__POPULARITY__, 10);
    Frame::RunFor(1);
    // Contact goes on while he pushes, yet only the price is taken: 10 - 3 = 7, with nothing left
    // to pay.
    EXPECT_EQ(push.border->CurrentRequiredPopularity, 0);
    EXPECT_EQ(Preferences::GetInt(Keys::__POPULARITY__), 7);
    EXPECT_FALSE(push.border->Object().ActiveSelf());
    // The hunger panel came up once, so its change was flipped once.
    EXPECT_TRUE(push.hunger->Object().ActiveSelf());
    // A second activation would have flipped the value back to 0.1, so the sign shows how often
    // the panel came up.
    EXPECT_FLOAT_EQ(push.hunger->ChangeAmount, -0.1f);
}

// The bar over his head

struct Standing {
    TolvaneCharacterBehaviour* character = nullptr;
    Image* fill = nullptr;
    TolvaneStreamChatInteraction* chat = nullptr;

    Standing() {
        InstantiateTree("Standing", nullptr, [&](GameObject& root) {
            GameObject& walker = root.Child("Walker");
            auto& body = walker.Add<Rigidbody>();
            body.UseGravity = false;
            character = &walker.Add<TolvaneCharacterBehaviour>();
            character->_body = body;
            character->_playerAnimator = walker.Add<Animator>();
            // One step of the bar, which is also the amount the stat gains for each step that
            // counts.
            character->_uiBarChangeOffset = 0.1f;
            auto& bar = root.Child("Bar").Add<TolvaneCharacterBarController>();
            fill = &Image::Create(bar.Object(), "Fill");
            bar.FillingBarImage = *fill;
            character->TolvaneCharacterBarController = bar;
            // Switched off before the component is added, so the chat is only a reference here and
            // does not start a stream.
            chat = &root.Child("Chat").SetActive(false).Add<TolvaneStreamChatInteraction>();
            character->ChatInteraction = *chat;
        });
    }
};

TEST(LifeSim, TheBarFillsTheStatUntilFullAndDrainsWithoutIt) {
    Standing standing;
    // The sums below start from this value, so it is checked before the bar changes it.
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::__HAPPY_STAT__), 0.5f);
    // From 0.75 the third step of 0.1 would reach 1.05 and is held at 1. Only the two steps before
    // it feed the stat: 0.5 + 0.1 + 0.1 = 0.7.
    standing.fill->SetFill(0.75f);
    standing.character->SetMode(PlayerMode::Enjoying);
    Frame::RunFor(1.05);
    EXPECT_FLOAT_EQ(standing.fill->Fill(), 1);
    // 0.75 to 0.85 and to 0.95 count; the step that reaches the top and those after it do not.
    EXPECT_NEAR(Preferences::GetFloat(Keys::__HAPPY_STAT__), 0.7f, 1e-4f);

    // Leaving Enjoying makes the bar run down, but what the stat has gained stays, and the bar is
    // hidden again.
    standing.character->SetMode(PlayerMode::Idle);
    Frame::RunFor(0.55);
    EXPECT_LT(standing.fill->Fill(), 0.6f);
    EXPECT_NEAR(Preferences::GetFloat(Keys::__HAPPY_STAT__), 0.7f, 1e-4f);
    EXPECT_FALSE(standing.character->TolvaneCharacterBarController->Object().ActiveSelf());
}

TEST(LifeSim, ASelfieSpotOnCooldownIsAPlaceToEnjoy) {
    Standing standing;
    GameObject& spot = GameObject::Create("Spot");
    auto& area = spot.Add<TolvaneInteractionArea>();
    area.AreaType = AreaType::SelfieArea;
    auto& trigger = spot.Add<BoxCollider>(Vec3(1));
    trigger.IsTrigger = true;
    // While the chat is on cooldown the selfie spot cannot start a stream, so he simply enjoys
    // himself there and stays steerable.
    standing.chat->IsOnCooldown = true;
    // Called through the listener interface, so the contact needs neither overlapping bodies nor a
    // physics step.
    static_cast<ContactListener&>(*standing.character).OnTriggerEnter(trigger);
    EXPECT_EQ(standing.character->Mode(), PlayerMode::Enjoying);
    EXPECT_FALSE(standing.character->inputDisabled);

    // The same trigger now begins the stream: he puts on the mask, input is locked and his body
    // turns kinematic, so forces no longer move him.
    standing.chat->IsOnCooldown = false;
    static_cast<ContactListener&>(*standing.character).OnTriggerEnter(trigger);
    EXPECT_EQ(standing.character->Mode(), PlayerMode::PuttingMask);
    EXPECT_TRUE(standing.character->inputDisabled);
    EXPECT_TRUE(standing.character->_body->IsKinematic);
}

TEST(LifeSim, AStatPanelFlipsItsChangeWithEachActivation) {
    GameObject& object = GameObject::Create("Panel");
    auto& panel = object.Add<TolvaneStatController>();
    panel.ChangeAmount = 0.2f;
    panel.FillerImage = Image::Create(object, "Fill");
    // The flip happens on every call, even without the panel being closed in between. Activating
    // twice therefore cancels out, and callers must activate once for each intended change.
    panel.Activate();
    EXPECT_FLOAT_EQ(panel.ChangeAmount, -0.2f);
    panel.Activate();
    EXPECT_FLOAT_EQ(panel.ChangeAmount, 0.2f);
}

// Fans

struct Crowd {
    TolvaneStreamChatInteraction* chat = nullptr;
    std::vector<TolvaneFollowerBehaviour*> fans;
    std::vector<Ref<GameObject>> places;

    /// Fans at x = 0, 1, 2...; the first `authored` of them with a place of their own.
    Crowd(int count, int placeCount, int authored = 0) {
        InstantiateTree("Crowd", nullptr, [&](GameObject& root) {
            for (int i = 0; i < count; ++i) {
                auto& fan = root.Child("Fan", {float(i), 0, 0}).Add<TolvaneFollowerBehaviour>();
                fan._animator = fan.Object().Add<Animator>();
                fan.Mask = fan.Object().Child("Mask").SetActive(false);
                // Own places lie at z = 9 and the shared ones at z = 5, so a fan's position tells
                // which kind it went to.
                if (i < authored) fan._targetTransform = root.Child("Own place", {float(i), 0, 9});
                fans.push_back(&fan);
            }
            chat = &root.Child("Chat").SetActive(false).Add<TolvaneStreamChatInteraction>();
            chat->ChatParts = {root.Child("Question 1"), root.Child("Question 2")};
            for (int i = 0; i < placeCount; ++i) {
                places.emplace_back(root.Child("Place", {float(i), 0, 5}));
                chat->FollowerTransforms.push_back(places.back());
            }
        });
        // The chat is activated last, when the fans, questions and places it works with all exist.
        chat->Object().SetActive(true);
    }
};

TEST(LifeSim, EveryFanMasksUpOnTheFirstRightAnswerAndTheSecondMasksNobodyNew) {
    // Three fans, three shared places, and the first fan has a place of its own, which leaves two
    // for the stream's list.
    Crowd crowd(3, 3, 1);
    // Those without a place of their own join the stream's list.
    EXPECT_EQ(crowd.chat->Followers.size(), 2u);
    crowd.chat->OnClick(true);
    for (const auto* fan : crowd.fans) EXPECT_TRUE(fan->IsMasked());
    // The fan with its own place kept it, yet a place was drawn and taken for it too.
    EXPECT_EQ(crowd.fans[0]->_targetTransform->Name, "Own place");
    EXPECT_TRUE(crowd.chat->FollowerTransforms.empty());
    Frame::RunFor(1.5);
    // Parts are counted from zero, so 1 is the second and last question, reached after a pause.
    EXPECT_EQ(crowd.chat->CurrentChatPart(), 1);
    int completed = 0;
    crowd.chat->OnComplete.Add(&crowd.chat->Object(), [&] { ++completed; });
    // A wrong answer to the last question still completes the stream, and does so exactly once.
    crowd.chat->OnClick(false);
    Frame::RunFor(0.3);
    EXPECT_EQ(completed, 1);
}

TEST(LifeSim, AFanWithNoPlaceLeftMasksUpAndStaysWhereItIs) {
    // Two fans compete for a single place, so one is bound to go without.
    Crowd crowd(2, 1);
    crowd.chat->OnClick(true);
    std::vector<Vec3> before;
    for (auto* fan : crowd.fans) {
        before.push_back(fan->Object().Position());
        // Also called on the fan that has no target, which has to cope with that and stand still.
        fan->WalkToTarget();
    }
    Frame::RunFor(2);
    // The test counts instead of naming a fan, since it does not matter which of them drew the
    // place. The one that stayed must have no target, and the other must have arrived at z = 5.
    int stayed = 0;
    for (size_t i = 0; i < crowd.fans.size(); ++i) {
        EXPECT_TRUE(crowd.fans[i]->Mask->ActiveSelf());
        if (glm::distance(crowd.fans[i]->Object().Position(), before[i]) < 1e-4f) {
            ++stayed;
            EXPECT_EQ(crowd.fans[i]->_targetTransform, nullptr);
        } else {
            EXPECT_NEAR(crowd.fans[i]->Object().Position().z, 5, 1e-4f);
        }
    }
    EXPECT_EQ(stayed, 1);
}

}  // namespace
}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts::TolvaneScripts
