#pragma once

#include "base/Value.h"
#include "core/FeedbackType.h"
#include "core/config/GameTypes.h"
#include "core/lighting/LightingSettings.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

#include <any>

class MicroGameManager;

struct HideableSpriteList {
    /// Sprite k shows item k + 1; item 0, the default, has none.
    std::vector<SpritePtr> Object;
};

struct HideableGameObjectList {
    std::vector<Ref<GameObject>> Object;
};

/// The base of every mini-game; it sits on the root of the game's template. It runs what all games share: the
/// micro-games before and after, the lighting, the delayed finish, the key check and the second chance.
///
/// A game names its camera and canvas, overrides the hooks it needs, and calls `FinishMiniGame` once the outcome is
/// decided, or `OpenRewardedPopup` on a loss when it has a fail screen. `TemplateMiniGameManager` is the smallest one.
class MiniGameManager : public Component, public AuthoredLighting {
public:
    MiniGameTypes _gameType{};
    /// What a win pays.
    int _endGameScore = 0;
    bool _hasFailScreen = false;

    /// The game shows collectible items, which the item micro-games may then offer.
    bool _hasRewardedObjects = false;
    /// The price of an item; 0 keeps the micro-game that sells them closed.
    int ObjectPrizeForSashimiWithMoney = 0;
    bool RewardedObjectsShowIs2D = false, RewardedObjectsShowIs3D = false;
    HideableSpriteList RewardedObjectSpritesHideable;
    HideableGameObjectList RewardedGameObjectsHideable;

    /// When a front micro-game opens, and when play starts.
    Event<> Started;
    Event<> FrontMicroGameStarted;
    /// When a front micro-game closes, and when play starts.
    Event<> FrontMicroGameFinished;
    Event<int, const FeedbackList&> Scored, SecondaryScored;
    /// The key's screen point and rotation.
    Event<Vec3, Quat> InGameKeyCollected;
    Event<> RewardedPopupOpening;
    Event<> RestartedInternally;
    /// The finish's delay is over; an end micro-game and the key check are still to come.
    Event<> OnBeginningFinished;
    Event<> EndMicroGameStarted;
    /// When an end micro-game closes, and on deactivation.
    Event<> EndMicroGameFinished;
    /// Whether it was won, and the analytics parameters, which may be null.
    Event<bool, DictionaryPtr> Finished;

    // What a game says of itself

    virtual Ref<Camera> MiniGameCamera() const = 0;
    virtual Ref<Canvas> MiniGameCanvas() const = 0;
    virtual bool HideRestartButton() const { return false; }
    /// The game places its own keys and reports them with `CollectKey`, so no key balloon is shown.
    virtual bool HasOwnKeyCollectionImplementation() const { return false; }
    /// `RestartMiniGame` does not reload the level: the game makes itself playable again.
    virtual bool HasOwnRestartSystem() const { return false; }

    MiniGameTypes GameType() const { return _gameType; }
    const std::vector<SpritePtr>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable.Object; }
    const std::vector<Ref<GameObject>>& RewardedGameObjects() const { return RewardedGameObjectsHideable.Object; }
    bool IsMicroGameOpen() const { return bool(_microGameManager); }

    // For the host

    void ActivateMiniGame(int miniGameLevelIndex, bool restarted);
    void DeActivateMiniGame();

    // For the game and its components

    /// Ends the game after that many real seconds; a win with a delay below 1 waits a second more. Until then another
    /// call replaces this one, and afterwards it is ignored. The parameters join the level-complete analytics event.
    void FinishMiniGame(bool isSuccessful, float endWitDelay = 0, DictionaryPtr parameters = nullptr);
    /// Offers the second chance, which ends in a restart or a finish. Only for a game with `_hasFailScreen`.
    virtual void OpenRewardedPopup() { OpenSecondChance(0); }
    /// The parameter picks the popup's variant.
    virtual void OpenRewardedPopup(int parameter) { OpenSecondChance(parameter); }
    void RestartMiniGame();
    void GainScore(int scoreAmount, const FeedbackList& feedbackList = {}) { Scored(scoreAmount, feedbackList); }
    void GainSecondaryScore(int scoreAmount, const FeedbackList& feedbackList = {}) {
        SecondaryScored(scoreAmount, feedbackList);
    }
    /// Pays `_endGameScore`, once. A won finish does so by itself.
    virtual void GainGameEndScore();
    void CollectKey(const GameObject& keyTransform);
    /// Only raises `Started`.
    void StartMiniGame() { Started(); }

protected:
    /// Prepare that level here. Play does not begin yet: a front micro-game may come first.
    virtual void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {}
    /// Play begins.
    virtual void OnJustAfterMiniGameActivated() {}
    virtual void OnJustBeforeMiniGameDeActivated() {}
    virtual void OnJustAfterMiniGameDeActivated() {}
    /// Show the selected item here. Called once the level is prepared and again as play begins, when
    /// `rewardedWatched` says that the front micro-game has just handed out a new one.
    virtual void HandleRewardedObject(bool /*rewardedWatched*/) {}

    // The second chance. Its placement is the name of `_gameType`.

    virtual void OnRewardedPressed();
    /// Hears every rewarded ad's answer while a game with a fail screen plays.
    virtual void OnRewardedAdWatched(const std::any& placementAndResult);
    virtual void OnNoThanksPressed();

    /// One of the game's levels; an index beyond them wraps around.
    template <class Levels>
    static auto& LevelAt(Levels& levels, int index) {
        return levels.at(levels.empty() ? 0 : size_t(index) % levels.size());
    }

private:
    bool CanOpenMicroGame(bool front, bool restarted) const;
    void OpenFrontMicroGame();
    void OnFrontMicroGameStarted();
    void OnFrontMicroGameClosed(bool rewardedWatched);
    void SetViewEnabled(bool enabled);
    void StartPlayingMiniGame(bool rewardedWatched);
    void CompleteFinish(bool isSuccessful, DictionaryPtr parameters);
    void OpenEndMicroGame();
    void OnEndMicroGameStarted();
    void OnEndMicroGameClosed(bool rewardedWatched);
    void CheckKeysAndReportFinish();
    void OpenSecondChance(int parameter);
    void ResolveSecondChance(bool rewarded);

    bool _isFinished = false, _isFinishedSuccessfully = false;
    DictionaryPtr _finishParams;
    Ref<MicroGameManager> _microGameManager;
    std::vector<Ref<Canvas>> _hiddenCanvases;
    bool _hearsSecondChance = false, _useSkipFailScreen = false;
    Utilities::TweenWrapper _delayedFinishTween;
    bool _gameEndScoreGained = false;
};
