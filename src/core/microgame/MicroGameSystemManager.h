#pragma once

#include <map>

#include "core/lighting/SceneLighting.h"
#include "core/microgame/MicroGameManager.h"
#include "core/microgame/MicroGamesPrefabList.h"

/// Finds, checks, builds and relays micro-games for the mini-game base.
class MicroGameSystemManager : public Component {
public:
    static inline SceneLighting DefaultRenderSettings;

    Ref<MicroGameManager> CurrentMicroGameManager;
    Event<> MicroGameStarted;
    /// Whether a rewarded ad was watched.
    Event<bool> MicroGameFinished;

    static Ref<MicroGameSystemManager> Instance() { return _instance; }
    static void SetInstance(Ref<MicroGameSystemManager> instance) { _instance = instance; }

    void Initialize(const MicroGamesPrefabList& list);
    /// False for a kind without a template; otherwise the micro-game's own answer.
    bool CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType, MicroGameTypes microType,
                                   bool frontMicroGame, bool is2D, bool is3D, int prize, bool restarted);
    /// The current level's front or end micro-game, which must have passed the check.
    MicroGameManager& InstantiateMicroGame(bool front);
    void StartMicroGame(MiniGameTypes miniType) { CurrentMicroGameManager->ActivateMicroGame(miniType); }

    /// Like the mini-game host's, but always without fog.
    void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& settingOverridable) const;

private:
    Ref<MicroGameManager> DormantCopy(MicroGameTypes type);
    void OnMicroGameStarted();
    void OnMicroGameFinished(bool rewardedWatched);

    static inline Ref<MicroGameSystemManager> _instance;
    std::vector<MicroGamePrefab> _microGames;
    /// One copy of each kind that has been checked, built to answer checks and never opened. Each sleeps below
    /// `_shelf` for as long as the system lasts, as a template would.
    std::map<MicroGameTypes, Ref<MicroGameManager>> _dormantCopies;
    Ref<GameObject> _shelf;
};
