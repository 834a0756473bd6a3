/*
 * Holds the built-in level order and level descriptions, turns an order text into three parallel
 * lists, and answers questions about the settings. The built-in order and a remote one go through
 * the same `LevelOrderParser`, which splits the text, cuts each entry into number, identifier and
 * number, and then stores the three lists together. `LevelOrderParse` acts only while the order is
 * empty, so an order set earlier wins. The settings are static and shared by the whole program.
 */
#include "core/config/GameConfig.h"

#include "base/Log.h"
#include "base/Text.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

struct OrderEntry {
    int front;
    LevelIDs id;
    int end;
};

/// Cuts the leading digits, or the leading other characters, off the text and returns them.
std::string_view TakeRun(std::string_view& text, bool digits) {
    constexpr std::string_view Digits = "0123456789";
    // When the search finds no end to the run it gives `npos`, and `substr` takes the whole rest.
    // With "3Va", the digit run is "3" and "Va" stays in `text`.
    const std::string_view run = text.substr(0, digits ? text.find_first_not_of(Digits) : text.find_first_of(Digits));
    text.remove_prefix(run.size());
    return run;
}

/// No digits, and a number too large to hold, both mean no micro-game.
int TakeMicroGameNumber(std::string_view& text) {
    return Strings::Parse<int32_t>(TakeRun(text, true)).value_or(GameConfig::NoMicroGame);
}

std::optional<OrderEntry> ParseOrderEntry(std::string_view text) {
    // Each call removes what it read, so the three parts have to be taken from left to right:
    // "5Ba" gives 5, `Ba` and -1, and "Ra2" gives -1, `Ra` and 2.
    const int front = TakeMicroGameNumber(text);
    const auto id = ParseEnum<LevelIDs>(TakeRun(text, false));
    if (!id) return std::nullopt;
    return OrderEntry{front, *id, TakeMicroGameNumber(text)};
}

bool Lists(const GameConfig::Families& families, std::string_view gameType) {
    return std::find(families.begin(), families.end(), gameType) != families.end();
}

}  // namespace

// clang-format off
const std::vector<std::string> GameConfig::_localLevelOrderArray{
    "Bb",  "Ra", "Ea",  "3Va", "Ab",  "Hc",  "Fa",  "5Ta", "Da",  "Wa", "Ga",  "5Sa", "Ia", "5Ba", "Xa",   "AAa",
    "4Ca", "Oa", "Fb",  "Ma",  "3Ka", "Na",  "La",  "Qa",  "Ya",  "Ob", "3Ua", "Mb",  "Ja", "ABa", "Za",   "5Ba",
    "Ra",  "Ea", "5Va", "Ac",  "Hb",  "Fa",  "5Ta", "5Pa", "4Da", "Wa", "Ga",  "5Sa", "Ia", "5Ba", "Xb",   "AAa",
    "5Pa", "Mc", "Oc",  "Fb",  "4Cb", "Kb",  "Nb",  "La",  "Qa",  "Ya", "Oa",  "Ub",  "Ma", "Ja",  "3ABa", "Za"};
// clang-format on

// Families without a banner have the empty text.
const std::map<std::string, std::string, std::less<>> GameConfig::_levelDescriptions{
    {"A", ""},
    {"B", ""},
    {"C", ""},
    {"D", "Follow The Mom"},
    {"E", "Don't Get Caught"},
    {"F", "Handle Double Date!"},
    {"G", ""},
    {"H", ""},
    {"I", "Clean The Evidence!"},
    {"J", ""},
    {"K", ""},
    {"L", ""},
    {"M", "Block 'Em All!"},
    {"N", "Hide In The Closet!"},
    {"O", ""},
    {"P", "Guess Right!"},
    {"Q", ""},
    {"R", "Gotta Catch Em All"},
    {"S", ""},
    {"T", "Lie or Truth?"},
    {"U", "Escape From Hospital!"},
    {"V", ""},
    {"W", "Take Some Selfies!"},
    {"X", ""},
    {"Y", "Find The Clues!"},
    {"Z", ""},
    {"AA", ""},
    {"AB", "Shoot The Dart!"},
};

void GameConfig::LevelOrderParser(std::string_view order) {
    if (order.empty()) return;
    // The entries collect in local lists first, so one bad entry leaves the order in force
    // untouched. One index means the same level in all three: "Bb","3Va","Ra2" gives the fronts
    // -1, 3, -1 and the ends -1, -1, 2.
    std::vector<LevelIDs> ids;
    std::vector<int> fronts, ends;
    for (const std::string& text : CSVToStringArray(order)) {
        const auto entry = ParseOrderEntry(text);
        if (!entry) {
            Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
            return;
        }
        ids.push_back(entry->id);
        fronts.push_back(entry->front);
        ends.push_back(entry->end);
    }
    SetLevelOrder(std::move(ids));
    SetFrontMicroGameOrder(std::move(fronts));
    SetEndMicroGameOrder(std::move(ends));
}

void GameConfig::LevelOrderParse() {
    if (!_levelOrder.empty()) return;
    // The separator supplies only the quotes between entries, so the outermost two are added here.
    _localLevelOrderParsedString = '"' + Strings::Join(_localLevelOrderArray, STRINGSEPERATOR) + '"';
    LevelOrderParser(_localLevelOrderParsedString);
}

std::vector<std::string> GameConfig::CSVToStringArray(std::string_view text) {
    return QuellarSDK::CsvToStringArray(text);
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
    return Lists(_gamesHavingPrimaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
    return Lists(_gamesHavingSecondaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
    return Lists(_gamesHavingKeyBubble, gameType);
}

bool GameConfig::CanGameShowToolset(std::string_view gameType) {
    return Lists(_gamesHavingToolset, gameType);
}

bool GameConfig::CanGameTutorialHand(std::string_view gameType) {
    return Lists(_gamesHavingTutorialHand, gameType);
}

std::string GameConfig::GetMiniGameDescription(std::string_view gameType) {
    // AC has no entry either; a family without one must not hold up its level.
    const auto found = _levelDescriptions.find(gameType);
    return found == _levelDescriptions.end() ? std::string() : found->second;
}

// The pointer leads into the map itself, so settings added later show through it, and adding
// another kind does not invalidate it.
const GameConfig::MiniGameConfig* GameConfig::GetMiniGameConfig(MiniGameTypes type) {
    const auto found = _miniGameConfigs.find(type);
    return found == _miniGameConfigs.end() ? nullptr : &found->second;
}

void GameConfig::SetMiniGameConfig(MiniGameTypes type, const std::string& key, std::string value) {
    // Both levels of the map create what is missing, so the first key of a kind also creates its
    // settings; a repeated key replaces the old value.
    _miniGameConfigs[type][key] = std::move(value);
}

void GameConfig::SetSensitivity(float sensitivity) {
    if (sensitivity == _sensitivity) return;
    // Stored before the event, so a listener that reads `Sensitivity` gets the new value.
    _sensitivity = sensitivity;
    SensitivityChanged();
}
