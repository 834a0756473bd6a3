/*
 * Turns game events into changes of the stored progress. `Initialize` loads the store and
 * subscribes the handlers; from then on the scores of a level gather in two session counters,
 * which reach the stored totals when the level completes and are dropped when it restarts. Chest,
 * bubble, bonus and spent money goes through `AddMoney` or `AddSecondaryMoney` instead, which
 * store the new total first and then raise the event with the amount, so a listener that reads the
 * total already gets the new one.
 */
#include "core/data/GameDataManager.h"

#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "metagames/BaseChestBehaviour.h"
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"
#include "metagames/RewardedKeysManager.h"
#include "screens/GamePanelUI.h"

void GameDataManager::Initialize() {
    // The static getters and `AddMoney` reach the data through this pointer, so it is set before
    // the handlers below can be called.
    _instance = this;
    _gameData.LoadFromStorage();

    LevelManager::LevelSessionCompleted.Add(this, &GameDataManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Add(this, &GameDataManager::OnLevelRestarted);
    LevelManager::Scored.Add(this, &GameDataManager::OnLevelSessionScored);
    LevelManager::SecondaryScored.Add(this, &GameDataManager::OnLevelSessionSecondaryScored);
    RewardedKeysManager::BubblePopped.Add(this, &GameDataManager::OnChestMetaKeyBubblePopped);
    RewardedKeysManager::RewardedGameOpening.Add(this, &GameDataManager::OnChestMetaOpening);
    BaseChestBehaviour::ChestOpened.Add(this, &GameDataManager::OnChestMetaOpened);
    GamePanelUI::VibrationButtonClicked.Add(this, &GameDataManager::OnVibrationButtonClicked);
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(this, &GameDataManager::OnMoneyBubbleRewardedWatched);
}

bool GameDataManager::IsSoundEnabled() {
    return _instance && GameConfig::UseSound() && Data().Sound();
}

void GameDataManager::OnSoundButtonClicked(bool value) {
    _gameData.SetSound(value);
    SoundManager::ActivateSound(value);
}

void GameDataManager::AddMoney(int amount, const FeedbackList& feedback) {
    Data().SetScore(Score() + amount);
    RealScoreUpdated(amount, feedback);
}

void GameDataManager::AddSecondaryMoney(int amount, const FeedbackList& feedback) {
    Data().SetSecondaryScore(SecondaryScore() + amount);
    RealSecondaryScoreUpdated(amount, feedback);
}

void GameDataManager::OnLevelSessionCompleted(const Value&) {
    // `std::exchange` zeroes the counter as it is banked, so nothing is counted twice or carried
    // into the next level: 100 stored and 30 gained give 130 and a counter of 0.
    // `RealScoreUpdated` is not raised here.
    _gameData.SetScore(Score() + std::exchange(_currentSessionScore, 0));
    _gameData.SetSecondaryScore(SecondaryScore() + std::exchange(_currentSessionSecondaryScore, 0));
    // Counted from the session's index, not from the stored one: finishing index 4 stores 5,
    // however often it is finished.
    _gameData.SetCurrentLevel(LevelManager::Session().CurrentLevelIndex() + 1);
}

void GameDataManager::OnLevelRestarted() {
    _currentSessionScore = _currentSessionSecondaryScore = 0;
}

void GameDataManager::OnLevelSessionScored(int amount, const FeedbackList&) {
    _currentSessionScore += amount;
}

void GameDataManager::OnLevelSessionSecondaryScored(int amount, const FeedbackList&) {
    _currentSessionSecondaryScore += amount;
}

void GameDataManager::OnChestMetaKeyBubblePopped() {
    // The count is not capped here: a third key makes it 3, above `MaxHeldKeys`, until
    // `OnChestMetaOpening` sets it to 0.
    _gameData.SetCurrentKeyCount(KeyCount() + 1);
    KeyCountUpdated();
}

void GameDataManager::OnChestMetaOpening() {
    _gameData.SetCurrentKeyCount(0);
    KeyCountUpdated();
}

void GameDataManager::OnChestMetaOpened(int money, bool, bool primary) {
    primary ? AddMoney(money, {}) : AddSecondaryMoney(money, {});
}

void GameDataManager::OnVibrationButtonClicked() {
    _gameData.SetVibration(!_gameData.Vibration());
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int money, bool secondary, const FeedbackList& feedback) {
    secondary ? AddSecondaryMoney(money, feedback) : AddMoney(money, feedback);
}
