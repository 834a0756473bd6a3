#pragma once

#include "core/utilities/TweenWrapper.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {
class StealthPlayerBehaviour;
}
class StealthRadar;

/// An officer who walks to and fro between patrol points, sweeping the floor ahead with a radar cone. A thief who
/// moves into the cone is caught; a frozen one is not seen.
class StealthPoliceBehaviour : public Component {
public:
    /// Collision layer of an officer's body.
    static constexpr int PoliceLayer = 19;
    /// Turns of more than this many degrees stop the officer, who looks round with the radar off.
    static constexpr float PauseTurn = 5;

    /// Takes the triggers "Walk", "Wait" and "Busted".
    Ref<Animator> _animator;
    Ref<SpriteRenderer> _radar;
    /// The cone's trigger.
    Ref<StealthRadar> _radarCollider;
    std::vector<Ref<GameObject>> _patrolPoints;
    /// The point the officer starts on, and the step through the list, +1 or -1.
    int _currentIndex = 0;
    int direction = 1;
    /// Units per second.
    float _speed = 1.15f;

    bool isRadarActive = false;

    void Initialize();
    /// Heads for the next point, turning back at either end of the list.
    void StartPatrol();
    void StepToNext();
    /// Walked into the frozen thief: turns back, once per step.
    void HitSomewhere();
    /// Stops where it stands, radar off, for good.
    void CancelPolice();
    void TurnToThief();

    /// A collider came into the cone.
    void OnRadarEntered(Collider& other);

    /// The point it is walking to, or turning towards.
    int NextIndex() const { return _nextIndex; }
    bool IsBusted() const { return _busted; }

private:
    void SetRadar(bool on);
    static float YawTowards(const GameObject& from, Vec3 to);

    int _nextIndex = 0;
    float _timeBetweenTwoPoints = 0;
    Vec3 _tempEuler{0};
    float _tempAngle = 0;
    float _turningDelay = 0;
    Utilities::TweenWrapper _patrolTween;
    bool _hitSomewhere = false, _busted = false;
    Ref<GameMechBehaviours::MiniGames::StealthMaster::StealthPlayerBehaviour> _player;
};

/// The trigger of one radar cone. No single collider has the shape of a cone, so its boxes sit together on this
/// object and count as one trigger: something enters the cone when it first touches any of them, and walking from one
/// box into the next is no new enter. As with a single collider, switching the cone on over something is a new enter.
class StealthRadar : public Component, public ContactListener {
public:
    Ref<StealthPoliceBehaviour> _police;

    /// Switches every box of the cone.
    void SetOn(bool on);

protected:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// Whether `other` was outside every box until now.
    bool Touched(Collider& other);

    /// What touched a box in this physics step or the one before, and in which step it last did.
    struct Inside {
        Ref<Collider> other;
        int64_t step;
    };
    std::vector<Inside> _inside;
    int64_t _step = 0;
};
