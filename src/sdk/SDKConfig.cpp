/*
 * Holds one configuration table, looked up by key. It is filled with built-in values on first use,
 * and build settings or single calls to SetConfig then overwrite entries in the same map. The
 * strict readers throw on a missing key, while the safe ones give an empty value or a default.
 * Goal points stay in the table as text and are parsed anew on each read.
 */
#include "sdk/SDKConfig.h"

#include <fmt/core.h>

#include <cctype>

#include "base/Text.h"
#include "engine/Resources.h"

namespace SDKConfig {
namespace {

/// Identifiers, keys and tokens are placeholders of the right form; a build brings its own in the settings file.
Table _configurations() {
    // The two BOOL_ keys, STR_BANNER_CUSTOM_POSITION and
    // STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS get no entry here, so GetConfig throws for
    // them until one is set.
    const auto zeros = [](size_t length) { return std::string(length, '0'); };
    return {
        {STR_IRON_SRC_APP_KEY_IOS, zeros(8) + "a"},
        {STR_IRON_SRC_APP_KEY_ANDROID, zeros(9)},
        {STR_IRON_SRC_URL_PRIVACY_POLICY, BundledPrivacyPolicyUrl()},
        {STR_IRON_SRC_URL_TERMS_OF_SERVICE, "https://example.invalid/terms"},
        {STR_IRON_SRC_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"},
        {STR_IRON_SRC_ATT_DESCR_DE,
         "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"},
        {STR_IRON_SRC_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"},
        {STR_IRON_SRC_ATT_DESCR_FR, "Veuillez permettre une publicité personnalisée et une expérience de jeu"},
        {STR_IRON_SRC_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"},
        {STR_IRON_SRC_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."},
        {STR_IRON_SRC_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"},
        {STR_IRON_SRC_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"},
        {INT_INTERSTITIAL_SHOW_GAP, 30},
        {INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30},
        {STR_ADJUST_APP_TOKEN, "placeholder0"},
        {ARRAY_INT_AD_REQUEST_GAPS, std::vector{1, 2, 4, 8, 16, 32, 64}},
        {STR_ADJUST_INTERSTITIAL_EVENT_ID, "int000"},
        {STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, "intopp"},
        {STR_ADJUST_BANNER_EVENT_ID, "ban000"},
        {STR_ADJUST_REWARDED_EVENT_ID, "rew000"},
        {STR_ADJUST_REWARDED_OPP_EVENT_ID, "rewopp"},
        {STR_ADJUST_UCS_ID, "ucs000"},
        {STR_ADJUST_REMOTE_CONFIG_ID, "config"},
        {STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, ""},
        {STR_APPLE_APP_ID, zeros(10)},
        {STR_FACEBOOK_APP_ID, zeros(15)},
        {STR_FACEBOOK_APP_NAME, "Lanterfold"},
        {STR_FACEBOOK_CLIENT_TOKEN, zeros(32)},
        {STR_GAMEANALYTICS_GAME_KEY_ANDROID, zeros(32)},
        {STR_GAMEANALYTICS_SECRET_KEY_ANDROID, zeros(40)},
        {STR_GAMEANALYTICS_GAME_KEY_IOS, zeros(32)},
        {STR_GAMEANALYTICS_SECRET_KEY_IOS, zeros(40)},
        {STR_ADMOB_APP_ID_ANDROID, zeros(16) + "~" + zeros(10)},
        {STR_ADMOB_APP_ID_IOS, zeros(16) + "~" + zeros(10)},
        {COLOR_BANNER_BACKGROUND_COLOR, Colors::White},
        {STR_APP_NAME_EN, "Pellucine"},
        {STR_APP_NAME_CH, "Pellucine"},
        {STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "goal03=03&goal04=04&goal06=06"},
    };
}

// Built on the first call, so the table is ready even for code that runs while other static
// objects are being constructed.
Table& _configs() {
    static Table table = _configurations();
    return table;
}

/// The settings file has been checked against the prefixes already.
ConfigValue FromSetting(std::string_view name, const Value& setting) {
    // The prefix picks the type to store. A name with none of the four prefixes tested here, such
    // as ARRAY_INT_AD_REQUEST_GAPS, falls through to the list of whole numbers at the end.
    if (name.starts_with("STR_")) return setting.ToString();
    if (name.starts_with("INT_")) return setting.To<int32_t>().value();
    if (name.starts_with("BOOL_")) return setting.To<bool>().value();

    const ValueList* list = setting.If<ValueList>();
    if (!list) throw InvalidCast(name);
    if (name.starts_with("COLOR_")) {
        // The channels are read in list order; a list of fewer than four makes `at` throw, and
        // elements after the fourth are not read.
        const auto channel = [list](size_t index) { return list->at(index).To<float>().value(); };
        return Color{channel(0), channel(1), channel(2), channel(3)};
    }
    std::vector<int> numbers;
    for (const Value& number : *list) numbers.push_back(number.To<int32_t>().value());
    return numbers;
}

}  // namespace

std::string BundledPrivacyPolicyUrl() {
    std::string url = "file://";
    // The bytes are taken as unsigned because `std::isalnum` is undefined for negative values
    // other than EOF.
    for (const unsigned char c : Resources::Locate("PrivacyPolicy").value_or("")) {
        const bool plain = std::isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos;
        url += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

const Table& GetDictionary() {
    return _configs();
}

// Adds the entry when the key has none, so keys without a built-in value can be set as well.
void SetConfig(SDKConfigKeys key, ConfigValue value) {
    _configs()[key] = std::move(value);
}

void ApplyBuildSettings(const Dictionary& settings) {
    for (const auto& [name, setting] : settings) {
        const auto key = ParseEnum<SDKConfigKeys>(name);
        if (!key) throw std::invalid_argument(fmt::format("There is no setting \"{}\"", name));
        // The value is stored before it is checked, since the check reads it back from the table.
        // Settings are applied one by one, so an exception leaves the earlier ones in place.
        SetConfig(*key, FromSetting(name, setting));
        if (name.starts_with("STR_SPECIAL_FORMATTED_")) GetSpecialFormattedConfigSafe(*key);  // Throws if malformed.
    }
}

ConfigValue GetConfig(SDKConfigKeys key) {
    if (!_configs().contains(key)) throw MissingKey(EnumName(key));
    return _configs().at(key);
}

// The empty variant is what tells the typed GetConfigSafe to use its default. An entry of another
// type does not count as missing and still throws there.
ConfigValue GetConfigSafe(SDKConfigKeys key) {
    return _configs().contains(key) ? _configs().at(key) : ConfigValue{};
}

TextPairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, TextPairs defaultValue) {
    const auto text = GetConfigSafe<std::string>(key, "");
    if (Strings::Trim(text).empty()) return defaultValue;

    TextPairs pairs;
    // Pairs keep the order of the text, and repeated names are kept too: "goal03=03&goal04=04"
    // gives ("goal03", "03") and then ("goal04", "04").
    for (const std::string& piece : Strings::Split(text, '&')) {
        const auto sides = Strings::Split(piece, '=');
        if (sides.size() < 2) throw std::invalid_argument(fmt::format("{}: \"{}\" has no \"=\"", EnumName(key), piece));
        pairs.emplace_back(sides[0], sides[1]);
    }
    return pairs;
}

}  // namespace SDKConfig
