/*
 * Connects the man's steps and finger lifts to the noise meter and closes the level when he
 * escapes. A step stops the fade and raises the meter; a lift schedules `_decreasing`, which the
 * physics step polls to ask for falls. `Initialize` must come first, because it supplies the meter
 * and the subscriptions.
 */
#include "minigames/onenightescaper/OneNightEscaperLevelManager.h"

#include "engine/motion/Tween.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

void OneNightEscaperLevelManager::Initialize(OneNightEscaperInputManager& inputManager,
                                             NoiseMeterBehaviour& noiseMeterBehaviour) {
    _noiseMeterBehaviour = noiseMeterBehaviour;
    PlayboyController->Initialize(inputManager);
    PlayboyController->OnEscaped.Add(this, &OneNightEscaperLevelManager::LevelCompleted);
    PlayboyController->OnStepTaken.Add(this, &OneNightEscaperLevelManager::MakeNoise);
    PlayboyController->OnCooldownStart.Add(this, &OneNightEscaperLevelManager::NoiseCooldown);
    // A positive factor is turned round, 0.03 to -0.03, since the meter treats a positive change
    // as a rise.
    if (_noiseDecreaseFactor > 0) _noiseDecreaseFactor = -_noiseDecreaseFactor;
}

void OneNightEscaperLevelManager::MakeNoise() {
    _decreasing = false;
    _noiseMeterBehaviour->UpdateTheBarRotation(_eachStepNoiseFactor);
}

void OneNightEscaperLevelManager::NoiseCooldown() {
    // One pending start is enough; a step in the meantime does not call it off.
    if (Tween::IsTweening(Object())) return;
    Tween::Delay(Object(), CooldownDelay, Action(this, [this] { _decreasing = true; }));
}

void OneNightEscaperLevelManager::OnPhysicsStep() {
    // Asked for on every physics step, but the meter drops a fall while the needle turns: with the
    // defaults, 0.03 goes about every 0.25 s.
    if (_decreasing && _noiseMeterBehaviour) _noiseMeterBehaviour->UpdateTheBarRotation(_noiseDecreaseFactor);
}

void OneNightEscaperLevelManager::LevelCompleted() {
    _decreasing = false;
    PlayboyController->OnEscaped.Remove(this, &OneNightEscaperLevelManager::LevelCompleted);
    PlayboyController->OnStepTaken.Remove(this, &OneNightEscaperLevelManager::MakeNoise);
    PlayboyController->Dispose();
    if (DoorAnimator) DoorAnimator->SetTrigger(EndTrigger);
    PlayboyController->Animator->SetTrigger(EndTrigger);
    _noiseMeterBehaviour->Animator->SetTrigger("Finish");
    OnSuccess();
}

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
