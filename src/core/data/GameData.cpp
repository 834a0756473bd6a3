/*
 * Keeps the player's progress and switches in memory and writes each change to `Preferences` as it
 * is made. `LoadFromStorage` fills the fields from the same keys that the setters write, so both
 * sides have to change together.
 */
#include "core/data/GameData.h"

#include <algorithm>

#include "engine/Preferences.h"

void GameDataBase::LoadFromStorage() {
    // A negative stored index becomes 0.
    _currentLevel = std::max(Preferences::GetInt(LEVELKEY), 0);
    _score = Preferences::GetInt(SCOREKEY);
    _secondaryScore = Preferences::GetInt(SECONDARYSCOREKEY);
    // A count out of range would fly keys to slots that are not there, and never reach the chest room.
    _currentKeyCount = std::clamp(Preferences::GetInt(REWARDEDKEYKEY), 0, MaxHeldKeys);
    // With nothing stored, the default of 1 leaves vibration and sound on; any value but 0 counts
    // as on.
    _vibration = Preferences::GetInt(VIBRATIONKEY, 1) != 0;
    _soundSystemEnabled = Preferences::GetInt(SOUNDKEY, 1) != 0;
    _rewardedSpinCount = Preferences::GetInt(REWARDEDSPINKEY);
}

void GameDataBase::SetCurrentLevel(int index) {
    _currentLevel = index;
    Preferences::SetInt(LEVELKEY, index);
}

void GameDataBase::SetRewardedSpinCount(int count) {
    _rewardedSpinCount = count;
    Preferences::SetInt(REWARDEDSPINKEY, count);
}

void GameDataBase::SetScore(int score) {
    _score = score;
    Preferences::SetInt(SCOREKEY, score);
}

void GameDataBase::SetSecondaryScore(int score) {
    _secondaryScore = score;
    Preferences::SetInt(SECONDARYSCOREKEY, score);
}

void GameDataBase::SetVibration(bool on) {
    _vibration = on;
    Preferences::SetInt(VIBRATIONKEY, on);
}

void GameDataBase::SetSound(bool on) {
    _soundSystemEnabled = on;
    Preferences::SetInt(SOUNDKEY, on);
}

// Stores the count as given: the range of 0 to `MaxHeldKeys` is applied on loading, so a caller
// has to stay within it.
void GameDataBase::SetCurrentKeyCount(int count) {
    _currentKeyCount = count;
    Preferences::SetInt(REWARDEDKEYKEY, count);
}
