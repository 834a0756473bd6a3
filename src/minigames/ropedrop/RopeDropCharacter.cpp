/*
 * Moves a character down a rope in swings and decides how the run ends. A press starts a push down
 * and outwards, which turns back partway and repeats until a release brings the character in at
 * its current height. Touching a collision object either changes the clothes or ends the run with
 * a fall, a stop or a landing. One tween handle carries all these movements, so each new one
 * cancels the one before it. Once the run has ended, input and further contacts are ignored.
 */
#include "minigames/ropedrop/RopeDropCharacter.h"

#include "core/haptics/VibrationManager.h"
#include "engine/effects/Rope.h"
#include "minigames/ropedrop/RopeDropCollision.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {
namespace {

using Managers::VibrationManager;

/// One swing aims 2.5 half-heights down and turns back once 1.5 of them are left, so the turn comes 40% of the way.
constexpr float SwingDrop = 2.5f, TurnLeft = 1.5f;
/// How far below the hazard the model falls.
constexpr float DropBelowHazard = 10, DropSeconds = 0.5f;
constexpr float LandingDepth = 13, LandingSnapSeconds = 0.01f;

struct LandingStep {
    Vec3 local;
    float seconds;
};
constexpr LandingStep Landing[] = {
    {{28, 210, 3}, 0.9333333f},
    {{31, 210, 3}, 0.2333333f},
    {{33.5f, 205, 10}, 0.6666667f},
};

}  // namespace

void RopeDropCharacter::Initialize(Ref<RopeDropInput> inputManager) {
    _inputManager = inputManager;
    _animEventTriggerDetector->AnimEventOccured.Add(this, &RopeDropCharacter::OnCharacterAnimEventOccured);
    _inputManager->Selected.Add(this, &RopeDropCharacter::OnInputManagerSelected);
    _inputManager->Released.Add(this, &RopeDropCharacter::OnInputManagerReleased);
    // Swings subtract from this target rather than from the current position, so it has to begin
    // where the character is.
    _targetMovementPosition = Object().Position();
    _interactable = true;
    _startZ = Object().Position().z;
    _swingZ -= _startZ;
}

// Takes back the three subscriptions made in `Initialize`.
void RopeDropCharacter::Destroy() {
    if (_animEventTriggerDetector)
        _animEventTriggerDetector->AnimEventOccured.Remove(this, &RopeDropCharacter::OnCharacterAnimEventOccured);
    if (_inputManager) {
        _inputManager->Selected.Remove(this, &RopeDropCharacter::OnInputManagerSelected);
        _inputManager->Released.Remove(this, &RopeDropCharacter::OnInputManagerReleased);
    }
}

Tween RopeDropCharacter::MoveTo(float seconds) {
    // The old movement has to end first, or two tweens would pull the same object towards
    // different places.
    _moveTween.Cancel();
    return Tween::Move(*this, _targetMovementPosition, seconds);
}

void RopeDropCharacter::OnInputManagerSelected() {
    // A swing under way takes no second press, which would lower the target by another drop.
    if (!_interactable || _swinging) return;
    _swinging = true;
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    _animator->SetFloat("Speed", SwingSpeed);
    _animator->SetTrigger("Push");
    _targetMovementPosition.y -= SwingDrop * _swingYHalf;
    _targetMovementPosition.z = _swingZ;
    // The push is cut short: the return starts once the character is this close to the swing's bottom.
    _moveTween = MoveTo(PushSeconds).OnUpdate([this](float) {
        // With a half-height of 2 and a start at y = 10, the target is 5 and the turn comes at 5 +
        // 3 = 8, after 2 of the 5 units.
        if (Object().Position().y <= _targetMovementPosition.y + TurnLeft * _swingYHalf) ReupdateMoveTween();
    });
}

void RopeDropCharacter::ReupdateMoveTween() {
    CloseTuto();
    _animator->SetFloat("Speed", -SwingSpeed);
    // Only z changes. The target's y stays at the full drop, so the character goes on down while
    // it swings back in.
    _targetMovementPosition.z = _startZ;
    _moveTween = MoveTo(ReturnSeconds).OnComplete([this] {
        // This comes first because it clears `_swinging`; with the flag still set the next swing
        // would be refused.
        EndSwing();
        // Still held, as far as the character knows: the next swing follows at once.
        OnInputManagerSelected();
    });
}

void RopeDropCharacter::OnInputManagerReleased() {
    if (!_interactable || !_swinging) return;
    _animator->SetFloat("Speed", -SwingSpeed);
    const Vec3 at = Object().Position();
    if (at.z == _startZ) {
        // Not moved yet: the started swing goes on.
        EndSwing();
        return;
    }
    // Stops the descent here and makes this height the start of the next swing. The new completion
    // only ends the swing, so no further one follows.
    _targetMovementPosition.y = at.y;
    _targetMovementPosition.z = _startZ;
    // The time shrinks with the distance left: with a start z of 0 and a swing z of -2, a release
    // at -0.5 takes a quarter of the full return.
    _moveTween = MoveTo(FullReturnSeconds * (_startZ - at.z) / (_startZ - _swingZ)).OnComplete([this] { EndSwing(); });
}

void RopeDropCharacter::EndSwing() {
    if (_puff) _puff->Emit(PuffParticles);
    _swinging = false;
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

void RopeDropCharacter::OnTriggerEnter(Collider& other) {
    // The first ending wins: after it, an object that is touched does not even get its `OnHit`.
    if (!_interactable) return;
    auto* thing = other.Object().Get<RopeDropCollision>();
    if (!thing) return;
    thing->OnHit();
    switch (thing->CollisionType) {
        case CollisionTypes::Die: {
            _interactable = false;
            _moveTween.Cancel();
            // The tween moves the character, but it is the model that must end below the hazard,
            // so the offset between them is added. With the character at 20, the model at 18 and
            // the hazard at 15, the target is 20 - 18 + 15 - 10 = 7, which puts the model at 5.
            const float y =
                Object().Position().y - GetAnimator().Position().y + other.Object().Position().y - DropBelowHazard;
            _moveTween = Tween::Move(*this, Axis::Y, y, DropSeconds);
            _animator->SetTrigger("Die");
            Died();
            DeactivateRope();
            break;
        }
        // Ends the run like a hazard but without the fall: the character stops where it is.
        case CollisionTypes::Awning:
            _interactable = false;
            _moveTween.Cancel();
            _animator->SetTrigger("Die");
            Died();
            DeactivateRope();
            break;
        case CollisionTypes::FinishLine:
            _interactable = false;
            _animator->SetTrigger("Won");
            VibrationManager::Vibrate(HapticTypes::Success);
            _moveTween.Cancel();
            // From here on the model moves within the character, which itself stays put. This
            // almost instant shift in depth comes before the first landing step.
            _moveTween = Tween::MoveLocal(GetAnimator(), Axis::Z, LandingDepth, LandingSnapSeconds)
                             .OnComplete(Action(this, [this] { SetEndAnim(1); }));
            // Raised on contact, while `WonFinished` waits for the animation's "Won" key; `Died`
            // and `DiedFinished` are split the same way.
            Won();
            DeactivateRope();
            break;
        case CollisionTypes::Pants:
            if (_oldpants) _oldpants->SetActive(false);
            if (_pants) _pants->SetActive(true);
            break;
        case CollisionTypes::Shirt:
            if (_shirt) _shirt->SetActive(true);
            break;
        // Nothing to do beyond the `OnHit` above, and the swing goes on.
        case CollisionTypes::Coin:
            break;
    }
}

void RopeDropCharacter::SetEndAnim(int index) {
    // Steps count from 1. The last one asks for step 4, which ends the chain here.
    if (index < 1 || index > int(std::size(Landing))) return;
    const LandingStep& step = Landing[index - 1];
    _moveTween.Cancel();
    _moveTween = Tween::MoveLocal(GetAnimator(), step.local, step.seconds).OnComplete(Action(this, [this, index] {
        SetEndAnim(index + 1);
    }));
}

// Points the attachments on the rope's direct children at the rope object itself; deeper
// descendants are not visited.
void RopeDropCharacter::DeactivateRope() {
    for (GameObject* child : _rope->Children()) {
        for (const auto& component : child->Components()) {
            if (auto* attachment = dynamic_cast<RopeAttachment*>(component.get())) attachment->Retarget(_rope.Get());
        }
    }
}

// Keys other than these two are ignored, so the clips may raise more events.
void RopeDropCharacter::OnCharacterAnimEventOccured(const std::string& key) {
    if (key == "Die") {
        DiedFinished();
    } else if (key == "Won") {
        WonFinished();
    }
}

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
