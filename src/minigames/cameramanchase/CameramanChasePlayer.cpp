/*
 * Steers the runner in two stages and handles his collisions. A drag moves only the target point,
 * at once and within the clamps; the per-frame glide then pulls the carrier after it, so he moves
 * sideways only while the glide is subscribed. An obstacle he hits is marked, reported to the
 * controller and then knocked loose.
 */
#include "minigames/cameramanchase/CameramanChasePlayer.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/cameramanchase/CameramanChaseController.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

void PlayerController::Move_Sides(const PointerEvent& pointer) {
    _deltaX = pointer.delta.x;
    // At the default speed of 5, a 20-pixel drag in a 0.02 s frame moves the point 2 units.
    _xTranslation = Time::Delta() * _directionSpeed * _deltaX;
    GameObject& target = *_sideMovTargetTransform;
    Vec3 local = target.LocalPosition();
    local.x = std::clamp(local.x + _xTranslation, _xClampMin, _xClampMax);
    target.SetLocalPosition(local);
}

void PlayerController::SideMovementLerp_Start() {
    OnUpdate_.Add(this, &PlayerController::SideMovementLerp);
}

void PlayerController::SideMovementLerp_Stop() {
    OnUpdate_.Remove(this, &PlayerController::SideMovementLerp);
}

void PlayerController::SideMovementLerp() {
    GameObject& carrier = *_sideMovParent;
    const Vec3 from = carrier.LocalPosition();
    // With a smoothing of 8, a 0.02 s frame covers 16% of the remaining gap; the clamp keeps a
    // long frame from overshooting the target.
    carrier.SetLocalPosition(from + (_sideMovTargetTransform->LocalPosition() - from) *
                                        Math::Clamp01(Time::Delta() * _smooth));
}

void PlayerController::OnObstacleHit() {
    _playerAnimator->SetTrigger("Stumble");
}

void TriggerObject::OnTriggered(Vec3 /*forceVector*/) {
    auto* collider = Object().Get<Collider>();
    if (!collider) return;
    collider->IsTrigger = false;
    auto* body = Object().Get<Rigidbody>();
    if (!body) return;
    body->IsKinematic = false;
    body->AddForce({Random::Range(10.f, 30.f), Random::Range(5.f, 15.f), Random::Range(15.f, 35.f)},
                   ForceMode::VelocityChange);
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    auto* obstacle = other.Object().Get<TriggerObject>();
    if (!obstacle || obstacle->TriggerType() != TriggerType::Obstacle || obstacle->Triggered()) return;
    // Marked before the rest runs, so another contact with this obstacle stops at the check above.
    obstacle->SetTriggered(true);
    if (CameramanChaseController::Instance) CameramanChaseController::Instance->OnObstacleHit();
    const auto* runner = Object().GetInParents<PlayerController>();
    obstacle->OnTriggered(runner ? runner->Object().Forward() : Object().Forward());
}

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
