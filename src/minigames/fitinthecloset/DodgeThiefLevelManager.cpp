/*
 * Takes a laser level from the vault shot through the run to a win or a capture, and ties it to
 * the minigame around it. The manager instantiates the level and subscribes before activation;
 * afterwards SetThiefLateCall wires thief, tap listener and camera rig, then the ShowVault
 * animation leads through OnStartGame to ThiefRunStart. A capture travels from OnCaught to OnDeath
 * to the rewarded popup, a finish from OnFinish to OnSuccess to FinishMiniGame. Handlers for these
 * one-time events unsubscribe before passing them on.
 */
#include "minigames/fitinthecloset/DodgeThiefLevelManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

// Level

void DodgeThiefLevelManager::SetThief() {
    // Must run before SetThiefLateCall, which dereferences the choice. The list needs at least one
    // entry, since front() on an empty vector is undefined.
    _thiefBodyController = _thiefBodyControllers.front();
}

void DodgeThiefLevelManager::SetThiefLateCall() {
    _tapInputListener->Object().SetActive(true);
    ThiefBodyController& thief = *_thiefBodyController;
    thief.Initialize(*_tapInputListener, LevelType);
    DodgeThiefCameraBehaviour& rig = *thief.CameraBehaviour;
    rig.Initialize(thief);
    rig.OnFinish.Add(this, &DodgeThiefLevelManager::LevelFinished);
    thief.OnCaught.Add(this, &DodgeThiefLevelManager::ShowRewarded);
    // The rig itself listens here, not the level, so LevelFinished has to name that same rig to
    // take the handler off again.
    thief.OnPassed.Add(&rig, &DodgeThiefCameraBehaviour::ObstaclePassed);
    thief.OnVaultOpen.Add(this, &DodgeThiefLevelManager::OpenVault);
    rig.OnStartGame.Add(this, &DodgeThiefLevelManager::ThiefRunStart);
    thief.Object().SetActive(true);
    if (LevelType == LevelType::Vertical) {
        SetCharIdle();
        if (_ropeAttachment) _ropeAttachment->Retarget(thief.RopeAnchor.Get());
    }
}

void DodgeThiefLevelManager::BeginShowingVaultSession() {
    if (auto& rig = _thiefBodyController->CameraBehaviour; rig->Animator) rig->Animator->SetTrigger("ShowVault");
}

void DodgeThiefLevelManager::SetCharIdle() {
    if (_thiefBodyController->Animator) _thiefBodyController->Animator->SetTrigger("Idle");
}

void DodgeThiefLevelManager::ThiefRunStart() {
    ThiefBodyController& thief = *_thiefBodyController;
    thief.CameraBehaviour->OnStartGame.Remove(this, &DodgeThiefLevelManager::ThiefRunStart);
    // Holds back input until the move in a Vertical level is over; a Horizontal level does the
    // same steps at once and returns.
    const auto ready = [this] {
        ThiefBodyController& runner = *_thiefBodyController;
        runner.RegisterInputManager();
        _tapInputListener->Object().SetActive(true);
        if (runner.TapText) runner.TapText->Object().SetActive(true);
    };
    if (LevelType == LevelType::Horizontal) {
        _tapInputListener->Object().SetActive(true);
        thief.RegisterInputManager();
        if (thief.TapText) thief.TapText->Object().SetActive(true);
        return;
    }
    if (thief.Animator) thief.Animator->SetTrigger("Start");
    if (_glassWindow) Tween::RotateLocal(*_glassWindow, {0, 0, -90}, WindowSeconds);
    // The window, if there is one, starts turning at the same time and needs 0.3 s against 0.5 s
    // here, so it is open 0.2 s before the thief arrives.
    Tween::Move(thief.Object(), _transform1->Position(), ToLedgeSeconds).OnComplete(Action(this, ready));
}

void DodgeThiefLevelManager::ShowRewarded() {
    _thiefBodyController->OnCaught.Remove(this, &DodgeThiefLevelManager::ShowRewarded);
    OnDeath();
}

void DodgeThiefLevelManager::LevelFinished() {
    DodgeThiefCameraBehaviour& rig = *_thiefBodyController->CameraBehaviour;
    rig.OnFinish.Remove(this, &DodgeThiefLevelManager::LevelFinished);
    _thiefBodyController->OnPassed.Remove(&rig, &DodgeThiefCameraBehaviour::ObstaclePassed);
    OnSuccess();
}

void DodgeThiefLevelManager::OpenVault() {
    _thiefBodyController->OnVaultOpen.Remove(this, &DodgeThiefLevelManager::OpenVault);
    // In Vertical levels _transform1 is the spot the thief moves to, so it must not be turned.
    if (LevelType == LevelType::Vertical) return;
    // Nested completions keep the order: wheel for 0.2 s, then door for 0.2 s, and the vibration
    // about 0.4 s after the start.
    Tween::RotateLocal(*_transform1, {0, 0, 200}, VaultTurnSeconds).OnComplete(Action(this, [this] {
        Tween::RotateLocal(*_transform2, {0, 60, 0}, VaultTurnSeconds).OnComplete(Action(this, [] {
            Managers::VibrationManager::Vibrate(HapticTypes::Success);
        }));
    }));
}

// Manager

void DodgeThiefMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    _currentLevel->OnDeath.Add(this, &DodgeThiefMinigameManager::OpenRewarded);
    _currentLevel->OnSuccess.Add(this, &DodgeThiefMinigameManager::FinishMinigameRoutine);
    _currentLevel->_tapInputListener = _inputListener;
}

void DodgeThiefMinigameManager::HandleRewardedObject(bool rewardedWatched) {
    MiniGameManager::HandleRewardedObject(rewardedWatched);
    if (_currentLevel) _currentLevel->SetThief();
}

void DodgeThiefMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->SetThiefLateCall();
    _currentLevel->BeginShowingVaultSession();
}

void DodgeThiefMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (_currentLevel && _currentLevel->Thief()) {
        _camera->Object().SetPosition(_currentLevel->Thief()->CameraBehaviour->Object().Position());
    }
}

void DodgeThiefMinigameManager::OpenRewarded() {
    _currentLevel->OnDeath.Remove(this, &DodgeThiefMinigameManager::OpenRewarded);
    OpenRewardedPopup();
}

void DodgeThiefMinigameManager::FinishMinigameRoutine() {
    _currentLevel->OnSuccess.Remove(this, &DodgeThiefMinigameManager::FinishMinigameRoutine);
    FinishMiniGame(true, WinDelay);
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
