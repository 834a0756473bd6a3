#pragma once

#include <any>

#include "base/Value.h"
#include "core/FeedbackType.h"
#include "core/levels/LevelData.h"
#include "engine/scene/Component.h"

/// Runs the endless sequence of levels: waits for the internet and an interstitial, hands each level to the mini-game
/// host, and relays what the host reports, once per load.
class LevelManager : public Component {
public:
    /// What the rest of the game may know of the level being played. One object serves every level.
    class SessionData {
    public:
        LevelIDs CurrentLevelID() const { return _level.LevelID(); }
        /// Counts from 0 and grows without bound.
        int CurrentLevelIndex() const { return _currentLevelIndex; }
        /// The position in the list of playable levels.
        int ModdedLevelIndex() const { return _moddedLevelIndex; }
        MiniGameTypes MiniGameType() const { return _level.MiniGameType(); }
        int MiniGameLevelIndex() const { return _level.MiniGameLevel(); }
        /// The stored money plus what this attempt has gained so far.
        int Score() const { return _score; }
        int SecondaryScore() const { return _secondaryScore; }
        bool IsPrimaryMoneyBubbledLevel() const { return _isPrimaryMoneyBubbledLevel; }
        bool IsSecondaryMoneyBubbledLevel() const { return _isSecondaryMoneyBubbledLevel; }
        bool IsKeyUsingLevel() const { return _isKeyUsingLevel; }
        bool HasPlayedThisMiniGameBefore() const { return _hasPlayedThisMiniGameBefore; }
        const std::string& GameDescription() const { return _gameDescription; }
        /// The level's family: "B" for `Bb`.
        const std::string& GameType() const { return _gameType; }
        /// The kind that the level's entry in the order asks for before or after it. It may be no kind at all.
        MicroGameTypes MicroGameType(bool front) const { return front ? _frontMicroGame : _endMicroGame; }

    private:
        friend class LevelManager;

        LevelData _level{MiniGameTypes{}, 0};
        MicroGameTypes _frontMicroGame{}, _endMicroGame{};
        int _currentLevelIndex = 0, _moddedLevelIndex = 0, _score = 0, _secondaryScore = 0;
        bool _isPrimaryMoneyBubbledLevel = false, _isSecondaryMoneyBubbledLevel = false, _isKeyUsingLevel = false;
        bool _hasPlayedThisMiniGameBefore = false;
        std::string _gameType, _gameDescription;
    };

    /// The level is ready for its mini-game; the argument says whether this load is a restart.
    static inline Event<bool> LevelDataLoaded;
    static inline Event<> LevelSessionStarted;
    /// `FrontMicroGameFinished` comes when play begins and `EndMicroGameFinished` when it is over, micro-game or not.
    static inline Event<> FrontMicroGameStarted, FrontMicroGameFinished, EndMicroGameStarted, EndMicroGameFinished;
    /// The result is a list of two bools: whether the level was won, and false.
    static inline Event<const Value&> LevelSessionCompleted;
    static inline Event<> LevelRestarted;
    /// Money gained inside the mini-game.
    static inline Event<int, const FeedbackList&> Scored, SecondaryScored;
    /// Stored money changed outside the mini-game.
    static inline Event<int, const FeedbackList&> NonMiniGameRelatedScoreUpdated,
        NonMiniGameRelatedSecondaryScoreUpdated;

    static bool HasSession() { return _session.has_value(); }
    /// Throws `NullReference` until the first level begins to load.
    static const SessionData& Session();

    /// Builds the playable list and starts the stored level. Without an order, that of `GameConfig` applies.
    void Initialize(const std::vector<LevelData>& levelList, std::optional<std::vector<LevelIDs>> order = {});
    Routine LoadLevel(int levelIndex, bool restarted);
    void LoadNextLevel();
    /// Ignored unless a mini-game is running.
    void OnRestartLevelClicked();

private:
    /// An entry of the order that has level data. It keeps its micro-games whatever becomes of the order later.
    struct PlayableLevel {
        LevelData data;
        MicroGameTypes frontMicroGame, endMicroGame;
    };

    void BuildPlayableLevels(const std::vector<LevelData>& levelList, const std::vector<LevelIDs>& order);
    void BeginSession(int levelIndex);
    void RegisterRelays();
    void StartAfterInterstitial(bool restarted);
    void OnInterstitialOver(const std::any& adInfo);
    void OnFirstTouch(int touchCount);
    void OnLevelSessionCompleted(const Value& result);
    void MiniGameScored(int amount, const FeedbackList& feedback);
    void MiniGameSecondaryScored(int amount, const FeedbackList& feedback);
    void RealScoreUpdated(int amount, const FeedbackList& feedback);
    void RealSecondaryScoreUpdated(int amount, const FeedbackList& feedback);

    static std::optional<SessionData> _session;
    std::vector<PlayableLevel> _levels;
    /// Owns the relays of the current load: replacing it ends them all.
    std::unique_ptr<Tracked> _relays;
    bool _isRestartedLoad = false;
};
