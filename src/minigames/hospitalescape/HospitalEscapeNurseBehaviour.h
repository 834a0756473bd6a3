#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/hospitalescape/AnimatorEventTriggerController.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

enum class StartStatus { Idle = 0, Sleeping = 1, Patrolling = 2, LookAround = 3 };

/// A nurse on the ward. She stands, sleeps, walks between points or turns between directions, and sees through the
/// collider on her own object, which her radar light draws on the floor. She sees only while that collider is on.
/// Her walks, turns and pauses run on game time, so they slow down with it.
class HospitalEscapeNurseBehaviour : public Component {
public:
    /// Seconds a patrol leg takes, whatever its length, and a turn.
    static constexpr float WalkSeconds = 3, TurnSeconds = 1;
    static constexpr float RadarTintSeconds = 0.5f;

    HospitalEscape_Scripts::StartStatus StartStatus = HospitalEscape_Scripts::StartStatus::Idle;
    /// Takes "Sleep", "Walk", "Wait" and "Busted"; may be null.
    Ref<::Animator> Animator;
    /// The radar's colour, read from the light when she starts.
    Color DefaultColor = Colors::White;
    bool IsPatrolling = false;
    Ref<SpriteRenderer> RadarLight;
    /// Where she walks when patrolling; whose rotations she turns to when looking around.
    std::vector<Ref<GameObject>> _patrolPoints;
    /// Seconds she stays at each point or direction.
    float _delayTime = 1;
    bool IsHavingAnimTrigger = false;
    Ref<AnimatorEventTriggerController> AnimTrigger;

    void Initialize();
    void PatrolToNextPoint();
    void LookToNextRot();
    /// Her sight is on exactly when the colour is her default one.
    void RadarColorChange(Color color);
    /// Ends her loop, and any pause in it.
    void StopPatrol();
    /// Her clip put her sight out.
    void DisableRadar();
    void FocusAndLookAtObj(Vec3 target, float rotateTime);

    Ref<Collider> Sight() const { return _collider; }
    int PatrolIndex() const { return _currentPatrolIndex; }

private:
    void SetTrigger(const char* name) const;

    int _currentPatrolIndex = 0;
    Ref<Collider> _collider;
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
