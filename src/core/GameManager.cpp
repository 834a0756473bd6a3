#include "core/GameManager.h"

#include "core/AssetsManager.h"
#include "core/BusEvents.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/levels/ConnectionCheckerManager.h"
#include "core/levels/LevelManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "metagames/RewardedKeysManager.h"
#include "metagames/RewardedObjectManager.h"
#include "screens/LevelEndPopupUI.h"
#include "screens/RateUsManager.h"
#include "screens/x3CollectPopupUI.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

/// The game's one manager of each class; null until it has been looked up.
template <class T>
Ref<T> manager;

template <class... T>
void LookUpManagers(const GameObject& root) {
    ((manager<T> = root.GetInChildren<T>()), ...);
}

}  // namespace

Ref<UIManager> GameManager::UIManager() {
    return manager<::UIManager>;
}

Ref<LevelManager> GameManager::LevelManager() {
    return manager<::LevelManager>;
}

Ref<GameDataManager> GameManager::GameDataManager() {
    return manager<::GameDataManager>;
}

Ref<AssetsManager> GameManager::AssetsManager() {
    return manager<::AssetsManager>;
}

Ref<MiniGameSystemManager> GameManager::MiniGameSystemManager() {
    return manager<::MiniGameSystemManager>;
}

Ref<MicroGameSystemManager> GameManager::MicroGameSystemManager() {
    return manager<::MicroGameSystemManager>;
}

Ref<Managers::TutorialManager> GameManager::TutorialManager() {
    return manager<::Managers::TutorialManager>;
}

Ref<RewardedKeysManager> GameManager::RewardedKeysManager() {
    return manager<::RewardedKeysManager>;
}

Ref<RewardedObjectManager> GameManager::RewardedObjectManager() {
    return manager<::RewardedObjectManager>;
}

Ref<SoundManager> GameManager::SoundManager() {
    return manager<::SoundManager>;
}

Ref<ConnectionCheckerManager> GameManager::ConnectionCheckerManager() {
    return manager<::ConnectionCheckerManager>;
}

void GameManager::OnCreate() {
    Application::SetTargetFrameRate(60);
    Input::SetMultiTouchEnabled(true);
    if (QuellarSDK::IsEventEmitted(BusEvents::RemoteConfigArrived)) {
        StartGame();
    } else {
        QuellarSDK::AddListener(BusEvents::RemoteConfigArrived, this, &GameManager::OnRemoteConfigArrived);
    }
}

void GameManager::OnRemoteConfigArrived() {
    QuellarSDK::RemoveListener(BusEvents::RemoteConfigArrived, this, &GameManager::OnRemoteConfigArrived);
    StartGame();
}

void GameManager::StartGame() {
    GameConfig::LevelOrderParser(QuellarSDK::RC_GetString("LevelOrder", ""));
    GameConfig::LevelOrderParse();
    _initialized = true;
    RegisterHandlers();
    InitializeManagers();
}

void GameManager::RegisterHandlers() {
    LevelEndPopupUI::NextLevelClicked.Add(this, &GameManager::OnNextLevelClicked);
    x3CollectPopupUI::ClosingX3Screen.Add(this, &GameManager::OnNextLevelClicked);
    ::LevelManager::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
    ::LevelManager::FrontMicroGameFinished.Add(this, &GameManager::OnFrontMicroGameFinished);
    ::LevelManager::EndMicroGameStarted.Add(this, &GameManager::CloseMoneyBalloons);
    ::LevelManager::EndMicroGameFinished.Add(this, &GameManager::CloseMoneyBalloons);
}

void GameManager::InitializeManagers() {
    LookUpManagers<::RewardedObjectManager, ::AssetsManager, ::GameDataManager, ::UIManager, ::MiniGameSystemManager,
                   ::MicroGameSystemManager, ::RewardedKeysManager, Managers::TutorialManager,
                   ::ConnectionCheckerManager, ::LevelManager, RateUsManager, ::SoundManager>(Object());

    // This is also the order in which they hear of a level's end.
    RewardedObjectManager()->Initialize();
    AssetsManager()->Initialize();
    GameDataManager()->Initialize();
    UIManager()->Initialize();
    MiniGameSystemManager()->Initialize(MiniGamePrefabs);
    MicroGameSystemManager()->Initialize(MicroGamePrefabs);
    RewardedKeysManager()->Initialize();
    TutorialManager()->Initialize();
    ConnectionCheckerManager()->Initialize();
    LevelManager()->Initialize(LevelManagerLevelList.Levels);
    manager<RateUsManager>->Initialize();
    SoundManager()->Initialize(SoundManagerSoundsList);
}

void GameManager::OnLevelSessionCompleted(const Value& parameters) {
    UIManager()->ChangeToPopup(PopupTypes::LevelEndPopup, parameters);
}

void GameManager::OnNextLevelClicked() {
    LevelManager()->LoadNextLevel();
}

void GameManager::OnFrontMicroGameFinished() {
    const auto& session = ::LevelManager::Session();
    if (session.IsPrimaryMoneyBubbledLevel()) {
        UIManager()->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    }
    if (session.IsSecondaryMoneyBubbledLevel()) {
        UIManager()->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
}

void GameManager::CloseMoneyBalloons() {
    UIManager()->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    UIManager()->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}
