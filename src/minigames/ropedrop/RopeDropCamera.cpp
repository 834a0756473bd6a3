#include "minigames/ropedrop/RopeDropCamera.h"

#include "engine/motion/Tween.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

void RopeDropCamera::Initialize(Ref<GameObject> /*follow*/) {
    // The rig follows by being below the follow point in the level; here it only has to wait for its cue.
    _animator->SetEnabled(false);
    _animEventTriggerDetector->AnimEventOccured.Add(this, &RopeDropCamera::OnAnimEvent);
}

void RopeDropCamera::OnDestroy() {
    if (_animEventTriggerDetector)
        _animEventTriggerDetector->AnimEventOccured.Remove(this, &RopeDropCamera::OnAnimEvent);
}

void RopeDropCamera::StartAnim() {
    _animator->SetEnabled(true);
    _animator->SetTrigger("Start");
}

void RopeDropCamera::OnAnimEvent(const std::string& key) {
    if (key != "StartFinished") return;
    _animator->SetEnabled(false);
    OnCameraStartAnimFinshed();
}

void RopeDropCamera::OnDeath() {
    if (_finished) return;
    _finished = true;
    _animator->SetEnabled(true);
    _animator->SetTrigger("Die");
}

void RopeDropCamera::OnWin() {
    if (_finished) return;
    _finished = true;
    _animator->SetEnabled(false);
    if (Object().Children().empty()) return;
    Tween::Move(*Object().Children().front(), _cameraWinTransform->Position(), WinFlightSeconds);
}

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
