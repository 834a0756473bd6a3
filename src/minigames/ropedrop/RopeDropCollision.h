#pragma once

#include "base/Enum.h"
#include "engine/motion/Animator.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

NAMED_ENUM(CollisionTypes, Die, Coin, FinishLine, Pants, Shirt, Awning);

/// Something on the facade that the climber can run into: it gives its own feedback, and the climber acts on its type.
class RopeDropCollision : public Component {
public:
    CollisionTypes CollisionType = CollisionTypes::Die;
    /// Optional; gets "Die" when it is the end of a run and "Coin" when it is taken.
    Ref<Animator> _animator;
    /// Shown when a coin is taken.
    Ref<GameObject> _particleSystem;

    void OnHit();
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
