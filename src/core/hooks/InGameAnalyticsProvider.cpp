/*
 * Hands the SDK three callbacks as one hook; the two level getters read the session anew on each
 * call, so their answers follow the player from level to level.
 */
#include "core/hooks/InGameAnalyticsProvider.h"

#include "base/Log.h"
#include "core/levels/LevelManager.h"
#include "sdk/services/InGameAnalyticsProvider.h"

namespace com::quellar::sdk {

void InGameAnalyticsProvider::Register() {
    ::InGameAnalyticsProvider::SetGameHook({GetCurrentLevelIndex, GetCurrentLevelTag, GetAdditionalAnalytics});
}

int InGameAnalyticsProvider::GetCurrentLevelIndex() {
    // The session counts from 0, so index 4 is reported as 5.
    return LevelManager::Session().CurrentLevelIndex() + 1;
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
    return EnumName(LevelManager::Session().CurrentLevelID());
}

DictionaryPtr InGameAnalyticsProvider::GetAdditionalAnalytics() {
    Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
    return nullptr;
}

}  // namespace com::quellar::sdk
