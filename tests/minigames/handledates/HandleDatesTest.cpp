/*
 * Drives the joystick, the chat panel, the disco light and the playboy through their public
 * methods and fields, without loading a level. Pointer events, clicks and ad results are passed in
 * by direct calls. Frames are then run by hand, so that whatever depends on time or physics can
 * move on before the expectations are read. Event handlers count what was raised, which lets a
 * test tell one completion, failure or release from a repeated one. The chat tests share a fixture
 * that builds the panel, a meeting spot and a partner, while the others build their own objects.
 */
#include <gtest/gtest.h>

#include "core/BusEvents.h"
#include "core/config/GameConfig.h"
#include "engine/Frame.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "minigames/handledates/HandleDatesMinigameManager.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/Payloads.h"

namespace {

using namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts;

// Fills in only the id and the position; the other fields of the event keep their defaults.
PointerEvent Finger(int id, Vec2 position) {
    return {.pointerId = id, .position = position};
}

TEST(Joystick, OnlyTheFirstFingerSteersAndHandsOverWithoutARelease) {
    auto& stick = GameObject::Create("Stick").Add<HandleDatesInputManager>();
    std::vector<Vec3> tilts;
    int releases = 0;
    stick.OnDragging.Add(&stick, [&](Vec3 ratio) { tilts.push_back(ratio); });
    stick.OnRelease.Add(&stick, [&] { ++releases; });
    const float radius = stick.DpadRadius();
    // The expected pixel positions below are built from this radius, about 154.29.
    ASSERT_FLOAT_EQ(radius, 1080.f / 7);

    // Beyond the rim the centre is towed, so the tilt stays of length 1.
    stick.OnPointerDown(Finger(0, {500, 500}));
    stick.OnDrag(Finger(0, {500 + 3 * radius, 500}));
    EXPECT_FLOAT_EQ(glm::length(tilts.back()), 1);
    EXPECT_FLOAT_EQ(stick.DpadCenter().x, 500 + 2 * radius);
    // The centre was towed to x = 500 + 2 * radius, so this point lies straight above it by half a
    // radius. The tilt is therefore (0, 0.5), where the old centre at x = 500 would have given a
    // sideways one.
    stick.OnDrag(Finger(0, {500 + 2 * radius, 500 + radius / 2}));
    const Vec2 halfUp = stick.currentDeltaRatio;
    EXPECT_NEAR(halfUp.y, 0.5f, 1e-4f);
    stick.OnPointerUp(Finger(0, {500 + 2 * radius, 500 + radius / 2}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick.lastDeltaRatio, halfUp);

    stick.OnPointerDown(Finger(1, {100, 100}));
    // Finger 1 went down first and steers. Finger 2 is only remembered, yet its drag to (900, 800)
    // still matters: that is the position the stick is rebuilt around when finger 1 lifts.
    stick.OnPointerDown(Finger(2, {800, 800}));
    const size_t before = tilts.size();
    stick.OnDrag(Finger(2, {900, 800}));
    EXPECT_EQ(tilts.size(), before);

    stick.OnDrag(Finger(1, {100 + radius, 100}));
    // Finger 2 is still down, so this is a handover and the release count stays at 1. With halfUp
    // near (0, 0.5), the new centre lands about 77 pixels below (900, 800), which keeps the stick
    // tilted as it was at the last full release.
    stick.OnPointerUp(Finger(1, {100 + radius, 100}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick.CurrentActiveTouch, 2);
    // Set back by the tilt of the last full release, not of the finger that left.
    EXPECT_EQ(stick.DpadCenter(), Vec2(900, 800) - halfUp * radius);
}

TEST(Joystick, ALostReleaseIsMadeUpWhenNoFingerIsDown) {
    auto& stick = GameObject::Create("Stick").Add<HandleDatesInputManager>();
    int releases = 0;
    stick.OnRelease.Add(&stick, [&] { ++releases; });
    Frame::Run();
    // No OnPointerUp follows this press. The next frame alone has to drop the touch and raise the
    // release that never came.
    stick.OnPointerDown(Finger(0, {500, 500}));
    Frame::Run();
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(stick.Touches.empty());
    EXPECT_FALSE(stick.IsHeld());
}

/// The conversation panel alone, with one date's spot and partner.
struct Talk : testing::Test {
    HandleDatesChatInteractionController* panel = nullptr;
    HandleDatesMeetArea* spot = nullptr;
    int completed = 0, failed = 0;

    void SetUp() override {
        // The callback assigns panel and spot while it wires the tree, so Initialize and the event
        // handlers have to wait until InstantiateTree has returned.
        GameObject& root = InstantiateTree("Panel", nullptr, [&](GameObject& root) {
            panel = &root.Add<HandleDatesChatInteractionController>();
            panel->ChatParent = root.Child("Chat").SetLocalScale(0);
            panel->LoveParticlesParent = root.Child("Hearts");
            panel->SpecialButton = root.Child("Rose");
            panel->SpecialButtonIcon = panel->SpecialButton->Add<Image>();
            panel->_positiveText = root.Child("Right").Add<Text>();
            panel->_negativeText = root.Child("Wrong").Add<Text>();
            spot = &root.Child("Spot").Add<HandleDatesMeetArea>();
            spot->Sign = root.Child("Sign");
            auto& partner = root.Child("Date").Add<HandleDatesPartnerBehaviour>();
            partner.PartnerAnimator = partner.Object().Add<Animator>().State("Idle").Object().Get<Animator>();
            spot->PartnerBehaviour = partner;
        });
        spot->Initialize(panel);
        spot->OnSuccess.Add(&root, [this] { ++completed; });
        panel->OnFail.Add(&root, [this] { ++failed; });
    }

    void Meet(std::vector<ChatSpeech> speeches, bool rose = false) {
        spot->ChatSpeeches = std::move(speeches);
        spot->Activate(rose);
        // Gives the talk time to open, since the tests read Shown() or answer straight after Meet.
        Frame::RunFor(0.6);
    }
    /// Answers and waits for the next exchange or the end.
    void Answer(bool right) {
        panel->OnClick(right);
        Frame::RunFor(1.4);
    }
    // The right-hand text carries the first string of a ChatSpeech, so "a" here means that the
    // entry {"a", "x"} is on show.
    std::string Shown() const { return panel->_positiveText->GetText(); }
};

TEST_F(Talk, ADateIsWonOnTheAnswerBeforeItsLastEntry) {
    struct Case {
        std::vector<ChatSpeech> speeches;
        std::vector<std::string> shown;
    };
    // One, two and three entries need one, one and two right answers. With three, "a" and "b" are
    // shown and the answer to "b" wins, so "c" never appears; a single entry still has to be
    // answered once.
    for (const Case& c : {Case{{{"a", "x"}}, {"a"}}, Case{{{"a", "x"}, {"b", "y"}}, {"a"}},
                          Case{{{"a", "x"}, {"b", "y"}, {"c", "z"}}, {"a", "b"}}}) {
        SCOPED_TRACE(c.speeches.size());
        completed = 0;
        // The previous round left the panel finished and the spot no longer waiting, so both are
        // set up again before the next meeting.
        spot->Initialize(panel);
        Meet(c.speeches);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(Shown(), c.shown[i]);
            EXPECT_EQ(completed, 0);
            Answer(true);
        }
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(panel->IsFinished);
        EXPECT_FALSE(spot->Waiting);
    }
}

TEST_F(Talk, ATapDuringThePauseIsAnotherAnswerAndAWrongOneLoses) {
    Meet({{"a", "x"}, {"b", "y"}, {"c", "z"}});
    panel->OnClick(true);
    // No frame runs between the two clicks, so this one falls into the pause after the first.
    // Three entries take two right answers, so the first click has not yet won and the wrong one
    // decides.
    panel->OnClick(false);
    Frame::RunFor(1.4);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    // A lost date keeps the spot waiting, unlike a won one, and a further wrong click does not
    // raise the failure twice.
    EXPECT_TRUE(spot->Waiting);
    panel->OnClick(false);
    EXPECT_EQ(failed, 1);
}

TEST_F(Talk, TheFreeRoseWinsAtOnce) {
    // The setting is global and outlives a test, so each rose test chooses its own value before
    // the meeting starts.
    GameConfig::SetRoseRewarded(false);
    Meet({{"a", "x"}, {"b", "y"}, {"c", "z"}}, true);
    EXPECT_TRUE(panel->SpecialButton->ActiveSelf());
    EXPECT_TRUE(panel->LoveParticlesParent->ActiveSelf());
    // No frame is run after the click: the win must be raised within the call itself. The second
    // click below must not count it again.
    panel->OnSpecialButtonClicked();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(panel->FinishedWithGift);
    EXPECT_FALSE(panel->LoveParticlesParent->ActiveSelf());
    panel->OnSpecialButtonClicked();
    EXPECT_EQ(completed, 1);
}

TEST_F(Talk, AnUnwatchedRoseAdShrinksTheButtonAndTheTalkGoesOn) {
    GameConfig::SetRoseRewarded(true);
    Meet({{"a", "x"}, {"b", "y"}}, true);
    int asked = 0;
    panel->OnSpecialClicked.Add(panel, [&] { ++asked; });
    panel->OnSpecialButtonClicked();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(completed, 0);
    // The test stands in for the ad's answer. A refusal shrinks the button to nothing within 0.2 s
    // but leaves the talk open, so a later granted reward can still win it.
    panel->SpecialButtonRewarded(false);
    Frame::RunFor(0.2);
    EXPECT_EQ(panel->SpecialButton->LocalScale(), Vec3(0));
    EXPECT_FALSE(panel->IsFinished);
    panel->SpecialButtonRewarded(true);
    EXPECT_EQ(completed, 1);
    // Puts the global setting back for the tests that follow; a failed EXPECT does not leave the
    // test early, so this line is still reached.
    GameConfig::SetRoseRewarded(false);
}

TEST(DiscoLight, ChangesColourOnceASecondWithinTheFullRangeUntilItIsFinished) {
    auto& disco = GameObject::Create("Disco").Add<DiscoLightBehaviour>();
    disco.DiscoLight = GameObject::Create("Sun").Add<Light>();
    std::vector<Color> seen;
    for (int frame = 0; frame < 300; ++frame) {
        Frame::Run();
        const Color now = disco.DiscoLight->GetColor();
        for (const float part : {now.r, now.g, now.b}) ASSERT_TRUE(part >= 0 && part <= 1) << part;
        // Takes one sample per 60 frames, at frames 59, 119, 179, 239 and 299, whereas the range
        // check above looks at every frame, including those between two samples.
        if (frame % 60 == 59) seen.push_back(now);
    }
    EXPECT_NE(seen.front(), seen.back());
    disco.IsFinished = true;
    // Waits a little over one colour period, so that a change already under way can end before the
    // reference colour is taken.
    Frame::RunFor(1.1);
    const Color stopped = disco.DiscoLight->GetColor();
    Frame::RunFor(2);
    EXPECT_EQ(disco.DiscoLight->GetColor(), stopped);
}

/// The playboy on an empty floor, a rose and a meeting spot under him.
TEST(Playboy, TakesTheRoseAndIgnoresASpotThatIsNotEnabledThenMeetsAtAnEnabledOne) {
    HandleDatesPlayboyController* man = nullptr;
    HandleDatesMeetArea* spot = nullptr;
    HandleDatesSpecialGift* rose = nullptr;
    InstantiateTree("Party", nullptr, [&](GameObject& root) {
        // He starts 20 units away from the rose and the spot, which both sit at the origin, so
        // nothing touches him while the scene is being set up.
        GameObject& body = root.Child("Playboy", {0, 0, -20});
        auto& rigidbody = body.Add<Rigidbody>();
        // There is no floor collider, so gravity would pull him down and out of the triggers.
        rigidbody.UseGravity = false;
        body.Add<CapsuleCollider>(0.3f, 1.6f).Center = {0, 0.8f, 0};
        man = &body.Add<HandleDatesPlayboyController>();
        man->_body = rigidbody;
        man->_playerAnimator = body.Add<Animator>().State("Idle").Object().Get<Animator>();
        man->_flower = body.Child("Flower").SetActive(false);
        man->EyeViewTransform = body.Child("Eyes", {0, 1.6f, 0});

        GameObject& area = root.Child("Spot");
        spot = &area.Add<HandleDatesMeetArea>();
        area.Add<BoxCollider>(Vec3(1, 2, 1)).IsTrigger = true;
        spot->Sign = area.Child("Sign");
        auto& partner = root.Child("Date", {0, 0, 1.5f}).Add<HandleDatesPartnerBehaviour>();
        partner.EyeViewHeight = partner.LookAtTransform = partner.Object();
        partner.PartnerAnimator = partner.Object().Add<Animator>().State("Idle").Object().Get<Animator>();
        spot->PartnerBehaviour = partner;
        rose = &root.Child("Rose").Add<HandleDatesSpecialGift>();
        rose->Object().Add<SphereCollider>(0.4f).IsTrigger = true;
    });
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    auto& stick = GameObject::Create("Stick").Add<HandleDatesInputManager>();
    man->Initialize(stick, camera);
    Frame::Run();

    // This puts him inside both triggers at once. The rose is taken, while input staying enabled
    // shows that the spot, not yet enabled, started no meeting.
    man->Object().SetPosition({0, 0, 0});
    Frame::RunFor(0.1);
    EXPECT_TRUE(rose->IsTaken);
    EXPECT_TRUE(man->_haveSpecialGift);
    EXPECT_TRUE(man->_flower->ActiveSelf());
    EXPECT_FALSE(man->inputDisabled);

    // He has to leave before the spot is enabled, so that coming back is a fresh entry into its
    // trigger.
    man->Object().SetPosition({0, 0, -20});
    Frame::RunFor(0.1);
    spot->IsEnable = true;
    man->Object().SetPosition({0, 0, 0});
    Frame::RunFor(0.1);
    EXPECT_TRUE(man->inputDisabled);
    // Meeting him uses the spot up: it clears its own flag, so the same entry cannot begin a
    // second date.
    EXPECT_FALSE(spot->IsEnable);
    EXPECT_NEAR(man->Object().Euler().y, 0, 0.5f);  // Turned to the date, to the north.
}

}  // namespace
