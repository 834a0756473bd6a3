/*
 * Runs the game as a chain of delays, tweens and counter updates. After the camera arrives, the
 * eraser works until the first counter falls far enough; then mask, counter and tool are swapped
 * and the pen works until the second counter rises far enough. `_erasing` and `_finished` make
 * each threshold count once. Winning puts the tool away, returns the camera and triggers the man's
 * animation.
 */
#include "minigames/tattooerase/TattooEraseMinigame.h"

#include "core/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "metagames/RewardedObjectManager.h"

namespace GameMechBehaviours::MiniGames::TattooErase {
namespace {

using Managers::VibrationManager;

}  // namespace

void TattooEraseMinigame::HandleRewardedObject(bool /*rewardedWatched*/) {
    if (!GameManager::Initialized()) return;
    for (const Ref<GameObject>& object : _rwObjects) {
        if (object) object->SetActive(false);
    }
    const size_t start =
        size_t(RewardedObjectManager::GetSelectedItem(GameType()) * RewardedObjectManager::GetItemCount(GameType()));
    std::vector<Ref<Painter>> tools;
    for (size_t i = start; i < _rwObjects.size(); ++i) {
        if (!_rwObjects[i]) continue;
        _rwObjects[i]->SetActive(true);
        if (const Ref<Painter> tool = _rwObjects[i]->Get<Painter>()) tools.push_back(tool);
    }
    // The first `Painter` found becomes the eraser and the second the pen, so the order of
    // `_rwObjects` matters. If fewer are found, the references already set stay.
    if (tools.size() > 0) _eraser = tools[0];
    if (tools.size() > 1) _pen = tools[1];
}

void TattooEraseMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // A level must be preset or `Levels` must have entries, because the mask is read from
    // `_currentLevel` right after.
    if (!_currentLevel && !Levels.empty()) _currentLevel = LevelAt(Levels, minigameLevelIndex);
    _paintable->SetMask(_currentLevel->FirstTex, TextureChannel::Alpha);
    _paintableChangeCounter1->Updated.Add(this, &TattooEraseMinigame::OnCounterUpdated);
    if (_manAnimEventTriggerDetector)
        _manAnimEventTriggerDetector->AnimEventOccured.Add(this, &TattooEraseMinigame::OnAnimEvent);
}

void TattooEraseMinigame::OnAnimEvent(const std::string& key) {
    if (key != "Finished") return;
    _manAnimEventTriggerDetector->AnimEventOccured.Remove(this, &TattooEraseMinigame::OnAnimEvent);
}

void TattooEraseMinigame::OnJustAfterMiniGameActivated() {
    _delayTween.Cancel();
    // The eraser reacts to the finger about 2 s after activation: 1 s of waiting, 0.5 s of camera
    // movement and 0.5 s of its own slide.
    _delayTween = Tween::Delay(this, StartSeconds, [this] {
        MoveCamera(*_cameraToGo, Action(this, [this] {
            _controller->Initialize(*_inputManager);
            _eraser->Initialize(*_inputManager);
        }));
    });
}

void TattooEraseMinigame::MoveCamera(const GameObject& to, Action then) {
    GameObject& camera = _camera->Object();
    // Only the move carries `then`; the rotation lasts equally long, so both end together.
    _cameraMoveTween = Tween::Move(camera, to.Position(), CameraSeconds).OnComplete(std::move(then));
    _cameraRotateTween = Tween::Rotate(camera, to.Euler(), CameraSeconds);
}

void TattooEraseMinigame::OnCounterUpdated(int /*count*/) {
    if (_finished) return;
    if (_erasing) {
        // The limit itself counts as erased: 1345 goes on, 1344 ends the phase.
        if (_paintableChangeCounter1->count() > ErasedCount) return;
        VibrationManager::Vibrate(HapticTypes::Success);
        // Cleared at once rather than in `SwitchPhase`, so that further updates during the 1.5 s
        // wait don't restart the delay.
        _erasing = false;
        _delayTween.Cancel();
        _delayTween = Tween::Delay(this, SwitchSeconds, [this] { SwitchPhase(); });
    }
    if (_paintableChangeCounter2->count() < DrawnCount) return;
    VibrationManager::Vibrate(HapticTypes::Success);
    _finished = true;
    FinishMiniGame(true, FinishSeconds);
    _delayTween.Cancel();
    _delayTween = Tween::Delay(this, SwitchSeconds, [this] { EndSequence(); });
}

void TattooEraseMinigame::SwitchPhase() {
    _paintable->SetMask(_currentLevel->SecondTex, TextureChannel::Alpha);
    _paintableChangeCounter1->SetEnabled(false);
    _paintableChangeCounter2->SetEnabled(true);
    _paintableChangeCounter1->Updated.Remove(this, &TattooEraseMinigame::OnCounterUpdated);
    _paintableChangeCounter2->Updated.Add(this, &TattooEraseMinigame::OnCounterUpdated);
    _eraser->Object().SetActive(false);
    _eraser->Dispose(0.01f);
    // The controller continues only once the pen has slid in and hears the finger.
    _pen->Initialize(*_inputManager, Action(_controller.Get(), &BrushController::Continue));
    _pen->Object().SetActive(true);
    _outliner->Picture = _currentLevel->Outliner;
    _outliner->Object().SetActive(true);
    _controller->Reset();
}

void TattooEraseMinigame::EndSequence() {
    _outliner->Object().SetActive(false);
    // The trigger fires about 3.5 s after the win: 1.5 s before this sequence, 0.5 s of slide, 1 s
    // of delay and 0.5 s of camera movement.
    _pen->Dispose(1, Action(this, [this] {
                      MoveCamera(*_cameraStart, Action(this, [this] { _manAnimator->SetTrigger("Finish"); }));
                  }));
}

void TattooEraseMinigame::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::ReleaseVibration();
    _paintableChangeCounter2->Updated.Remove(this, &TattooEraseMinigame::OnCounterUpdated);
    _controller->Dispose();
}

}  // namespace GameMechBehaviours::MiniGames::TattooErase
