/*
 * Links key collection to the chest room. A level that owes a key gets a balloon, a popped balloon
 * or a key found in the mini-game flies to the next free slot, and a full set of keys opens the
 * room. A visit runs through OpenChestGame, EnterRoom, CloseChestGame and ReturnToGame, with a
 * transition before entering and before returning, and scaled time stopped until the player
 * leaves. A level's finish goes through CheckKeysAndDo, which can hold it back until the visit is
 * over.
 */
#include "metagames/RewardedKeysManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "metagames/KeyOverlays.h"
#include "metagames/Rewards.h"

namespace {

constexpr float FixedStepSeconds = 1.f / 60;

UIManager& Screens() {
    return *GameManager::UIManager();
}

Floating3DRewardedKeyBubbleOverlayUI& KeyBubbleOverlay() {
    return *Screens().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

KeySlotsRect3DOverlayUI& KeySlots() {
    return *Screens().GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
}

bool CurrentGameHasOwnKeys() {
    const auto& game = MiniGameSystemManager::CurrentMiniGameManager;
    return game && game->HasOwnKeyCollectionImplementation();
}

}  // namespace

void RewardedKeysManager::Initialize() {
    // Set first, because OpenKeySlotsIfSwitchedOn at the end of this method does nothing unless
    // the instance is this one.
    _instance = this;
    Floating3DRewardedKeyBubbleUIElement::Popped.Add(this, &RewardedKeysManager::OnRewardedKeyBubblePopped);
    MiniGameSystemManager::MiniGameInGameKeyCollected.Add(this, &RewardedKeysManager::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Add(this, &RewardedKeysManager::OnKeyCountUpdated);
    LevelManager::FrontMicroGameFinished.Add(this, &RewardedKeysManager::OnFrontMicroGameFinishedOrNeverOpened);
    LevelManager::LevelSessionCompleted.Add(this, &RewardedKeysManager::OnLevelSessionCompleted);
    BaseChestBehaviour::ChestOpened.Add(this, &RewardedKeysManager::OnChestOpened);

    _currentChestOpeningMetaMiniGameManager = Object().GetInChildren<::ChestOpeningMetaMiniGameManager>(true);
    _currentChestOpeningMetaMiniGameManager->ChestGameFinished.Add(this, &RewardedKeysManager::OnChestGameFinished);
    // The game starts once remote configuration has come, so the switch has its remote value by now.
    OpenKeySlotsIfSwitchedOn();
}

void RewardedKeysManager::OnStart() {
    OpenKeySlotsIfSwitchedOn();
}

void RewardedKeysManager::OpenKeySlotsIfSwitchedOn() const {
    // Before `Initialize` no screen is registered yet.
    if (_instance.Get() == this && GameConfig::CanShowKeySlotsOverlay()) {
        Screens().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    }
}

// The balloon

bool RewardedKeysManager::OwesBalloonKey() {
    // A mini-game that collects keys its own way never gets the balloon, and a level whose key is
    // already collected gets no second one.
    return ThisLevelKeysAreEnabled() && !CurrentGameHasOwnKeys() && !IsThisLevelCollected();
}

void RewardedKeysManager::OnFrontMicroGameFinishedOrNeverOpened() {
    if (!OwesBalloonKey()) {
        Screens().CloseOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
        return;
    }
    Tween::Delay(this, FixedStepSeconds, [] {
        // Reset before opening, so the balloon comes up with its key, its colliders and its drift
        // restored after an earlier pop.
        KeyBubbleOverlay().ResetBubble();
        Screens().OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    });
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(Floating3DItemOverlayUIElement& element) {
    auto& bubble = dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(element);
    // The count held so far is the index of the first free slot: with 1 key held, the new one
    // flies to slot 1, the second. It is read before BubblePopped goes out, so a listener that
    // adds the key cannot shift the target.
    KeySlots().PlaceKey(GameDataManager::KeyCount(), *bubble.KeyObject(), Action([] {}));
    bubble.KeyObject()->SetActive(false);
    BubblePopped();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation) {
    KeySlots().PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation, Action([] {}));
    BubblePopped();
}

void RewardedKeysManager::OnKeyCountUpdated() {
    if (GameDataManager::KeyCount() == KeysForChestRoom) {
        OpenChestGame();
        return;
    }
    Preferences::SetInt(THISLEVELCOLLECTEDKEYCOUNT, Preferences::GetInt(THISLEVELCOLLECTEDKEYCOUNT, 0) + 1);
}

void RewardedKeysManager::OnLevelSessionCompleted(const Value&) {
    // The tally is kept in Preferences, so without this it would carry over into the next level.
    Preferences::SetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

// Pops a balloon the player left alone, then runs the callback. It runs at once when no key is
// owed or the set will still be incomplete; when this key completes the set, it waits for the
// chest room to close.
void RewardedKeysManager::CheckKeysAndDo(Action onChecked) {
    if (!_instance || !OwesBalloonKey()) {
        onChecked();
        return;
    }
    Floating3DRewardedKeyBubbleOverlayUI& overlay = KeyBubbleOverlay();
    if (GameDataManager::KeyCount() == KeysForChestRoom - 1) {
        // Callback and listener are in place before the pop that can lead to the room. If the
        // player had already popped the balloon, no visit follows from here, so both are taken
        // back and the finish goes on directly.
        _instance->_waitingFinish = onChecked;
        RewardedGameClosed.Add(_instance.Get(), &RewardedKeysManager::ResumeWaitingFinish);
        if (overlay.PopIfNotPopped()) return;
        RewardedGameClosed.Remove(_instance.Get(), &RewardedKeysManager::ResumeWaitingFinish);
        _instance->_waitingFinish = {};
        onChecked();
        return;
    }
    overlay.PopIfNotPopped();
    onChecked();
}

void RewardedKeysManager::ResumeWaitingFinish() {
    // One use only: left attached, a later visit to the room would try to resume a finish that has
    // already run.
    RewardedGameClosed.Remove(this, &RewardedKeysManager::ResumeWaitingFinish);
    // Emptied before the call, so a new wait stored during the finish is not wiped afterwards.
    Tween::Delay(this, FinishAfterRoomSeconds, [this] { std::exchange(_waitingFinish, {})(); });
}

void RewardedKeysManager::ReopenKeyLayer() {
    if (ThisLevelKeysAreEnabled() && MiniGameSystemManager::CurrentMiniGameManager && OwesBalloonKey()) {
        Screens().OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    }
}

int RewardedKeysManager::CollectedKeyCountOnThisLevel() {
    return Preferences::GetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled() {
    return LevelManager::HasSession() && LevelManager::Session().IsKeyUsingLevel();
}

// The chest room

void RewardedKeysManager::OpenChestGame() {
    _visiting = true;
    RewardedGameOpening();
    Time::SetScale(0);
    // Carries no value of its own. With the time scale at 0 it still completes every 1/60 second,
    // and each completion calls Physics::SyncTransforms, so colliders keep up with objects moved
    // in the room. CloseChestGame cancels it.
    _transformSyncWrapper = Tween::Value(this, 0, 1, FixedStepSeconds, [](float) {})
                                .Repeat()
                                .CompleteOnEveryRepeat()
                                .IgnoreTimeScale()
                                .OnComplete(Action(&Physics::SyncTransforms));
    Screens().ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    // Must ignore the time scale: it is 0 by now, and a scaled delay would never end.
    Tween::Delay(this, TransitionSeconds, [this] { EnterRoom(); }).IgnoreTimeScale();
}

void RewardedKeysManager::EnterRoom() {
    if (const auto& game = MiniGameSystemManager::CurrentMiniGameManager) {
        game->MiniGameCamera()->Object().SetActive(false);
        // A mini-game may have no canvas, hence the check here and in ReturnToGame; its camera is
        // taken for granted in both.
        if (const auto canvas = game->MiniGameCanvas()) canvas->SetEnabled(false);
    }
    _currentChestOpeningMetaMiniGameManager->Open();
    RewardedGameOpened();
    ChestMiniGameOpening(*_currentChestOpeningMetaMiniGameManager);
}

void RewardedKeysManager::CloseChestGame() {
    // A second press on the way out must not take the player out twice.
    if (!std::exchange(_visiting, false)) return;
    _transformSyncWrapper.Cancel();
    // Restored before the delay below, which runs on scaled time, unlike the one on the way in.
    Time::SetScale(1);
    Rewards::Report("UI_Screen_ChestRoom_Close",
                    MakeDictionary({{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded},
                                    {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded}}));
    Screens().ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    Tween::Delay(this, TransitionSeconds, [this] { ReturnToGame(); });
}

void RewardedKeysManager::ReturnToGame() {
    if (const auto& game = MiniGameSystemManager::CurrentMiniGameManager) {
        game->MiniGameCamera()->Object().SetActive(true);
        if (const auto canvas = game->MiniGameCanvas()) canvas->SetEnabled(true);
    }
    _currentChestOpeningMetaMiniGameManager->Close();
    // Comes last, once the game's camera and canvas are back and the room is closed, because it
    // also releases a finish held by CheckKeysAndDo.
    RewardedGameClosed();
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
    // Only money won without an ad enters the totals that CloseChestGame reports. A plain chest of
    // 100 primary adds 100 to the primary total, while a rewarded one changes neither.
    if (isRewarded) return;
    (gainPrimaryScore ? SessionScoreOnlyNonRewarded : SessionSecondaryScoreOnlyNonRewarded) += amount;
}
