#include "minigames/fingerprint/FingerprintMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts {
namespace {

/// Every tween on this object and below it, switched off or not.
void CancelTweensUnder(GameObject& object) {
    Tween::CancelOn(object);
    for (GameObject* child : std::vector(object.Children())) CancelTweensUnder(*child);
}

}  // namespace

void FingerprintMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    Instance = this;
    if (_manAnimationBehaviour) _manAnimationBehaviour->GameStarted.Add(this, &FingerprintMinigameManager::StartBrush);
}

void FingerprintMinigameManager::StartBrush() {
    if (_controller) _controller->Initialize();
}

void FingerprintMinigameManager::Finish(bool isWin) {
    if (_gameFinished) return;
    _gameFinished = true;
    if (_maidAnimator) _maidAnimator->SetEnabled(true);
    if (_manAnimator) _manAnimator->SetTrigger("Finish");
    if (_controller) _controller->Dispose();
    if (isWin) FinishMiniGame(true, EndSeconds);
}

void FingerprintMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // Only this game's own tweens: the rest of the game's, the haptics' lock release among them, run on.
    CancelTweensUnder(Object());
    Managers::VibrationManager::StopAllHaptics();
}

void FingerprintMinigameManager::OnJustAfterMiniGameDeActivated() {
    if (_manAnimationBehaviour)
        _manAnimationBehaviour->GameStarted.Remove(this, &FingerprintMinigameManager::StartBrush);
}

}  // namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts
