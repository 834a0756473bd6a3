#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// A pick-up for templates to bind: collecting it switches its collider off and plays "Collected".
class ScoreTrigger : public Component {
public:
    Ref<Collider> _collider;
    Ref<Animator> _animator;

    void Collect() {
        if (_collider) _collider->SetEnabled(false);
        if (_animator) _animator->SetTrigger("Collected");
    }
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
