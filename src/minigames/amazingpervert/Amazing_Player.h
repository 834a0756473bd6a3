#pragma once

#include <optional>

#include "core/input/JoystickRatio_InputManager.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

class Amazing_Gameplay;

/// The one who sneaks. A finger down walks it towards world left, a lifted one stops it. Every frame it looks ahead
/// along `_rayStart`'s forward axis: the nearest thing there decides, a live sight busting it and the goal winning.
class Amazing_Player : public Component {
public:
    static constexpr int GoalLayer = 18;

    /// Only its press and release are used.
    Ref<JoystickRatio_InputManager> _input;
    Ref<Rigidbody> _body;
    float _speed = 2;
    /// Triggers "Walk", "Stop", "Busted" and "Win".
    Ref<Animator> _anim;
    Ref<GameObject> _rayStart;
    float _rayLength = 30;

    void InitPlayer(Ref<Amazing_Gameplay> gameplay);
    void Selected(Vec3 ratio);
    void Released();
    void Busted();
    void Win();

    bool isMoving() const { return _isMoving; }
    void SetisMoving(bool moving);
    bool IsFinished() const { return _isFinished; }
    /// What the last look ahead met, if anything.
    const std::optional<RayHit>& Vision() const { return vision; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Stop();

    Ref<Amazing_Gameplay> _amazingGameplay;
    bool _isFinished = false, _isMoving = false;
    std::optional<RayHit> vision;
};

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
