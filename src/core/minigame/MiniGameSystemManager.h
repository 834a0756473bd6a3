#pragma once

#include "core/lighting/SceneLighting.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGamesPrefabList.h"

enum class OverlayTypes;
class RawImage;

/// The host of each level's mini-game: builds it, republishes its events, times it, and disposes of it behind a still
/// of its last picture.
class MiniGameSystemManager : public Component {
public:
    /// Shows `_backgroundImage`, the still, from a disposal until the next level starts.
    Ref<Camera> _transitionCamera;
    Ref<Camera> _snapshotCamera;
    Ref<RawImage> _backgroundImage;

    /// From its instantiation until its disposal.
    static inline Ref<MiniGameManager> CurrentMiniGameManager;
    static inline SceneLighting DefaultRenderSettings;

    static inline Event<MiniGameTypes> MiniGameStarted;
    static inline Event<MiniGameTypes> FrontMicroGameStarted, FrontMicroGameFinished;
    static inline Event<MiniGameTypes> EndMicroGameStarted, EndMicroGameFinished;
    static inline Event<int, const FeedbackList&> MiniGameScored, MiniGameSecondaryScored;
    /// The key's screen point and rotation.
    static inline Event<Vec3, Quat> MiniGameInGameKeyCollected;
    static inline Event<> MiniGameRestartedWithoutOwnRestartOption, MiniGameRestartedWithHasOwnRestartOption;
    /// A finished mini-game is gone. The result is a list of two bools: whether it was won, and false.
    static inline Event<MiniGameTypes, const Value&> MiniGameFinished;
    /// These follow `MiniGameStarted` and `MiniGameFinished` for a game that hides the restart button.
    static inline Event<> MiniGameStartedWithHideRestartOption, MiniGameFinishedWithHideRestartOption;

    void Initialize(const MiniGamesPrefabList& list);
    /// Throws for a kind without a template.
    void StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted);
    /// There is a mini-game, and it is neither being disposed of nor waiting behind a micro-game.
    bool IsMiniGameRunning() const;
    /// Disposes of the running mini-game, if any, at once and without a result.
    void AbandonMiniGame();

    /// Seconds of play as last measured. `stopNow` measures them afresh and stops the clock; `reset` stops it at the
    /// last measurement.
    float GetGameplayTime(bool reset, bool stopNow);

    static void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& settingOverridable);

private:
    void Subscribe(MiniGameManager& game);
    void OnLevelDataLoaded(bool restarted);
    void OnLevelRestarted();
    void OnLevelSessionStarted();
    void OnMiniGameStarted();
    void OnFrontMicroGameStarted();
    void OnFrontMicroGameFinished();
    void OnEndMicroGameStarted();
    void OnEndMicroGameFinished();
    void OnRewardedPopupOpening();
    void OnMiniGameScored(int amount, const FeedbackList& feedback);
    void OnMiniGameSecondaryScored(int amount, const FeedbackList& feedback);
    void OnMiniGameInGameKeyCollected(Vec3 screenPoint, Quat rotation);
    void OnRestartedInternally();
    void OnMiniGameFinished(bool isSuccessful, DictionaryPtr parameters);
    void OnOpenLighttAndShadowSettingsOverridable(const ILightAndShadowSettingsOverridable& room);
    void OnReturnToMinigame();

    void StopClock();
    void SendAnalyticEvent(bool isSuccessful, const DictionaryPtr& parameters) const;
    void DisposeMiniGame(bool isFinished, bool isSuccesful);
    void CompleteDisposal(bool isFinished, bool isSuccessful);
    void Snapshot(Ref<Camera> targetCamera, bool isInstant, Action onComplete);
    void ReleaseTime() const;

    static inline Ref<MiniGameSystemManager> _instance;
    std::vector<MiniGamePrefab> _miniGamePrefabs;
    /// Of the screen's size when the host starts; the still is drawn into it.
    std::shared_ptr<RenderTexture> _renderTexture;
    /// Owns the subscriptions that end as soon as a disposal begins.
    std::unique_ptr<Tracked> _playSubscriptions;
    bool _isChestRoomOpen = false;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
    float _gamePlayTime = 0, _gamePlayStartTime = 0;
    bool _gamePlaySentOnThisGameplay = false;
};
