#pragma once

#include "base/Value.h"
#include "core/levels/LevelData.h"
#include "core/microgame/MicroGamesPrefabList.h"
#include "core/minigame/MiniGamesPrefabList.h"
#include "core/sound/SoundTypes.h"

class AssetsManager;
class ConnectionCheckerManager;
class GameDataManager;
class LevelManager;
class MicroGameSystemManager;
class MiniGameSystemManager;
class RewardedKeysManager;
class RewardedObjectManager;
class RateUsManager;
class SoundManager;
class UIManager;
namespace Managers {
class TutorialManager;
}

/// The root of the game scene; every manager is on its object or below it. It waits for remote configuration,
/// initialises the managers and then leads from each level's end to the next level.
class GameManager : public Component {
public:
    MiniGamesPrefabList MiniGamePrefabs;
    MicroGamesPrefabList MicroGamePrefabs;
    LevelDataList LevelManagerLevelList;
    ::SoundManagerSoundsList SoundManagerSoundsList;

    /// False while a mini-game runs on its own.
    static bool Initialized() { return _initialized; }

    // Each is null until initialisation.
    static Ref<::UIManager> UIManager();
    static Ref<::LevelManager> LevelManager();
    static Ref<::GameDataManager> GameDataManager();
    static Ref<::AssetsManager> AssetsManager();
    static Ref<::MiniGameSystemManager> MiniGameSystemManager();
    static Ref<::MicroGameSystemManager> MicroGameSystemManager();
    static Ref<Managers::TutorialManager> TutorialManager();
    static Ref<::RewardedKeysManager> RewardedKeysManager();
    static Ref<::RewardedObjectManager> RewardedObjectManager();
    static Ref<::SoundManager> SoundManager();
    static Ref<::ConnectionCheckerManager> ConnectionCheckerManager();

protected:
    void OnCreate() override;

private:
    void OnRemoteConfigArrived();
    void StartGame();
    void RegisterHandlers();
    void InitializeManagers();
    void OnLevelSessionCompleted(const Value& parameters);
    void OnNextLevelClicked();
    void OnFrontMicroGameFinished();
    void OnEndMicroGameStarted();
    void OnEndMicroGameFinished();

    static inline Ref<GameManager> _instance;
    static inline bool _initialized = false;

    // One of each, found on this object or below it when the managers are initialised.
    Ref<::RewardedObjectManager> _rewardedObjectManager;
    Ref<::AssetsManager> _assetsManager;
    Ref<::GameDataManager> _gameDataManager;
    Ref<::UIManager> _uIManager;
    Ref<::MiniGameSystemManager> _miniGameSystemManager;
    Ref<::MicroGameSystemManager> _microGameSystemManager;
    Ref<::RewardedKeysManager> _rewardedKeysManager;
    Ref<Managers::TutorialManager> _tutorialManager;
    Ref<::LevelManager> _levelManager;
    Ref<RateUsManager> _rateUsManager;
    Ref<::SoundManager> _soundManager;
    Ref<::ConnectionCheckerManager> _connectionCheckerManager;
};
