/*
 * Turns stick input into the thief's modes, and the thief's contacts into game events. Pressing
 * sets Normal and releasing sets Stone; the officers' radar reads that mode to decide on a catch.
 * The second class listens for triggers and reports the key and the door to the manager and its
 * level. Once inputDisabled is set, by a win or a catch, the stick handlers return at once.
 */
#include "minigames/stealthmaster/StealthPlayer.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"
#include "minigames/stealthmaster/StealthPickups.h"
#include "minigames/stealthmaster/StealthPoliceBehaviour.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

using Managers::VibrationManager;

void StealthPlayerBehaviour::OnCreate() {
    _inputManager->OnSelected.Add(this, &StealthPlayerBehaviour::OnSelected);
    _inputManager->OnDragging.Add(this, &StealthPlayerBehaviour::OnDragged);
    _inputManager->OnRelease.Add(this, &StealthPlayerBehaviour::OnReleased);
    _currentRotDir = {0, 1, 0};
}

void StealthPlayerBehaviour::Initialize() {
    _currentMode = PlayerMode::Idle;
    // The first hint comes two seconds in, whatever the player does; the next touch puts it away.
    Tween::Delay(this, FirstHintSeconds, [this] { ShowHint(true); });
}

// Idle and Busted only store the mode; the catch animation is triggered separately by
// PlayBustedSequence.
void StealthPlayerBehaviour::SetMode(PlayerMode mode) {
    _currentMode = mode;
    if (mode == PlayerMode::Stone) {
        // Clears a walk trigger that has not been consumed yet, so a quick tap cannot start the
        // walk after the freeze.
        _playerAnimator->ResetTrigger("Walk");
        VibrationManager::Vibrate(HapticTypes::RigidImpact);
        _playerAnimator->SetTrigger("Stone");
    } else if (mode == PlayerMode::Normal) {
        _playerAnimator->SetTrigger("Walk");
    }
}

void StealthPlayerBehaviour::OnSelected(Vec3) {
    if (inputDisabled) return;
    _touching = true;
    ShowHint(false);
    _idleHint.Stop();
    SetMode(PlayerMode::Normal);
    Wake();
}

void StealthPlayerBehaviour::OnDragged(Vec3 dpadRatio) {
    if (inputDisabled) return;
    Steer(dpadRatio);
}

void StealthPlayerBehaviour::OnReleased() {
    if (inputDisabled) return;
    _touching = false;
    // Ends the earlier wait first, so only one runs and the 7 s count from the latest release.
    _idleHint.Stop();
    _idleHint = StartRoutine(InputReleased());
    Halt();
    SetMode(PlayerMode::Stone);
}

Routine StealthPlayerBehaviour::InputReleased() {
    co_await Seconds(IdleHintSeconds);
    if (!_touching) ShowHint(true);
}

void StealthPlayerBehaviour::ShowHint(bool shown) const {
    if (TutorialAnimator) TutorialAnimator->Object().SetActive(shown);
}

void StealthPlayerBehaviour::PlayBustedSequence() {
    Halt();
    _playerAnimator->SetTrigger("Busted");
}

void StealthPlayerBehaviour::PlayCompletedSequence(GameObject& to) {
    // Comes first, so that a finger lifted during the walk out does not halt the thief and turn it
    // to stone.
    inputDisabled = true;
    Halt();
    GameObject& self = Object();
    const Vec3 flat = to.Position() - self.Position();
    // Yaw 0 looks along +z, so an exit 3 units along both x and z gives 45 degrees. With no
    // horizontal distance there is no direction to face, and the present yaw stays.
    const float yaw = flat.x == 0 && flat.z == 0 ? self.Euler().y : std::atan2(flat.x, flat.z) * Math::RadToDeg;
    const Vec3 exit = to.Position();
    Tween::Rotate(self, {0, yaw, 0}, 0.1f).OnComplete(Action(this, [this, exit] {
        _playerAnimator->SetTrigger("Walk");
        Tween::Move(Object(), exit, 2);
    }));
}

void StealthPlayerThiefBehaviour::PlayerTakeKey() {
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    _haveKey = true;
    if (!_backKey) return;
    // Read before the scale is set to zero, because it is the size the key grows back to.
    const Vec3 scale = _backKey->LocalScale();
    _backKey->SetLocalScale(0).SetActive(true);
    Tween::Scale(_backKey, scale, 0.4f).SetEase(_curve);
}

void StealthPlayerThiefBehaviour::RemoveBackKey() {
    if (!_backKey) return;
    Tween::Scale(_backKey, Vec3(0), 0.4f).SetEase(Ease::InOutQuad).OnComplete(Action(this, [this] {
        _backKey->SetActive(false);
    }));
}

void StealthPlayerThiefBehaviour::OnTriggerEnter(Collider& other) {
    GameObject& object = other.Object();
    auto& game = *StealthMasterMiniGameManager::Instance;
    if (object.Layer() == KeyLayer) {
        game.currentLevel->TakeKey();
        PlayerTakeKey();
    } else if (object.Tag == "Door") {
        // Without the key the door does nothing, and a later entry tries again. The two flags keep
        // a caught thief from winning and a win from being reported twice.
        if (!_haveKey || busted || completed) return;
        object.SetLayer(0);
        game.PlayerWin();
        completed = true;
        // Only a frozen thief turns an officer back. Touching the body while walking is no catch,
        // since that is left to the radar.
        RemoveBackKey();
    } else if (object.Layer() == StealthPoliceBehaviour::PoliceLayer && _movement->Mode() == PlayerMode::Stone) {
        if (auto* police = object.GetInParents<StealthPoliceBehaviour>()) police->HitSomewhere();
    } else if (auto* coin = object.GetInParents<StealthCoinBehaviour>()) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
        coin->Collect();
    }
}

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
