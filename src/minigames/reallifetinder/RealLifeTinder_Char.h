#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"

namespace MiniGames::RealLifeTinder {

/// Someone in the queue. Each way out is an animation that ends with the relay's argument-less event, on which the
/// person is switched off.
class RealLifeTinder_Char : public Component {
public:
    /// Takes "Walk", "Left", "Right" and "Up"; may be absent.
    Ref<Animator> _charAnimator;

    /// Finds the relay among its children and listens to it.
    void InitChar();
    /// Walks to that place in the queue.
    void OneStepForward(Vec3 position);
    void TriggerAnimator(const std::string& value);
    void GoLeft() { TriggerAnimator("Left"); }
    void GoRight() { TriggerAnimator("Right"); }
    void GoUp() { TriggerAnimator("Up"); }
    void DestroyThis();

private:
    Ref<Utilities::AnimEventTriggerDetector> _animEvent;
};

}  // namespace MiniGames::RealLifeTinder
