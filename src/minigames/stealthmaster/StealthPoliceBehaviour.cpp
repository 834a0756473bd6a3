/*
 * Moves an officer along its patrol and decides when its radar catches the thief. StartPatrol
 * picks the next point, StepToNext turns and walks there, and the end of the walk calls
 * StartPatrol again. StealthRadar merges the contacts of its boxes into single enters and hands
 * them to OnRadarEntered, which ends the patrol and reports the loss.
 */
#include "minigames/stealthmaster/StealthPoliceBehaviour.h"

#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"

using namespace GameMechBehaviours::MiniGames::StealthMaster;

void StealthPoliceBehaviour::Initialize() {
    if (!_patrolPoints.empty()) Object().SetPosition(_patrolPoints.at(_currentIndex)->Position());
    SetRadar(true);
    StartPatrol();
    _animator->SetTrigger("Walk");
}

void StealthPoliceBehaviour::StartPatrol() {
    if (_busted || _patrolPoints.size() < 2) return;
    const int count = int(_patrolPoints.size());
    _nextIndex = _currentIndex + direction;
    // With three points, an officer at 2 heading up gets 3, turns round and goes to 1. This needs
    // at least two points, hence the check above.
    if (_nextIndex < 0 || _nextIndex == count) {
        direction = -direction;
        _nextIndex = _currentIndex + direction;
    }
    // Measured from where the officer stands, so the speed holds after turning back midway: 2.3
    // units at 1.15 take 2 s.
    _timeBetweenTwoPoints = glm::distance(Object().Position(), _patrolPoints[_nextIndex]->Position()) / _speed;
    StepToNext();
}

float StealthPoliceBehaviour::YawTowards(const GameObject& from, Vec3 to) {
    const Vec3 flat = to - from.Position();
    if (flat.x == 0 && flat.z == 0) return from.Euler().y;
    // Wrapped into 0 to 360, so -90 becomes 270.
    return Math::Repeat(std::atan2(flat.x, flat.z) * Math::RadToDeg, 360);
}

void StealthPoliceBehaviour::StepToNext() {
    GameObject& self = Object();
    const Vec3 target = _patrolPoints[_nextIndex]->Position();
    _tempEuler = self.Euler();
    _tempAngle = YawTowards(self, target);
    // A plain difference of the angles as they read, so that a turn across north counts as a large one.
    const bool pauses = std::abs(_tempEuler.y - _tempAngle) > PauseTurn;
    _turningDelay = 0;
    if (pauses) {
        _animator->ResetTrigger("Walk");
        _animator->SetTrigger("Wait");
        // The pause lasts between 0.6 and 0.75 s.
        _turningDelay = 0.35f + Random::Range(0.25f, 0.4f);
    }
    // Moved on before the walk begins. If HitSomewhere interrupts the way from 1 to 2, the index
    // is already 2, and the flipped direction leads back to 1.
    _currentIndex = _nextIndex;
    const float walk = _timeBetweenTwoPoints;
    _patrolTween = Tween::Rotate(self, {0, _tempAngle, 0}, 0.5f)
                       .SetDelay(_turningDelay)
                       .OnStart(Action(this,
                                       [this, pauses] {
                                           if (pauses) SetRadar(false);
                                       }))
                       .OnComplete(Action(this, [this, pauses, target, walk] {
                           if (pauses) {
                               SetRadar(true);
                               _animator->ResetTrigger("Wait");
                               _animator->SetTrigger("Walk");
                           }
                           // Held in the same wrapper as the turn, so one Cancel stops whichever
                           // of the two is running.
                           _patrolTween =
                               Tween::Move(Object(), target, walk).SetDelay(0.2f).OnComplete(Action(this, [this] {
                                   // Cleared only on arrival, so further contacts with the same
                                   // statue do not flip the direction again.
                                   _hitSomewhere = false;
                                   StartPatrol();
                               }));
                       }));
}

void StealthPoliceBehaviour::HitSomewhere() {
    if (_hitSomewhere || _busted) return;
    _hitSomewhere = true;
    direction = -direction;
    _patrolTween.Cancel();
    StartPatrol();
}

void StealthPoliceBehaviour::CancelPolice() {
    // Leaves the cone's sprite alone, unlike SetRadar, so the tint after a catch can be seen.
    if (_radarCollider) _radarCollider->SetOn(false);
    isRadarActive = false;
    _patrolTween.Cancel();
    _animator->SetTrigger("Wait");
}

void StealthPoliceBehaviour::TurnToThief() {
    if (!_player) return;
    Tween::Rotate(Object(), {0, YawTowards(Object(), _player->Object().Position()), 0}, 0.25f);
}

void StealthPoliceBehaviour::OnRadarEntered(Collider& other) {
    _player = other.Object().GetInParents<StealthPlayerBehaviour>();
    // The mode is checked only on entry: a statue that starts walking inside the cone is not
    // caught until the next enter.
    if (!_player || !_player->CheckIfBustable() || !isRadarActive) return;
    _busted = true;
    CancelPolice();
    StealthMasterMiniGameManager::Instance->PlayerBusted();
    _animator->SetTrigger("Busted");
    // Follows CancelPolice, which has ended the patrol tween, so no patrol turn competes with this
    // one.
    TurnToThief();
    if (_radar) Tween::Tint(_radar, Color::Hex(0x35b8e8).WithAlpha(_radar->GetColor().a), 0.3f).PingPong(4);
}

void StealthPoliceBehaviour::SetRadar(bool on) {
    isRadarActive = on;
    if (_radarCollider) _radarCollider->SetOn(on);
    if (_radar) _radar->SetEnabled(on);
}

void StealthRadar::SetOn(bool on) {
    for (const auto& component : Object().Components()) {
        if (auto* box = ComponentCast<Collider>(component.get())) box->SetEnabled(on);
    }
    // A box switched off reports no exit, and one switched on over something reports an enter: begin afresh.
    _inside.clear();
}

void StealthRadar::OnPhysicsStep() {
    // Runs before the step's contacts are reported. Whatever no box reported in the last step has left the cone.
    ++_step;
    // At step 10 a contact stamped 9 stays and one stamped 8 goes. Colliders that no longer exist
    // are dropped too.
    std::erase_if(_inside, [this](const Inside& inside) { return !inside.other || inside.step < _step - 1; });
}

bool StealthRadar::Touched(Collider& other) {
    for (Inside& inside : _inside) {
        if (inside.other.Get() == &other) {
            inside.step = _step;
            return false;
        }
    }
    _inside.push_back({other, _step});
    return true;
}

void StealthRadar::OnTriggerEnter(Collider& other) {
    if (Touched(other) && _police) _police->OnRadarEntered(other);
}

void StealthRadar::OnTriggerStay(Collider& other) {
    // Keeps the stamp fresh. Otherwise a collider resting in one box would be forgotten, and
    // touching the next box would count as a new enter.
    Touched(other);
}
