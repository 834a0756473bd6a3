#pragma once

#include <functional>

#include "base/Value.h"

/// The player's progress as analytics parameters: the level, and the interface element last touched.
namespace InGameAnalyticsProvider {

/// How the SDK reads the game, which it cannot include. A getter that is empty or throws counts as a failed read.
struct GameHook {
    /// From 1.
    std::function<int()> GetCurrentLevelIndex;
    std::function<std::string()> GetCurrentLevelTag;
    /// May give null.
    std::function<DictionaryPtr()> GetAdditionalAnalytics;
};
void SetGameHook(GameHook hook);

void Initialize();

/// "TriggerAction", "LevelIndex", "PrevOppLevelIndex" and "LevelTag" where known, and whatever the game adds.
Dictionary GetGameProgressTracingParameters();
/// -1 when the read fails. Each read is published as "QuellarLT_LevelIndex" in `GlobalData`.
int GetCurrentLevelIndex();
/// "-1" when the read fails. Each read is published as "QuellarLT_LevelTag".
std::string GetCurrentLevelTag();
/// Null when the read fails.
DictionaryPtr GetAdditionalAnalytics();

}  // namespace InGameAnalyticsProvider
