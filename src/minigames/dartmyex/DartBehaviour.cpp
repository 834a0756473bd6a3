/*
 * Carries a dart from the hand to its target. It is created frozen and growing, `Shoot` releases
 * it to physics and adds a tumble, and a trigger contact with the picture or the board freezes it
 * again. `_dispose` marks it as stuck, after which further contacts are ignored.
 */
#include "minigames/dartmyex/DartBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "minigames/dartmyex/DartBoard.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {
namespace {

constexpr float GrowSeconds = 0.35f, TumbleSeconds = 0.4f;
constexpr float MaxRoll = 175, MaxPitch = 25;
constexpr int PictureScore = 250;

/// Tweens one local Euler angle of the object, leaving the other two as they are at each step.
void TurnLocal(GameObject& object, int axis, float to) {
    const float from = object.LocalEuler()[axis];
    Tween::Value(object, from, to, TumbleSeconds, [target = Ref(object), axis](float angle) {
        // The angles are read afresh at each step because the roll and pitch tweens run together;
        // a copy taken at the start would undo the other's turn.
        Vec3 euler = target->LocalEuler();
        euler[axis] = angle;
        target->SetLocalEuler(euler);
    });
}

}  // namespace

void DartBehaviour::OnCreate() {
    _rigidbody = Object().Get<Rigidbody>();
    Freeze(true);
    Object().SetLocalScale(0.f);
    Tween::Scale(Object(), Vec3(1), GrowSeconds).SetEase(Ease::OutBack);
}

void DartBehaviour::Freeze(bool frozen) const {
    if (!_rigidbody) return;
    _rigidbody->FreezePosition = glm::bvec3(frozen);
    _rigidbody->FreezeRotation = glm::bvec3(frozen);
    if (frozen) {
        _rigidbody->Velocity = Vec3(0);
        _rigidbody->AngularVelocity = Vec3(0);
    }
}

void DartBehaviour::Shoot() {
    _shot = true;
    // The constraints come off before the forces are added, since a frozen position would hold the
    // dart in place.
    Freeze(false);
    if (_rigidbody) {
        _rigidbody->AddForce(Math::Forward * _forceForward, ForceMode::Force);
        _rigidbody->AddForce(Math::Up * _forceUp, ForceMode::Force);
    }
    TurnLocal(Object(), 2, Random::Range(-MaxRoll, MaxRoll));
    TurnLocal(Object(), 0, Random::Range(-MaxPitch, MaxPitch));
}

void DartBehaviour::OnTriggerEnter(Collider& other) {
    if (_dispose) return;
    if (_spark) _spark->SetActive(true);
    Managers::VibrationManager::TransientVibration(1, Random::Range(0.5f, 0.75f));
    GameObject& hit = other.Object();
    // The picture's handler derives from the board's, so the more specific type is asked for
    // first; a picture hit must score, not flash red.
    if (auto* picture = hit.Get<PictureTriggerHandler>()) {
        picture->OnTrigger(true);
        picture->UpdateScore(PictureScore);
    } else if (auto* board = hit.Get<DartBoardTriggerHandler>()) {
        board->OnTrigger(false);
    } else {
        return;
    }
    Freeze(true);
    // The tumble writes angles directly, past the body's constraints, so it has to be cancelled
    // for the dart to keep its angle of impact.
    Tween::CancelOn(Object());
    _dispose = true;
}

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
