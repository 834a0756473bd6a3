/*
 * Runs a hold-to-peek game from two sources: the finger sets `_inputDown`, and the watcher's
 * animation events set `_lookingToUs`. Whichever comes second while the other holds leads to
 * `Caught`. The physics step adds up the peeking time, shows it on the bar and calls `Win` when it
 * is full. `_finished` shuts out input and a second win, and both endings also clear `_inputDown`,
 * which the watcher's events test. Rotation, shake and overlay each have one tween wrapper, so a
 * new motion replaces the last of its kind.
 */
#include "minigames/peeker/PeekerMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"

namespace MiniGames::Peeker_Minigame::Peeker_Scripts {
namespace {

using Managers::VibrationManager;

constexpr float IntroTurnSeconds = 1, PeekTurnSeconds = 0.5f, CaughtTurnSeconds = 0.1f, ShakeSeconds = 0.1f;
constexpr float WarningFadeSeconds = 1, WinFinishDelay = 3.5f;

}  // namespace

void PeekerMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    _manAnimEvent->AnimEventOccured.Add(this, &PeekerMinigameManager::_manAnimEvent_AnimEventOccured);
    _cheaterAnimEvent->AnimEventOccured.Add(this, &PeekerMinigameManager::_cheaterAnimEvent_AnimEventOccured);
    _cheatedAnimEvent->AnimEventOccured.Add(this, &PeekerMinigameManager::_cheatedAnimEvent_AnimEventOccured);
    _startRot = _startTransform->Euler();
    _lookRot = _lookTransform->Euler();
    // Turns the configured jolt into the position the shake moves to: a camera at (0, 2, 0) gives
    // (0.03, 2.03, 0).
    _cameraShake += _camera->Object().Position();
    _peekerCheatBar->Initialize(0);
}

void PeekerMinigameManager::OnJustAfterMiniGameActivated() {
    _inputManager->Selected.Add(this, &PeekerMinigameManager::_inputManager_Selected);
    _inputManager->Released.Add(this, &PeekerMinigameManager::_inputManager_Released);
    TurnCamera(_lookRot, 0.01f);
    // Called directly rather than through the input handler, so the opening turn brings no
    // vibration.
    inputManager_Released(IntroTurnSeconds);
    if (!_tutoFinished) _tuto->ShowTutorial(0, 0);
}

void PeekerMinigameManager::OnJustBeforeMiniGameDeActivated() {
    _manAnimEvent->AnimEventOccured.Remove(this, &PeekerMinigameManager::_manAnimEvent_AnimEventOccured);
    _cheaterAnimEvent->AnimEventOccured.Remove(this, &PeekerMinigameManager::_cheaterAnimEvent_AnimEventOccured);
    _cheatedAnimEvent->AnimEventOccured.Remove(this, &PeekerMinigameManager::_cheatedAnimEvent_AnimEventOccured);
    _inputManager->Selected.Remove(this, &PeekerMinigameManager::_inputManager_Selected);
    _inputManager->Released.Remove(this, &PeekerMinigameManager::_inputManager_Released);
}

void PeekerMinigameManager::_inputManager_Selected() {
    if (_finished) return;
    _tutoFinished = true;
    _tuto->Finish();
    // Returns before `_inputDown` is set, so a press under the watcher's eye costs a catch and
    // earns no peeking time.
    if (_lookingToUs) {
        Caught();
        return;
    }
    _inputDown = true;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    TurnCamera(_lookRot, PeekTurnSeconds);
}

void PeekerMinigameManager::_inputManager_Released() {
    if (_finished) return;
    _inputDown = false;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    inputManager_Released(PeekTurnSeconds);
}

void PeekerMinigameManager::inputManager_Released(float time) {
    ParticleEmitter(0);
    TurnCamera(_startRot, time);
}

void PeekerMinigameManager::OnPhysicsStep() {
    if (!_finished && _inputDown) {
        _counter += Time::Delta();
        // With 5 s to fill the bar, 2.5 s of peeking shows 0.5; `_maxTime` must be above 0.
        _peekerCheatBar->SetWeight(_counter / _maxTime);
        ParticleEmitter(int(PeekRate));
    }
    // The counter stays at its maximum, so the win is guarded by the end it brings.
    if (!_finished && _counter >= _maxTime) Win();
    if (_win) _camera->Object().LookAt(_finishTransform->Position());
}

void PeekerMinigameManager::Win() {
    // A turn left running would compete with the `LookAt` that the physics step makes once the
    // game is won.
    _rotTween.Cancel();
    _redTween.Cancel();
    FadeRed(1, 0, 0.01f);
    VibrationManager::Vibrate(HapticTypes::Success);
    _cheaterAnimator->SetTrigger("Win");
    FinishMiniGame(true, WinFinishDelay);
    _manAnimator->SetTrigger("Win");
    _finished = _win = true;
    // Without this, a later "LookUp" would still count as a catch, because that event tests only
    // this flag.
    _inputDown = false;
    ParticleEmitter(0);
}

void PeekerMinigameManager::_cheatedAnimEvent_AnimEventOccured(const std::string& key) {
    if (key == "LookUp") {
        _lookingToUs = true;
        if (_inputDown) Caught();
    } else if (key == "LookingUp") {
        // Before the first warning the overlay has not been faded in, and a "LookDown" fading it
        // from 1 would flash it red.
        _initialized = true;
        _tuto->Finish();
        if (!_finished) FadeRed(0, 1, WarningFadeSeconds);
    } else if (key == "LookDown") {
        _lookingToUs = false;
        if (_initialized && !_finished) {
            // The hint comes back at each look away until the player has pressed once.
            if (!_tutoFinished) _tuto->ShowTutorial(0, 0);
            FadeRed(1, 0, WarningFadeSeconds);
        }
    } else if (key == "Failed") {
        OpenRewardedPopup();
    }
}

void PeekerMinigameManager::Caught() {
    if (_failCount > 0) {
        Fail();
        return;
    }
    // The finger may still be down; peeking resumes only with a new press.
    _inputDown = false;
    ++_failCount;
    ParticleEmitter(0);
    _rotTween.Cancel();
    _rotTween =
        Tween::Rotate(_camera, _startRot, CaughtTurnSeconds).OnComplete(Action(this, [this] { CameraShake(); }));
    // Four seconds of peeking become two, so with `_maxTime` at 5 the bar drops from 0.8 to 0.4.
    _counter /= 2;
    _peekerCheatBar->SetWeight(_counter / _maxTime);
    VibrationManager::Vibrate(HapticTypes::Failure);
}

void PeekerMinigameManager::CameraShake() {
    _shakeTween.Cancel();
    _shakeTween = Tween::Move(_camera, _cameraShake, ShakeSeconds).SetEase(Ease::Shake);
}

void PeekerMinigameManager::Fail() {
    TurnCamera(_startRot, PeekTurnSeconds);
    _finished = true;
    _inputDown = false;
    ParticleEmitter(0);
    _cheatedAnimator->SetTrigger("Fail");
}

void PeekerMinigameManager::ParticleEmitter(int rate) {
    if (_particleSystem) _particleSystem->Rate = float(rate);
}

void PeekerMinigameManager::TurnCamera(Vec3 euler, float seconds) {
    _rotTween.Cancel();
    _rotTween = Tween::Rotate(_camera, euler, seconds);
}

void PeekerMinigameManager::FadeRed(float from, float to, float seconds) {
    _redTween.Cancel();
    // The fade starts at `from`, whatever alpha the image has, and changes nothing else in its
    // colour.
    _redTween = Tween::Value(_redImage, from, to, seconds,
                             [image = _redImage](float alpha) { image->SetColor(image->GetColor().WithAlpha(alpha)); });
}

}  // namespace MiniGames::Peeker_Minigame::Peeker_Scripts
