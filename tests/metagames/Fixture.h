#pragma once

// What the tests of the prizes share: getting to a screen by touch without the bots, and a look at its parts.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "engine/Preferences.h"
#include "metagames/ChestOpeningMetaMiniGameManager.h"
#include "metagames/KeyOverlays.h"
#include "metagames/RewardedKeysManager.h"
#include "playtest/Session.h"
#include "screens/LoadingScreenController.h"
#include "services/local/LocalServices.h"

namespace playtest {

namespace Names = Services::Local::Names;

inline bool Showing(const char* name) {
    return Scene::FindObject(name) != nullptr;
}

/// Lets frames run until the condition holds, answering the consent dialog and closing finished ads as a player would,
/// but touching nothing else.
inline bool Reach(Session& session, const std::function<bool()>& condition, float patience = 60) {
    const auto covered = [] { return Showing(Names::Alert) || Scene::Find<LoadingScreenController>(); };
    for (float waited = 0; !condition() || covered(); waited += 1.f / 60) {
        if (waited > patience) return false;
        if (!session.player.TapNamed(Names::AlertFirst) && !session.player.TapNamed(Names::AdClose)) session.Step();
    }
    return true;
}

inline Floating3DRewardedKeyBubbleUIElement* KeyBalloon() {
    return Scene::Find<Floating3DRewardedKeyBubbleUIElement>();
}

/// The balloon is out and can be popped.
inline bool KeyBalloonReady() {
    const auto* balloon = KeyBalloon();
    return balloon && !balloon->IsInGamePopped && balloon->_colliders.front()->Enabled() &&
           TouchPoint(balloon->Object()).has_value();
}

inline Ref<ChestOpeningMetaMiniGameManager> Room() {
    return RewardedKeysManager::ChestOpeningMetaMiniGameManager();
}

/// The room is on the screen and takes touches.
inline bool RoomOpen() {
    return RewardedKeysManager::IsChestRoomVisited() && Room()->Object().ActiveInHierarchy();
}

/// For a session that has not run a frame yet: the keys are read as the game starts.
inline void HoldTwoKeys() {
    Preferences::SetInt(GameDataBase::REWARDEDKEYKEY, 2);
}

/// On a key level with two keys held, pops the balloon by hand and waits in the chest room.
inline void EnterChestRoom(Session& session) {
    ASSERT_TRUE(Reach(session, KeyBalloonReady));
    ASSERT_TRUE(session.player.Tap(KeyBalloon()));
    ASSERT_TRUE(Reach(session, RoomOpen, 5));
    session.player.Wait(0.5f);
}

/// Opens closed chests by hand until the keys are spent, passing over any that a balloon hides.
inline void SpendKeys(Session& session) {
    for (const auto& chest : Room()->_chests) {
        auto* closed = dynamic_cast<ChestBehaviour*>(chest.Get());
        if (!Room()->GetUsableKey()) return;
        if (closed && !closed->IsOpened()) session.player.Tap(closed);
    }
    ASSERT_FALSE(Room()->GetUsableKey());
}

/// Counts the times an event is raised.
struct Counter : Tracked {
    explicit Counter(Event<>& event) {
        event.Add(this, [this] { ++count; });
    }
    int count = 0;
};

}  // namespace playtest
