/*
 * Reads remote settings by key and passes them to the `GameConfig` setters. `OnInit` applies them
 * at once when the configuration has already arrived and otherwise waits for the event. A missing
 * key leaves the value already in `GameConfig`: texts default to empty and counts to -1, which are
 * both skipped, and switches default to their current value.
 */
#include "core/config/RCClientSetup.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/BusEvents.h"
#include "core/config/GameConfig.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

using QuellarSDK::RC_GetBool;
using QuellarSDK::RC_GetString;

/// An entry reads "Kind|key_value:key_value". False at the first fault; the pairs before it stay applied.
bool ApplyMiniGameEntry(const std::string& entry) {
    // "SlapKing|a_1:b_2" splits into the kind and its pairs, and sets "a" to "1" and "b" to "2"
    // for `SlapKing`.
    const auto parts = Strings::Split(entry, '|');
    if (parts.size() < 2) return false;
    const auto kind = ParseEnum<MiniGameTypes>(parts[0]);
    if (!kind) return false;
    for (const std::string& pair : Strings::Split(parts[1], ':')) {
        const auto pieces = Strings::Split(pair, '_');
        if (pieces.size() < 2) return false;
        GameConfig::SetMiniGameConfig(*kind, pieces[0], pieces[1]);
    }
    return true;
}

void ApplyMiniGameConfigs() {
    const std::string configs = RC_GetString("MGConfigs", "");
    if (configs.empty()) return;
    for (const std::string& entry : QuellarSDK::CsvToStringArray(configs)) {
        // A faulty entry is logged and the loop goes on, so the entries after it still apply.
        if (!ApplyMiniGameEntry(entry)) Log::Error("Remote Config Parse Error in \"" + entry + '"');
    }
}

void ApplyFamilies(std::string_view key, void (*set)(GameConfig::Families)) {
    const std::string families = RC_GetString(key, "");
    // An empty text keeps the present list, so remote configuration can replace a list but cannot
    // clear it with an empty text.
    if (!families.empty()) set(QuellarSDK::CsvToStringArray(families));
}

void ApplyCount(std::string_view key, void (*set)(int)) {
    const int count = QuellarSDK::RC_GetInt(key, -1);
    // Zero is a valid count; a negative one is treated like a missing key.
    if (count >= 0) set(count);
}

}  // namespace

void RCClientSetup::OnInit() {
    // The event may have been emitted before this hook runs, and then the settings are read here
    // instead of from a listener.
    if (QuellarSDK::IsEventEmitted(BusEvents::RemoteConfigArrived)) {
        ApplySettingsOnApplicationStart();
    } else {
        QuellarSDK::AddListener(BusEvents::RemoteConfigArrived, Action(&ApplySettingsOnApplicationStart), 0);
    }
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
    ApplyMiniGameConfigs();
    GameConfig::LevelOrderParser(RC_GetString("LevelOrder", ""));
    ApplyFamilies("PrimaryMoneyBubbleGames", GameConfig::SetPrimaryMoneyBubbleGames);
    ApplyFamilies("SecondaryMoneyBubbleGames", GameConfig::SetSecondaryMoneyBubbleGames);
    ApplyFamilies("KeyUsingGames", GameConfig::SetKeyUsingGames);
    GameConfig::SetCanShowKeySlotsOverlay(RC_GetBool("CanShowKeySlotsOverlay", GameConfig::CanShowKeySlotsOverlay()));
    ApplyFamilies("TutorialHandGames", GameConfig::SetTutorialHandGames);
    ApplyCount("RateUsShowInEachXCall", GameConfig::SetRateUsShowInEachXCall);
    ApplyCount("ShowRateUsAfterLevel", GameConfig::SetShowRateUsAfterLevel);
    GameConfig::SetDescriptionStatus(RC_GetBool("GameDescriptions", GameConfig::IsDescriptionsActive()));
    ApplyFamilies("GamesHavingToolset", GameConfig::SetToolsetUsingGames);
    GameConfig::SetUseSkipFailScreen(RC_GetBool("ShowFailScreen", GameConfig::UseSkipFailScreen()));
    GameConfig::SetUseDelayForFail(RC_GetBool("UseDelayForFailScreen", GameConfig::UseDelayForFail()));
    GameConfig::SetRoseRewarded(RC_GetBool("IsRoseButtonRewarded", GameConfig::IsRoseButtonRewarded()));
    GameConfig::SetNoConnectionPopup(RC_GetBool("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive()));
}
