#pragma once

#include "base/Value.h"
#include "core/FeedbackType.h"
#include "core/data/GameData.h"
#include "engine/scene/Component.h"

/// Keeps the player's stored progress. Money gained inside a mini-game is banked when the level completes; all other
/// changes are stored at once. The two switches read as off until `Initialize`; the other statics throw until then.
class GameDataManager : public Component {
public:
    /// A stored total changed, by that amount, outside the mini-game.
    static inline Event<int, const FeedbackList&> RealScoreUpdated, RealSecondaryScoreUpdated;
    static inline Event<> KeyCountUpdated;

    void Initialize();

    static int CurrentLevel() { return Data().CurrentLevel(); }
    static int Score() { return Data().Score(); }
    static int SecondaryScore() { return Data().SecondaryScore(); }
    static int KeyCount() { return Data().CurrentKeyCount(); }
    static int RewardedSpinCount() { return Data().RewardedSpinCount(); }
    static void SetRewardedSpinCount(int count) { Data().SetRewardedSpinCount(count); }
    static bool IsVibrateEnabled() { return _instance && Data().Vibration(); }
    /// The player's switch and `GameConfig::UseSound` are both on.
    static bool IsSoundEnabled();
    static void SetSoundEnabled(bool on) { Data().SetSound(on); }

    static bool DoesPlayerHaveXPrimaryMoney(int x) { return Score() >= x; }
    static bool DoesPlayerHaveXSecondaryMoney(int x) { return SecondaryScore() >= x; }
    /// Does not check that the player can pay.
    static void OnSpendMoney(int price) { AddMoney(-price, {}); }
    static void OnBonusGameScored(int amount) { AddMoney(amount, {}); }

    void OnSoundButtonClicked(bool value);

private:
    static GameData& Data() { return _instance->_gameData; }
    static void AddMoney(int amount, const FeedbackList& feedback);
    static void AddSecondaryMoney(int amount, const FeedbackList& feedback);

    void OnLevelSessionCompleted(const Value& result);
    void OnLevelRestarted();
    void OnLevelSessionScored(int amount, const FeedbackList& feedback);
    void OnLevelSessionSecondaryScored(int amount, const FeedbackList& feedback);
    void OnChestMetaKeyBubblePopped();
    void OnChestMetaOpening();
    void OnChestMetaOpened(int money, bool rewarded, bool primary);
    void OnVibrationButtonClicked();
    void OnMoneyBubbleRewardedWatched(int money, bool secondary, const FeedbackList& feedback);

    static inline Ref<GameDataManager> _instance;
    GameData _gameData;
    int _currentSessionScore = 0, _currentSessionSecondaryScore = 0;
};
