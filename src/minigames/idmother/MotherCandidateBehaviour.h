#pragma once

#include "engine/motion/Animator.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

/// The side of the pair a woman stands on, as the player sees it.
enum class Direction { Left = 0, Right = 1 };

/// One of the two women who claim the baby.
class MotherCandidateBehaviour : public Component {
public:
    /// How far off to the side she walks when she leaves.
    static constexpr float ExitX = 20;

    bool IsRealMother = false;
    /// Takes the triggers "Walk" and "Idle", and the four of the verdicts.
    Ref<Animator> _animator;
    /// Turns as she leaves.
    Ref<GameObject> _body;
    Direction _direction = Direction::Left;

    /// Walks straight ahead until level with `position`, then calls back.
    void Move(Vec3 position, Action callback);
    /// Reacts with `animValue` and leaves to her own side, at the height and depth of `position`; calls back while
    /// she is still on her way.
    void Out(Vec3 position, Action callback, std::string animValue);
    void Animate(const std::string& value) { _animator->SetTrigger(value); }
};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
