/*
 * Moves the man along his path one tap at a time. `_readyTakeStep` gates the taps: a step clears
 * it, and either the step animation, through `ReadyToTakeStep`, or the end of a turn sets it
 * again. Checkpoints advance `_currentIndex`, and the last one raises `OnEscaped`. `Initialize`
 * must run before any tap is heard.
 */
#include "minigames/onenightescaper/OneNightEscaperPlayboyController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

using Managers::VibrationManager;

void OneNightEscaperPlayboyController::Initialize(OneNightEscaperInputManager& inputManager) {
    _inputManager = inputManager;
    _readyTakeStep = false;
    _enabled = true;
    _currentIndex += 1;
    // The index starts at -1, so the first call picks point 0; an empty path throws here.
    _currentTargetPath = _path.at(size_t(_currentIndex));
    inputManager.OnSelect.Add(this, &OneNightEscaperPlayboyController::OnSelect);
    inputManager.OnRelease.Add(this, &OneNightEscaperPlayboyController::Release);
}

void OneNightEscaperPlayboyController::ReadyToTakeStep() {
    // `_enabled` keeps an animation that ends after `Dispose` from switching the camera back on.
    if (CameraFollower && !CameraFollower->ReadyToFollow && _enabled) CameraFollower->ReadyToFollow = true;
    Rigidbody->Velocity = Vec3(0);
    Rigidbody->IsKinematic = true;
    _readyTakeStep = true;
    // `_firstStep` was already flipped when the step began, so landing from "Step1" gives the
    // medium impact.
    VibrationManager::Vibrate(_firstStep ? HapticTypes::RigidImpact : HapticTypes::MediumImpact);
}

void OneNightEscaperPlayboyController::OnSelect(const PointerEvent& /*data*/) {
    if (!_readyTakeStep) return;
    OnStepTaken();
    _readyTakeStep = false;
    VibrationManager::Vibrate(HapticTypes::Selection);
    Animator->SetTrigger(_firstStep ? FirstStepTrigger : SecondStepTrigger);
    Rigidbody->IsKinematic = false;
    // The velocity is set once for the whole step. With 4 units left, a speed of 1 and a step of
    // 0.5 s, he covers 2 units, and the next step covers 1.
    Rigidbody->Velocity = _speed * (_currentTargetPath->Position() - Object().Position());
    _firstStep = !_firstStep;
}

void OneNightEscaperPlayboyController::Release() {
    OnCooldownStart();
}

void OneNightEscaperPlayboyController::Dispose() {
    Rigidbody->Velocity = Vec3(0);
    Rigidbody->IsKinematic = true;
    _enabled = false;
    if (!_inputManager) return;
    _inputManager->OnSelect.Remove(this, &OneNightEscaperPlayboyController::OnSelect);
    _inputManager->OnRelease.Remove(this, &OneNightEscaperPlayboyController::Release);
}

void OneNightEscaperPlayboyController::OnTriggerEnter(Collider& other) {
    auto* checkpoint = other.Object().Get<OneNightEscaperPathCheckpoint>();
    if (!checkpoint) return;
    checkpoint->DeactivateTheCheckpoint();
    _readyTakeStep = false;
    // The index advances whichever checkpoint was entered, so they must be met in path order. With
    // three points, the entry at index 2 is the exit.
    if (_currentIndex + 1 >= int(_path.size())) {
        OnEscaped();
        return;
    }
    _currentIndex += 1;
    _currentTargetPath = _path[size_t(_currentIndex)];
    TurnTowards(*_currentTargetPath);
}

void OneNightEscaperPlayboyController::TurnTowards(const GameObject& point) {
    const Vec3 towards = point.LocalPosition() - Object().LocalPosition();
    Quat facing = Math::LookRotation(glm::length(towards) > 1e-6f ? glm::normalize(towards) : Object().Forward());
    // Only the heading counts: a point a little above or below him does not tip him over.
    facing.x = 0;
    Tween::RotateLocal(Object(), Math::ToEuler(facing), TurnSeconds).OnComplete(Action(this, [this] {
        _readyTakeStep = true;
    }));
}

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
