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
    void CloseMoneyBalloons();

    static inline bool _initialized = false;
};
