/*
 * Tests the money gun's shopping spree, first on a hand-made shop and then in a played level. Two
 * paths are driven separately: touches on the pad go through the input manager to the gun, which
 * aims and sprays, while landing notes are faked by calling the collision handler, so payments do
 * not depend on where particles fly. A paid thing saddens the partner and adds to the shop's
 * total, and the last one ends the game. The final test awards a special note before play and
 * checks that both particle systems use it.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/GameManager.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "metagames/RewardedObjectManager.h"
#include "minigames/sugardaddy/MoneyGunMinigameManager.h"
#include "playtest/Session.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {
namespace {

const Vec2 Middle{540, 960};

/// The gun over a finger pad, a partner, and a shop of things at the given prices.
struct Spree {
    GameObject& root = GameObject::Create("Game");
    MoneyGunMinigameManager& game = root.Add<MoneyGunMinigameManager>();
    MoneyGunController& gun = root.Child("Gun").Add<MoneyGunController>();
    ParticleSystem& notes = gun.Object().Child("Notes").Add<ParticleSystem>();
    UpgradableObjectManager& shop = root.Child("Shop").Add<UpgradableObjectManager>();
    PartnerBehaviour& partner = root.Child("Partner").Add<PartnerBehaviour>();
    MoneyParticleSystem& landing = notes.Object().Add<MoneyParticleSystem>();
    std::vector<Ref<UpgradableObject>> things;
    int levelEnds = 0, exits = 0;

    explicit Spree(std::vector<int> prices) {
        GameObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().TakesTouches = true;
        GameObject& pad = root.Child("Pad", {0, 0, -1});
        // A wide collider between the camera and the scene, so that touches near the middle of the
        // screen land on the pad.
        pad.Add<BoxCollider>(Vec3(20, 20, 0.1f));
        gun._inputManager = pad.Add<MoneyGunInputManager>();
        gun.CharacterModel = root.Child("Model");
        gun._targetPosWithoutLerp = root.Child("Aim");
        gun.ParticleSystem = notes;
        notes.EmissionEnabled = false;
        game._controller = gun;
        game._upgradableObjectManager = shop;
        partner._animator = partner.Object().Add<Animator>();
        for (const int price : prices) {
            GameObject& object = shop.Object().Child("Thing");
            auto& thing = object.Add<UpgradableObject>();
            thing._price = price;
            thing._animator = object.Add<Animator>();
            // Off until the thing is paid for; the purchase is what turns it on, and a test checks
            // both states.
            thing._animator->SetEnabled(false);
            thing._poorObject = object.Child("Shabby");
            thing._maskTransform = object.Child("Mask");
            thing._partnerBehaviour = partner;
            thing._uiAnimator = object.Child("Tag").Add<Animator>();
            things.emplace_back(&thing);
        }
        shop.TriggerOnFinishAnimator2 =
            root.Child("Ex").Add<Animator>().On("Exit", Clip(1).Share(), {Cue(0.5f, [this] { ++exits; })});
        // A loss adds 100, so a total of 1 can only mean one win and no loss.
        game.Finished.Add([this](bool won, const DictionaryPtr&) { levelEnds += won ? 1 : 100; });
        game.ActivateMiniGame(0, false);
        Frame::Run();
        // The gun takes fingers only once it is handed over, and that comes after the game has
        // been activated and run for a frame.
        gun.Initialize();
    }
    void Hit(UpgradableObject& thing, int times = 1) {
        // One call stands for one note landing, and each note pays 10.
        for (int i = 0; i < times; ++i) landing.OnParticleCollision(thing.Object());
    }
    void Drag(Vec2 by) {
        // The finger stays down afterwards. A test that wants it up calls Lift, and one relies on
        // it being held to the end.
        Input::Press(0, Middle);
        Frame::Run();
        Input::Move(0, Middle + by);
        Frame::Run();
    }
    void Lift(Vec2 at = Middle) {
        Input::Release(0, at);
        Frame::Run();
    }
};

TEST(SugarDaddy, OnlyAFingerThatHasDraggedOnceSpraysAndLiftingStopsIt) {
    Spree spree({100});
    Input::Press(0, Middle);
    // Holding still is not enough for the first spray, however long it lasts; the gun waits for a
    // drag.
    Frame::RunFor(0.3);
    EXPECT_FALSE(spree.notes.EmissionEnabled);
    spree.Lift();

    spree.Drag({40, 0});
    EXPECT_TRUE(spree.notes.EmissionEnabled);
    // 40 pixels to the right move the aim by 0.4, a hundredth of a unit for each pixel.
    EXPECT_NEAR(spree.gun._targetPosWithoutLerp->Position().x, 0.4f, 1e-4f);
    spree.Lift({580, 960});
    EXPECT_FALSE(spree.notes.EmissionEnabled);

    // Once it has been dragged, a touch sprays at once.
    Input::Press(0, Middle);
    Frame::Run();
    Frame::Run();
    EXPECT_TRUE(spree.notes.EmissionEnabled);

    // Lifting takes back the "Buy" that the hits asked for.
    spree.Hit(*spree.things[0]);
    EXPECT_TRUE(spree.things[0]->_animator->IsTriggerSet("Buy"));
    spree.Lift();
    EXPECT_FALSE(spree.things[0]->_animator->IsTriggerSet("Buy"));
    EXPECT_FALSE(spree.notes.EmissionEnabled);
}

TEST(SugarDaddy, TheTenthNoteBuysAThingOfAHundredAndTheMaskSlidesWithThePayment) {
    Spree spree({100, 200});
    UpgradableObject& thing = *spree.things[0];
    // Five notes pay 50 of the 100, so the mask has gone half of its way and the thing is not yet
    // bought.
    spree.Hit(thing, 5);
    EXPECT_EQ(thing.CurrentProgress(), 50);
    EXPECT_NEAR(thing._maskTransform->LocalPosition().x, UpgradableObject::PaidMaskX / 2, 1e-4f);
    EXPECT_FALSE(thing.IsUpgraded());
    EXPECT_FALSE(thing._animator->Enabled());
    spree.Hit(thing, 5);
    EXPECT_TRUE(thing.IsUpgraded());
    EXPECT_FLOAT_EQ(thing._maskTransform->LocalPosition().x, UpgradableObject::PaidMaskX);
    EXPECT_TRUE(thing._animator->Enabled());
    EXPECT_TRUE(thing._uiAnimator->IsTriggerSet("Exit"));
    EXPECT_TRUE(spree.partner.IsSad);
    EXPECT_EQ(spree.shop.TotalUpgraded(), 1);

    // More notes still count up, and change nothing.
    spree.Hit(thing, 3);
    // The sum runs on past the price to 130, but the purchase is counted once. The game goes on
    // because the second thing is still unpaid.
    EXPECT_EQ(thing.CurrentProgress(), 130);
    EXPECT_EQ(spree.shop.TotalUpgraded(), 1);
    EXPECT_FALSE(spree.game.IsFinished());
}

TEST(SugarDaddy, ThePartnerFlinchesUntilTheFirstPurchaseSaddensHim) {
    Spree spree({20, 20, 20});
    spree.landing.OnParticleCollision(spree.partner.Object());
    EXPECT_TRUE(spree.partner._animator->IsTriggerSet("Hit"));
    // Cleared by hand, since the trigger would otherwise still be set from the first note and hide
    // whether the later one sets it.
    spree.partner._animator->ResetTrigger("Hit");
    // Two notes of 10 cover the price of 20, and this first purchase is what makes the partner
    // sad.
    spree.Hit(*spree.things[0], 2);
    EXPECT_TRUE(spree.partner.IsSad);
    spree.landing.OnParticleCollision(spree.partner.Object());
    EXPECT_FALSE(spree.partner._animator->IsTriggerSet("Hit"));
}

TEST(SugarDaddy, TheLastPurchaseRunsTheEndAndWinsSixSecondsLater) {
    Spree spree({20, 20, 20});
    // Leaves the finger down on purpose, so that the gun is still spraying when the last purchase
    // ends the game.
    spree.Drag({10, 10});
    spree.Hit(*spree.things[0], 2);
    spree.Hit(*spree.things[1], 2);
    EXPECT_FALSE(spree.game.IsFinished());
    spree.Hit(*spree.things[2], 2);
    EXPECT_TRUE(spree.game.IsFinished());
    EXPECT_EQ(spree.shop.TotalUpgraded(), 3);

    Frame::RunFor(2.6);
    EXPECT_EQ(spree.exits, 1);
    // The gun has been put away with the finger still down: it no longer sprays or aims.
    EXPECT_FALSE(spree.notes.EmissionEnabled);
    // The aim is remembered and the held finger moved on by 200 pixels; a gun that still listened
    // would shift it by 2.
    const Vec3 aim = spree.gun._targetPosWithoutLerp->Position();
    Input::Move(0, Middle + Vec2(200, 0));
    Frame::Run();
    EXPECT_EQ(spree.gun._targetPosWithoutLerp->Position(), aim);
    // Brings the time since the last purchase to about 5.8 s, just short of the six; the 0.4 s
    // below goes past it.
    Frame::RunFor(3.2);
    EXPECT_EQ(spree.levelEnds, 0);
    Frame::RunFor(0.4);
    EXPECT_EQ(spree.levelEnds, 1);
}

}  // namespace
}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts

namespace playtest {
namespace {

using namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts;

TEST(SugarDaddyLevel, TheRewardedNoteIsSprayedFromTheStartWhenItIsSelected) {
    Session session({.level = "Ra"});
    // The store is read as the managers start: the items' starting state, then the rewarded note, are in time.
    RewardedObjectManager::Initialize();
    // The award must follow Initialize, which sets the items' starting state, and both must come
    // before the session plays on, as the managers read the store when they start.
    RewardedObjectManager::Award(MiniGameTypes::SugarDaddy, 1);
    ASSERT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::SugarDaddy), 1);
    // Play has begun once the gun is handed over.
    const auto armed = [] {
        const Ref<MoneyGunMinigameManager> game = Scene::Find<MoneyGunMinigameManager>();
        return game && game->controller() && game->controller()->IsInitialized();
    };
    ASSERT_TRUE(session.PlayUntil(armed));
    const Ref<MoneyGunMinigameManager> game = Scene::Find<MoneyGunMinigameManager>();
    const SpritePtr rewarded = game->_rewardedController->_rewardedSprites;
    // Must be a real sprite, or the two comparisons below could pass with nothing on either side.
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(game->_rewardedController->_moneyParticleMain->Sprites.front(), rewarded);
    EXPECT_EQ(game->_rewardedController->_moneyParticleSide->Sprites.front(), rewarded);
    // Plays the level to its end with the rewarded note in use; a win with no logged exception
    // shows that the swap upsets nothing later on.
    EXPECT_TRUE(session.PlayLevel().won);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace playtest
