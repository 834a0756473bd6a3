/*
 * Opens the rate-us overlay when a level session completes. Levels below the configured number are
 * not even counted; later ones advance a counter kept in preferences.
 */
#include "screens/RateUsManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/Preferences.h"
#include "screens/ScreenTypes.h"

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted.Add(this, [this](const Value&) { OnLevelSessionCompleted(); });
}

bool RateUsManager::CountAttempt(std::string_view counterKey) {
    const int64_t attempts = Preferences::GetInt(counterKey), interval = GameConfig::RateUsShowInEachXCall();
    Preferences::SetInt(counterKey, int(attempts + 1));
    // The count before this attempt decides: with an interval of 3, counts 0, 3 and 6 give true.
    // An interval of 0 cannot be divided by, so there just the first attempt does.
    return (interval == 0 ? attempts : attempts % interval) == 0;
}

void RateUsManager::OnLevelSessionCompleted() {
    const int64_t levelNumber = LevelManager::Session().CurrentLevelIndex() + int64_t{1};
    if (levelNumber >= GameConfig::ShowRateUsAfterLevel() && CountAttempt("__RATEUSIOSATTEMPTCOUNT__")) {
        GameManager::UIManager()->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    }
}
