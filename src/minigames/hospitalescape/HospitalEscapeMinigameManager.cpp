/*
 * Runs one round of the hospital escape and turns the level's two events into a win or the
 * second-chance popup. The level is made and subscribed to before activation and initialized after
 * it, so nothing it raises while starting is missed. In between stands the camera's relay, whose
 * event opens the input surface and stops the camera's animator.
 */
#include "minigames/hospitalescape/HospitalEscapeMinigameManager.h"

#include <stdexcept>

#include "core/haptics/VibrationManager.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

using Managers::VibrationManager;

Ref<AnimatorEventTriggerController> HospitalEscapeMinigameManager::CameraRelay() const {
    return _camera ? Ref(_camera->Object().Get<AnimatorEventTriggerController>()) : nullptr;
}

void HospitalEscapeMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = this;
    if (_levels.empty()) throw std::logic_error("the hospital escape needs at least one level");
    if (const auto relay = CameraRelay())
        relay->DisableCamera.Add(this, &HospitalEscapeMinigameManager::DisableCameraAnimator);
    _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    _currentLevel->OnCaught.Add(this, &HospitalEscapeMinigameManager::OnCaught);
    _currentLevel->OnMinigameFinish.Add(this, &HospitalEscapeMinigameManager::OnFinish);
}

void HospitalEscapeMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->Initialize(_inputManager, _camera);
    _currentLevel->LateInitialize();
}

void HospitalEscapeMinigameManager::DisableCameraAnimator() {
    if (auto* surface = _inputManager->Object().Get<Image>()) surface->SetEnabled(true);
    if (const auto relay = CameraRelay()) {
        // The handover happens once per activation, so the handler takes itself off the relay.
        relay->DisableCamera.Remove(this, &HospitalEscapeMinigameManager::DisableCameraAnimator);
    }
    if (auto* animator = _camera->Object().Get<Animator>()) animator->SetEnabled(false);
}

void HospitalEscapeMinigameManager::OnCaught() {
    // Dropped before the popup opens, so a further catch in this level cannot open a second one.
    _currentLevel->OnCaught.Remove(this, &HospitalEscapeMinigameManager::OnCaught);
    OpenRewardedPopup();
}

void HospitalEscapeMinigameManager::OnFinish() {
    _currentLevel->OnMinigameFinish.Remove(this, &HospitalEscapeMinigameManager::OnFinish);
    // A catch outranks a finish: the last door then brings no win.
    if (_currentLevel->EscaperBehaviour->IsCaught) return;
    VibrationManager::Vibrate(HapticTypes::Success);
    FinishMiniGame(true, WinDelay);
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
