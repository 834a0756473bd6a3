/*
 * Drives the rubber stamp: it sets the ink and the matching splash colour first and starts the
 * clip last, so the stamp comes down already in the verdict's colour.
 */
#include "minigames/idfather/StampController.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

void StampController::Use(bool yes) {
    Managers::VibrationManager::TransientVibration(0.5f, 1);
    const MaterialPtr& ink = yes ? _stampMaterial.Green : _stampMaterial.Red;
    _meshRenderer->SetMaterial(ink, InkSlot);
    // The splash takes its colour from the chosen material's tint.
    ChangeSplashColor(ink->Tint);
    _animator->SetTrigger("Stamp");
}

void StampController::ChangeSplashColor(Color color) {
    _splashParticle->StartColor = color;
}

void StampController::Vibration() {
    Managers::VibrationManager::TransientVibration(1, 1);
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
