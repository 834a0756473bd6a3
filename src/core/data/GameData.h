#pragma once

/// The player's progress and settings. Every setter also writes its key of the preferences store.
class GameDataBase {
public:
    static constexpr const char* LEVELKEY = "__FISHLEVELSAVEKEY__";
    static constexpr const char* SCOREKEY = "__SCORESAVEKEY__";
    static constexpr const char* SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr const char* REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    static constexpr const char* VIBRATIONKEY = "__VIBRATIONKEY__";
    static constexpr const char* SOUNDKEY = "__SOUNDKEY";
    static constexpr const char* REWARDEDSPINKEY = "__REWARDEDSPINKEY";
    /// Keys held between levels; the third opens the chest room at once.
    static constexpr int MaxHeldKeys = 2;

    virtual ~GameDataBase() = default;

    virtual void LoadFromStorage();
    /// The index of the next level to load: never negative, and it grows without bound.
    virtual int CurrentLevel() const { return _currentLevel; }
    virtual void SetCurrentLevel(int index);
    virtual int RewardedSpinCount() const { return _rewardedSpinCount; }
    virtual void SetRewardedSpinCount(int count);
    virtual int Score() const { return _score; }
    virtual void SetScore(int score);
    virtual int SecondaryScore() const { return _secondaryScore; }
    virtual void SetSecondaryScore(int score);
    virtual bool Vibration() const { return _vibration; }
    virtual void SetVibration(bool on);
    virtual bool Sound() const { return _soundSystemEnabled; }
    virtual void SetSound(bool on);
    /// From 0 to `MaxHeldKeys` after loading, whatever was stored.
    virtual int CurrentKeyCount() const { return _currentKeyCount; }
    virtual void SetCurrentKeyCount(int count);

private:
    int _currentLevel = 0, _score = 0, _secondaryScore = 0, _currentKeyCount = 0, _rewardedSpinCount = 0;
    bool _vibration = true, _soundSystemEnabled = true;
};

class GameData : public GameDataBase {};
