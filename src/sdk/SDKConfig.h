#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "base/Value.h"
#include "engine/Math.h"
#include "sdk/bus/Errors.h"

/// The build's configuration table. A key's prefix tells the type of its value.
namespace SDKConfig {

NAMED_ENUM(SDKConfigKeys, STR_IRON_SRC_APP_KEY_IOS, STR_IRON_SRC_APP_KEY_ANDROID, STR_IRON_SRC_URL_PRIVACY_POLICY,
           STR_IRON_SRC_URL_TERMS_OF_SERVICE, STR_IRON_SRC_ATT_DESCR_EN, STR_IRON_SRC_ATT_DESCR_DE,
           STR_IRON_SRC_ATT_DESCR_ES, STR_IRON_SRC_ATT_DESCR_FR, STR_IRON_SRC_ATT_DESCR_JA, STR_IRON_SRC_ATT_DESCR_KO,
           STR_IRON_SRC_ATT_DESCR_CH_SIMP, STR_IRON_SRC_ATT_DESCR_CH_TRAD, INT_INTERSTITIAL_SHOW_GAP,
           INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, STR_ADJUST_APP_TOKEN, ARRAY_INT_AD_REQUEST_GAPS,
           STR_ADJUST_INTERSTITIAL_EVENT_ID, STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, STR_ADJUST_BANNER_EVENT_ID,
           STR_ADJUST_REWARDED_EVENT_ID, STR_ADJUST_REWARDED_OPP_EVENT_ID, STR_ADJUST_UCS_ID,
           STR_ADJUST_REMOTE_CONFIG_ID, STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, STR_APPLE_APP_ID, STR_FACEBOOK_APP_ID,
           STR_FACEBOOK_APP_NAME, STR_FACEBOOK_CLIENT_TOKEN, STR_GAMEANALYTICS_GAME_KEY_ANDROID,
           STR_GAMEANALYTICS_SECRET_KEY_ANDROID, STR_GAMEANALYTICS_GAME_KEY_IOS, STR_GAMEANALYTICS_SECRET_KEY_IOS,
           STR_ADMOB_APP_ID_ANDROID, STR_ADMOB_APP_ID_IOS, BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
           BOOL_SHOW_BANNER_AUTOMATICALLY, COLOR_BANNER_BACKGROUND_COLOR, STR_BANNER_CUSTOM_POSITION, STR_APP_NAME_EN,
           STR_APP_NAME_CH, STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
using enum SDKConfigKeys;

using ConfigValue = std::variant<std::monostate, std::string, int, std::vector<int>, bool, Color>;
using Table = std::map<SDKConfigKeys, ConfigValue>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The address of the privacy page that ships with the game.
std::string BundledPrivacyPolicyUrl();

const Table& GetDictionary();
void SetConfig(SDKConfigKeys key, ConfigValue value);

/// Takes the build's own identifiers, keys and tokens (`Settings::buildKeys`) in place of the built-in placeholders.
/// Throws `std::invalid_argument`, with one clear line, on a name that is no key or on malformed goal points.
void ApplyBuildSettings(const Dictionary& settings);

/// Throws `MissingKey` when the key has no entry.
ConfigValue GetConfig(SDKConfigKeys key);
/// Empty when the key has no entry.
ConfigValue GetConfigSafe(SDKConfigKeys key);

/// Also throws `InvalidCast` when the value is no T.
template <class T>
T GetConfig(SDKConfigKeys key) {
    const ConfigValue value = GetConfig(key);
    if (!std::holds_alternative<T>(value)) throw InvalidCast(EnumName(key));
    return std::get<T>(value);
}
template <class T>
T GetConfigSafe(SDKConfigKeys key, T defaultValue) {
    return std::holds_alternative<std::monostate>(GetConfigSafe(key)) ? defaultValue : GetConfig<T>(key);
}

/// Reads "a=1&b=2" as pairs; an absent or blank text gives the default. Throws on a piece without "=".
TextPairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, TextPairs defaultValue = {});

}  // namespace SDKConfig
