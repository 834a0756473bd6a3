/*
 * Builds the chosen facade and passes control from the camera's intro to the climber, then from
 * the climber's events to the end of the run. The character is initialized with the input only
 * when the intro reports its end, which is also when its events are first heard. A loss takes two
 * events: `Died` moves the camera at once, and `DiedFinished` opens the popup. A win does both in
 * one handler, with a delay on the finish.
 */
#include "minigames/ropedrop/RopeDropMinigameManager.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

using Tutorial = GameMechBehaviours::Tutorial::EasyTutorialHandler;

void RopeDropMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _tuto = Object().Get<Tutorial>();
    // A level that is already held is kept, and the new index is then ignored.
    if (!_currentLevel) {
        _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
        _currentLevel->Object().SetLocalPosition(Vec3(0));
    }
    _character = _currentLevel->Character;
    _ropeCamera = _currentLevel->RopeCamera;
    _camera = _currentLevel->Camera;
    _ropeCamera->Initialize(_currentLevel->CameraFollowTransform);
    _ropeCamera->OnCameraStartAnimFinshed.Add(this, &RopeDropMinigameManager::_ropeCamera_OnCameraStartAnimFinshed);
    _character->RopeDropRopeHolders->Initialize();
    if (_canvas) _canvas->WorldCamera = _camera;
}

void RopeDropMinigameManager::OnJustAfterMiniGameActivated() {
    if (_tuto) _tuto->ShowWithCustomCamera(0, _camera, TutorialDelay);
    _ropeCamera->StartAnim();
}

void RopeDropMinigameManager::_ropeCamera_OnCameraStartAnimFinshed() {
    // Removing itself first makes this a one-time step, so another intro would not add the
    // climber's handlers twice.
    _ropeCamera->OnCameraStartAnimFinshed.Remove(this, &RopeDropMinigameManager::_ropeCamera_OnCameraStartAnimFinshed);
    _character->Initialize(_inputManager);
    _character->DiedFinished.Add(this, &RopeDropMinigameManager::OnCharacterDiedFinished);
    _character->Died.Add(this, &RopeDropMinigameManager::OnCharacterDied);
    _character->WonFinished.Add(this, &RopeDropMinigameManager::OnCharacterWonFinished);
    _character->Won.Add(this, &RopeDropMinigameManager::OnCharacterWon);
    _character->CloseTuto.Add(this, &RopeDropMinigameManager::_character_CloseTuto);
}

void RopeDropMinigameManager::_character_CloseTuto() {
    _character->CloseTuto.Remove(this, &RopeDropMinigameManager::_character_CloseTuto);
    if (_tuto) _tuto->Finish();
}

void RopeDropMinigameManager::OnCharacterDied() {
    // The rig goes under this manager's object, so what it rode below no longer carries it during
    // the death shot.
    _ropeCamera->Object().SetParent(&Object(), true);
    _ropeCamera->OnDeath();
}

void RopeDropMinigameManager::OnCharacterDiedFinished() {
    OpenRewardedPopup();
}

void RopeDropMinigameManager::OnCharacterWon() {
    _ropeCamera->Object().SetParent(&Object(), true);
    _ropeCamera->OnWin();
    FinishMiniGame(true, WinFinishDelay);
}

void RopeDropMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // The level can close before the intro ends, while this handler is still attached.
    if (_ropeCamera)
        _ropeCamera->OnCameraStartAnimFinshed.Remove(this,
                                                     &RopeDropMinigameManager::_ropeCamera_OnCameraStartAnimFinshed);
    if (!_character) return;
    _character->DiedFinished.Remove(this, &RopeDropMinigameManager::OnCharacterDiedFinished);
    _character->Died.Remove(this, &RopeDropMinigameManager::OnCharacterDied);
    _character->WonFinished.Remove(this, &RopeDropMinigameManager::OnCharacterWonFinished);
    _character->Won.Remove(this, &RopeDropMinigameManager::OnCharacterWon);
    _character->CloseTuto.Remove(this, &RopeDropMinigameManager::_character_CloseTuto);
    _character->Destroy();
}

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
