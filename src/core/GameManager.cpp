/*
 * Starts the game once the remote configuration has arrived, and ties the managers together.
 * OnCreate waits for the bus event; StartGame then reads the level order, adds the handlers and
 * initializes the managers found on this object or below it. After that the class passes events
 * on: a completed level opens the end popup, a click there loads the next level, and the
 * micro-games at a level's front and end open and close the floating money overlays.
 */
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

/// The first of its class on the object or below it.
template <class T>
void LookUp(const GameObject& root, Ref<T>& manager) {
    manager = root.GetInChildren<T>();
}

}  // namespace

// Null until OnCreate has set the instance, and still null after that until InitializeManagers has
// looked the manager up, so early callers must check. The same holds for the accessors below. In
// the return type the name means the class, but inside GameManager it means this method.
Ref<UIManager> GameManager::UIManager() {
    return _instance ? _instance->_uIManager : nullptr;
}

Ref<LevelManager> GameManager::LevelManager() {
    return _instance ? _instance->_levelManager : nullptr;
}

Ref<GameDataManager> GameManager::GameDataManager() {
    return _instance ? _instance->_gameDataManager : nullptr;
}

Ref<AssetsManager> GameManager::AssetsManager() {
    return _instance ? _instance->_assetsManager : nullptr;
}

Ref<MiniGameSystemManager> GameManager::MiniGameSystemManager() {
    return _instance ? _instance->_miniGameSystemManager : nullptr;
}

Ref<MicroGameSystemManager> GameManager::MicroGameSystemManager() {
    return _instance ? _instance->_microGameSystemManager : nullptr;
}

Ref<Managers::TutorialManager> GameManager::TutorialManager() {
    return _instance ? _instance->_tutorialManager : nullptr;
}

Ref<RewardedKeysManager> GameManager::RewardedKeysManager() {
    return _instance ? _instance->_rewardedKeysManager : nullptr;
}

Ref<RewardedObjectManager> GameManager::RewardedObjectManager() {
    return _instance ? _instance->_rewardedObjectManager : nullptr;
}

Ref<SoundManager> GameManager::SoundManager() {
    return _instance ? _instance->_soundManager : nullptr;
}

Ref<ConnectionCheckerManager> GameManager::ConnectionCheckerManager() {
    return _instance ? _instance->_connectionCheckerManager : nullptr;
}

void GameManager::OnCreate() {
    _instance = this;
    Application::SetTargetFrameRate(60);
    Input::SetMultiTouchEnabled(true);
    // The event may have been sent before this object existed, and a listener added now would not
    // hear that one.
    if (QuellarSDK::IsEventEmitted(BusEvents::RemoteConfigArrived)) {
        StartGame();
    } else {
        QuellarSDK::AddListener(BusEvents::RemoteConfigArrived, this, &GameManager::OnRemoteConfigArrived);
    }
}

void GameManager::OnRemoteConfigArrived() {
    // The event can come a second time after a time-out. Were the listener kept, StartGame would
    // add the handlers twice and initialize the managers again.
    QuellarSDK::RemoveListener(BusEvents::RemoteConfigArrived, this, &GameManager::OnRemoteConfigArrived);
    StartGame();
}

void GameManager::StartGame() {
    // The level order is parsed ahead of InitializeManagers, so that it is in place when the level
    // manager is initialized.
    GameConfig::LevelOrderParser(QuellarSDK::RC_GetString("LevelOrder", ""));
    GameConfig::LevelOrderParse();
    _initialized = true;
    // Added before the managers are initialized, so an event raised during that step already
    // reaches this class.
    RegisterHandlers();
    InitializeManagers();
}

void GameManager::RegisterHandlers() {
    LevelEndPopupUI::NextLevelClicked.Add(this, &GameManager::OnNextLevelClicked);
    x3CollectPopupUI::ClosingX3Screen.Add(this, &GameManager::OnNextLevelClicked);
    ::LevelManager::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
    ::LevelManager::FrontMicroGameFinished.Add(this, &GameManager::OnFrontMicroGameFinished);
    ::LevelManager::EndMicroGameStarted.Add(this, &GameManager::OnEndMicroGameStarted);
    ::LevelManager::EndMicroGameFinished.Add(this, &GameManager::OnEndMicroGameFinished);
}

void GameManager::InitializeManagers() {
    // The lookups are finished before the first Initialize, so a manager that asks for another
    // through an accessor gets it, though it may not be initialized yet. Each class must be
    // present in this tree, since the results are used unchecked.
    const GameObject& root = Object();
    LookUp(root, _rewardedObjectManager);
    LookUp(root, _assetsManager);
    LookUp(root, _gameDataManager);
    LookUp(root, _uIManager);
    LookUp(root, _miniGameSystemManager);
    LookUp(root, _microGameSystemManager);
    LookUp(root, _rewardedKeysManager);
    LookUp(root, _tutorialManager);
    LookUp(root, _connectionCheckerManager);
    LookUp(root, _levelManager);
    LookUp(root, _rateUsManager);
    LookUp(root, _soundManager);

    // This is also the order in which they hear of a level's end.
    _rewardedObjectManager->Initialize();
    _assetsManager->Initialize();
    _gameDataManager->Initialize();
    _uIManager->Initialize();
    _miniGameSystemManager->Initialize(MiniGamePrefabs);
    _microGameSystemManager->Initialize(MicroGamePrefabs);
    _rewardedKeysManager->Initialize();
    _tutorialManager->Initialize();
    _connectionCheckerManager->Initialize();
    _levelManager->Initialize(LevelManagerLevelList.Levels);
    _rateUsManager->Initialize();
    _soundManager->Initialize(SoundManagerSoundsList);
}

void GameManager::OnLevelSessionCompleted(const Value& parameters) {
    UIManager()->ChangeToPopup(PopupTypes::LevelEndPopup, parameters);
}

void GameManager::OnNextLevelClicked() {
    LevelManager()->LoadNextLevel();
}

void GameManager::OnFrontMicroGameFinished() {
    // The leading :: reaches the class, because the bare name is the accessor here.
    const auto& session = ::LevelManager::Session();
    if (session.IsPrimaryMoneyBubbledLevel()) {
        UIManager()->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    }
    // Checked apart from the primary money, so one level can open both overlays.
    if (session.IsSecondaryMoneyBubbledLevel()) {
        UIManager()->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
}

void GameManager::OnEndMicroGameStarted() {
    // Closes both without asking the session which were opened.
    _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

void GameManager::OnEndMicroGameFinished() {
    // The start has closed them already, and closing an overlay that is not open does nothing.
    OnEndMicroGameStarted();
}
