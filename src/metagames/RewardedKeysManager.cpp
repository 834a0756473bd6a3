#include "metagames/RewardedKeysManager.h"

#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Preferences.h"

// The balloon, the key slots and the chest room are not in the game yet: until they are, no level hands out a key,
// and the finish of a mini-game goes on at once.

void RewardedKeysManager::Initialize() {
    _instance = this;
    LevelManager::LevelSessionCompleted.Add(this, &RewardedKeysManager::OnLevelSessionCompleted);
}

void RewardedKeysManager::OnStart() {}

void RewardedKeysManager::CheckKeysAndDo(Action onChecked) {
    if (onChecked) onChecked();
}

void RewardedKeysManager::ReopenKeyLayer() {}

void RewardedKeysManager::OpenChestGame() {}

void RewardedKeysManager::CloseChestGame() {}

int RewardedKeysManager::CollectedKeyCountOnThisLevel() {
    return Preferences::GetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled() {
    return LevelManager::HasSession() && LevelManager::Session().IsKeyUsingLevel();
}

void RewardedKeysManager::OnLevelSessionCompleted(const Value&) {
    Preferences::SetInt(THISLEVELCOLLECTEDKEYCOUNT, 0);
}
