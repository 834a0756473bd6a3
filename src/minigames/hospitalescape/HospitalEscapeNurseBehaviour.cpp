/*
 * Drives a nurse from her starting status, either into one clip or into a loop of tweens. Each
 * round of a loop turns or walks her to the next entry of the list, waits, and calls itself again
 * until IsPatrolling goes down. Her sight is a collider that the looking loop, the radar's colour
 * and the clip's event each switch on their own.
 */
#include "minigames/hospitalescape/HospitalEscapeNurseBehaviour.h"

#include "engine/motion/Tween.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {
namespace {

/// The heading, in degrees about y, that looks from one point to another over the floor.
float HeadingTo(Vec3 from, Vec3 to) {
    // With x given before z, the angle runs from the z axis towards x: an offset of (0, 2) gives
    // 0, (2, 0) gives 90 and (1, 1) gives 45. Height plays no part.
    const Vec3 flat = to - from;
    return std::atan2(flat.x, flat.z) * Math::RadToDeg;
}

}  // namespace

void HospitalEscapeNurseBehaviour::Initialize() {
    if (IsHavingAnimTrigger && AnimTrigger)
        AnimTrigger->DisableRadar.Add(this, &HospitalEscapeNurseBehaviour::DisableRadar);
    _collider = Object().Get<Collider>();
    // RadarColorChange compares with this colour, so it is read before the light is first tinted.
    if (RadarLight) DefaultColor = RadarLight->GetColor();
    switch (StartStatus) {
        case StartStatus::LookAround:
            IsPatrolling = true;
            LookToNextRot();
            break;
        case StartStatus::Patrolling:
            IsPatrolling = true;
            PatrolToNextPoint();
            break;
        case StartStatus::Sleeping:
            SetTrigger("Sleep");
            break;
        case StartStatus::Idle:
            break;
    }
}

void HospitalEscapeNurseBehaviour::PatrolToNextPoint() {
    if (!IsPatrolling || _patrolPoints.empty()) return;
    SetTrigger("Walk");
    // The index only grows and the remainder wraps it: with three points, index 3 is the first
    // point again.
    const GameObject& point = *_patrolPoints[size_t(_currentPatrolIndex) % _patrolPoints.size()];
    ++_currentPatrolIndex;
    GameObject& self = Object();
    const Vec3 target{point.Position().x, self.Position().y, point.Position().z};
    // Standing on the point already, she has no direction to face, and the heading would come out
    // as 0 and turn her for nothing.
    if (target != self.Position()) Tween::Rotate(self, {0, HeadingTo(self.Position(), target), 0}, TurnSeconds);
    Tween::Move(self, target, WalkSeconds).OnComplete(Action(this, [this] {
        SetTrigger("Wait");
        Tween::Delay(Object(), _delayTime, Action(this, [this] { PatrolToNextPoint(); }));
    }));
}

void HospitalEscapeNurseBehaviour::LookToNextRot() {
    if (!IsPatrolling || _patrolPoints.empty()) return;
    SetTrigger("Wait");
    const int count = int(_patrolPoints.size());
    const GameObject& point = *_patrolPoints[size_t(_currentPatrolIndex % count)];
    ++_currentPatrolIndex;
    Tween::Rotate(Object(), point.Euler(), TurnSeconds).OnComplete(Action(this, [this, count] {
        if (_collider) {
            // The index has already moved on, so a remainder of 1 means entry 0: with four
            // directions, after turns 1, 5 and 9. During a turn her sight stays as the previous
            // direction left it.
            _collider->SetEnabled(true);
            // Facing the first direction of the list, she looks away and sees nothing.
            if (_currentPatrolIndex % count == 1) _collider->SetEnabled(false);
        }
        Tween::Delay(Object(), _delayTime, Action(this, [this] { LookToNextRot(); }));
    }));
}

void HospitalEscapeNurseBehaviour::RadarColorChange(Color color) {
    // Her sight switches at once, while the light takes RadarTintSeconds to follow.
    if (_collider) _collider->SetEnabled(color == DefaultColor);
    if (RadarLight) Tween::Tint(RadarLight->Object(), color, RadarTintSeconds);
}

void HospitalEscapeNurseBehaviour::StopPatrol() {
    // Lowered first, so a callback that still runs finds the loop closed.
    IsPatrolling = false;
    Tween::CancelOn(Object());
}

void HospitalEscapeNurseBehaviour::DisableRadar() {
    if (AnimTrigger) AnimTrigger->DisableRadar.Remove(this, &HospitalEscapeNurseBehaviour::DisableRadar);
    if (_collider) _collider->SetEnabled(false);
}

void HospitalEscapeNurseBehaviour::FocusAndLookAtObj(Vec3 target, float rotateTime) {
    // A look rotation without its tilt: only the heading turns.
    GameObject& self = Object();
    const Vec3 flat = target - self.Position();
    if (flat.x == 0 && flat.z == 0) return;
    Tween::Rotate(self, {0, HeadingTo(self.Position(), target), 0}, rotateTime);
}

void HospitalEscapeNurseBehaviour::SetTrigger(const char* name) const {
    if (Animator) Animator->SetTrigger(name);
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
