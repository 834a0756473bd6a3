/*
 * Directs a chase by setting the speeds of spline followers and firing animation triggers.
 * InstantiateLevel must come first, as the rest works on _currentLevel. Init then starts the
 * opening after a delay, OnStartAnimFinished hands control to the player, and OnCameraAnimationEnd
 * sets the camera moving. Obstacle hits slow player and camera together, and the player's arrival
 * ends the game.
 */
#include "minigames/cameramanchase/CameramanChaseController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

using Managers::VibrationManager;

// The level's callbacks reach the controller through Instance, which Init sets; while it is null
// they do nothing.
void CameramanChaseLevel::OnStartAnimFinished() {
    if (CameramanChaseController::Instance) CameramanChaseController::Instance->OnStartAnimFinished();
}

void CameramanChaseLevel::OnTargetReachedFinish() {
    if (CameramanChaseController::Instance) CameramanChaseController::Instance->OnTargetReachedFinish();
}

void CameramanChaseLevel::OnPlayerReachedFinish() {
    if (CameramanChaseController::Instance) CameramanChaseController::Instance->OnPlayerReachedFinish();
}

CameramanChaseLevel& CameramanChaseController::InstantiateLevel(int levelIndex) {
    // Indexes wrap: with 3 levels, index 4 gives level 1. The check for an empty list avoids a
    // modulo by zero and leaves at() to reject index 0.
    const auto& level = _levels.at(_levels.empty() ? 0 : size_t(levelIndex) % _levels.size());
    _currentLevel = level.Instantiate(Object());
    _currentLevel->Object().SetActive(true);
    return *_currentLevel;
}

void CameramanChaseController::Init() {
    Instance = this;
    StartRoutine(StartAfterDelay());
}

// The level is read after the wait, so it must exist by the time the delay ends.
Routine CameramanChaseController::StartAfterDelay() {
    co_await Seconds(StartDelay);
    _currentLevel->MomStartAnimator->SetTrigger("Start");
    _cameraAnimator->SetTrigger("Start");
}

void CameramanChaseController::OnStartAnimFinished() {
    CameramanChaseLevel& level = *_currentLevel;
    // The opening and the run use separate objects for the mom, swapped here. The running one must
    // be active before its animator gets the trigger below.
    level.MomStartObject->SetActive(false);
    level.MomRunningObject->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::Warning);
    PlayerControl_Start();
    level.PlayerController->Follower().Speed = BurstSpeed;
    // The opening dash lasts BurstSeconds, after which the player drops to the speed at which
    // obstacles can slow it.
    Tween::Delay(this, BurstSeconds, [this] { _currentLevel->PlayerController->Follower().Speed = _normalSpeed; });
    level.MomRunningAnimator->SetTrigger("Run");
    level.MomSplineFollower->Speed = MomSpeed;
}

void CameramanChaseController::OnCameraAnimationEnd() {
    GameObject& camera = _miniGameCamera->Object();
    GameObject& slot = *_currentLevel->CameraParent;
    camera.SetParent(&slot, true);
    // The target is local to the slot, so the camera ends exactly on it even if the slot moves
    // meanwhile.
    Tween::MoveLocal(camera, Vec3(0), CameraSettleSeconds);
    const Vec3 turn = slot.Euler();
    Tween::Rotate(camera, Axis::X, turn.x, CameraSettleSeconds);
    Tween::Rotate(camera, Axis::Y, turn.y, CameraSettleSeconds);
    Tween::Rotate(camera, Axis::Z, turn.z, CameraSettleSeconds);
    // The camera's follower gets its speed only here, once the camera hangs from the slot.
    _currentLevel->CameraSplineFollower->Speed = _normalSpeed;
}

// The exact comparison of speeds works because full speed is always assigned from _normalSpeed
// itself. Easing the speed towards it could leave a runner that never counts as being at full
// speed.
void CameramanChaseController::OnObstacleHit() {
    VibrationManager::Vibrate(HapticTypes::Failure);
    CameramanChase_Scripts::PlayerController& player = *_currentLevel->PlayerController;
    player.OnObstacleHit();
    // Only a runner at full speed slows down: a hit in the opening dash or in a slowdown changes nothing.
    if (player.Follower().Speed != _normalSpeed) return;
    player.Follower().Speed = _slowSpeed;
    _currentLevel->CameraSplineFollower->Speed = _slowSpeed;
    // The handle is kept so that the finish can cancel the return to full speed.
    _slowdown = Tween::Delay(this, SlowSeconds, [this] {
        _currentLevel->PlayerController->Follower().Speed = _normalSpeed;
        _currentLevel->CameraSplineFollower->Speed = _normalSpeed;
    });
}

void CameramanChaseController::OnPlayerReachedFinish() {
    // A slowdown that is still to wear off would otherwise set them running again past the end.
    _slowdown.Cancel();
    _currentLevel->PlayerController->Follower().Speed = 0;
    _currentLevel->CameraSplineFollower->Speed = 0;
    // Input ends before the closing animation, so drags no longer move the player sideways during
    // it.
    PlayerControl_Stop();
    _currentLevel->PlayerController->PlayerAnimator().SetTrigger("End");
    VibrationManager::Vibrate(HapticTypes::Success);
    OnFinish(FinishDelay);
}

// Only the mom stops here; the game goes on until the player arrives.
void CameramanChaseController::OnTargetReachedFinish() {
    _currentLevel->MomSplineFollower->Speed = 0;
    _currentLevel->MomRunningAnimator->SetTrigger("End");
}

// Pairs with PlayerControl_Stop, which must see the same level's player, since the subscription is
// removed by object and method.
void CameramanChaseController::PlayerControl_Start() {
    _inputHandler->DragInput.Add(_currentLevel->PlayerController.Get(), &PlayerController::Move_Sides);
    _currentLevel->PlayerController->SideMovementLerp_Start();
}

void CameramanChaseController::PlayerControl_Stop() {
    _inputHandler->DragInput.Remove(_currentLevel->PlayerController.Get(), &PlayerController::Move_Sides);
    _currentLevel->PlayerController->SideMovementLerp_Stop();
}

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
