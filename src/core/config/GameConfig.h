#pragma once

#include <map>

#include "base/Event.h"
#include "core/config/GameTypes.h"
#include "core/config/LevelIDs.h"

/// The game's settings: built-in values, which `RCClientSetup` overrides from remote configuration.
/// A `gameType` is a level family, such as "B" or "AB".
class GameConfig {
public:
    using Families = std::vector<std::string>;
    using MiniGameConfig = std::map<std::string, std::string>;

    /// The micro-game number of an order entry that has none.
    static constexpr int NoMicroGame = -1;
    /// What stands between two entries of a list in remote configuration: quote, comma, quote.
    static constexpr std::string_view STRINGSEPERATOR = "\",\"";

    static inline Event<> SensitivityChanged;

    // The level order, and for each of its entries the micro-game numbers before and after the level.

    static std::vector<LevelIDs> LevelOrder() { return _levelOrder; }
    static std::vector<int> FrontMicroGameOrder() { return _frontMicroGameOrder; }
    static std::vector<int> EndMicroGameOrder() { return _endMicroGameOrder; }
    static void SetLevelOrder(std::vector<LevelIDs> order) { _levelOrder = std::move(order); }
    static void SetFrontMicroGameOrder(std::vector<int> order) { _frontMicroGameOrder = std::move(order); }
    static void SetEndMicroGameOrder(std::vector<int> order) { _endMicroGameOrder = std::move(order); }
    /// Replaces the three lists from a text such as `"Bb","3Va","Ra2"`. An empty text changes nothing; an invalid one
    /// is logged and changes nothing.
    static void LevelOrderParser(std::string_view order);
    /// Brings the built-in order into force, unless there is one already.
    static void LevelOrderParse();
    static std::vector<std::string> CSVToStringArray(std::string_view text);

    // By family

    static Families GamesHavingPrimaryMoneyBubble() { return _gamesHavingPrimaryMoneyBubble; }
    static Families GamesHavingSecondaryMoneyBubble() { return _gamesHavingSecondaryMoneyBubble; }
    static Families GamesHavingKeyBubble() { return _gamesHavingKeyBubble; }
    static Families GamesHavingToolset() { return _gamesHavingToolset; }
    static Families GamesHavingTutorialHand() { return _gamesHavingTutorialHand; }
    static void SetPrimaryMoneyBubbleGames(Families games) { _gamesHavingPrimaryMoneyBubble = std::move(games); }
    static void SetSecondaryMoneyBubbleGames(Families games) { _gamesHavingSecondaryMoneyBubble = std::move(games); }
    static void SetKeyUsingGames(Families games) { _gamesHavingKeyBubble = std::move(games); }
    static void SetToolsetUsingGames(Families games) { _gamesHavingToolset = std::move(games); }
    static void SetTutorialHandGames(Families games) { _gamesHavingTutorialHand = std::move(games); }
    static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowCollectableKeys(std::string_view gameType);
    static bool CanGameShowToolset(std::string_view gameType);
    static bool CanGameTutorialHand(std::string_view gameType);
    /// Empty for a family without a description.
    static std::string GetMiniGameDescription(std::string_view gameType);

    // By kind

    /// Null when the kind has no settings.
    static const MiniGameConfig* GetMiniGameConfig(MiniGameTypes type);
    static void SetMiniGameConfig(MiniGameTypes type, const std::string& key, std::string value);

    // Chest money; both bounds are included.

    static int NormalChestMinScore() { return _normalChestMinScore; }
    static int NormalChestMaxScore() { return _normalChestMaxScore; }
    static int MegaChestMinScore() { return _megaChestMinScore; }
    static int MegaChestMaxScore() { return _megaChestMaxScore; }

    // Switches and numbers

    static bool UseSound() { return _useSound; }
    static bool UseSkipFailScreen() { return _useSkipFailScreen; }
    static bool UseDelayForFail() { return _useDelayForFail; }
    static bool CanShowKeySlotsOverlay() { return _canShowKeySlotsOverlay; }
    static bool IsDescriptionsActive() { return _isDescriptionsActive; }
    static bool IsNoConnectionPopupActive() { return _isNoConnectionPopupActive; }
    static bool IsRoseButtonRewarded() { return _isRoseButtonRewarded; }
    static int RateUsShowInEachXCall() { return _rateUsShowInEachXCall; }
    static int ShowRateUsAfterLevel() { return _showRateUsAfterLevel; }
    static float Sensitivity() { return _sensitivity; }
    static float AdShowWithADelayAmount() { return _adShowWithADelayAmount; }

    static void SetUseSound(bool on) { _useSound = on; }
    static void SetUseSkipFailScreen(bool on) { _useSkipFailScreen = on; }
    static void SetUseDelayForFail(bool on) { _useDelayForFail = on; }
    static void SetCanShowKeySlotsOverlay(bool on) { _canShowKeySlotsOverlay = on; }
    static void SetDescriptionStatus(bool on) { _isDescriptionsActive = on; }
    static void SetNoConnectionPopup(bool on) { _isNoConnectionPopupActive = on; }
    static void SetRoseRewarded(bool on) { _isRoseButtonRewarded = on; }
    static void SetRateUsShowInEachXCall(int calls) { _rateUsShowInEachXCall = calls; }
    static void SetShowRateUsAfterLevel(int level) { _showRateUsAfterLevel = level; }
    /// Raises `SensitivityChanged` when the value is new.
    static void SetSensitivity(float sensitivity);
    static void SetAdShowDelay(float seconds) { _adShowWithADelayAmount = seconds; }

private:
    /// The order that applies when remote configuration brings none, in play order.
    static const std::vector<std::string> _localLevelOrderArray;
    /// `_localLevelOrderArray` written as a remote order.
    static inline std::string _localLevelOrderParsedString;
    static const std::map<std::string, std::string, std::less<>> _levelDescriptions;

    static inline std::vector<LevelIDs> _levelOrder;
    static inline std::vector<int> _frontMicroGameOrder, _endMicroGameOrder;
    static inline std::map<MiniGameTypes, MiniGameConfig> _miniGameConfigs;
    static inline Families _gamesHavingPrimaryMoneyBubble, _gamesHavingSecondaryMoneyBubble;
    static inline Families _gamesHavingKeyBubble, _gamesHavingToolset;
    static inline Families _gamesHavingTutorialHand{"L", "S", "W"};
    static inline bool _useSound = false, _useSkipFailScreen = false, _useDelayForFail = false;
    static inline bool _canShowKeySlotsOverlay = false, _isDescriptionsActive = false;
    static inline bool _isNoConnectionPopupActive = true, _isRoseButtonRewarded = false;
    static inline int _rateUsShowInEachXCall = 9999, _showRateUsAfterLevel = 6;
    static constexpr int _normalChestMinScore = 50, _normalChestMaxScore = 500;
    static constexpr int _megaChestMinScore = 750, _megaChestMaxScore = 1500;
    static inline float _sensitivity = 7, _adShowWithADelayAmount = 0;
};
