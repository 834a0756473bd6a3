#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

/// A watcher. Every few seconds it turns to look ("LookingHere"); its look clip sends "Warning", from which its sight
/// box is live, and then any other key, which ends the look. A suspecting watcher skips its looks.
class Amazing_Enemy : public Component {
public:
    static constexpr int SightLayer = 21;
    static constexpr float FirstWait = 3.5f, FirstWaitSpread = 2, NextWait = 4.5f, NextWaitSpread = 1.5f;

    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEvent;
    /// The sight: live only while switched on.
    Ref<BoxCollider> _collider;

    void InitEnemy();
    /// Cancels the look that is due and schedules one after `delay` seconds.
    void StartLookingSequence(float delay);
    void EvaluateEvent(const std::string& key);
    void Suspecting(bool value);

    bool IsSuspecting() const { return _suspecting; }
    bool IsLookDue() const { return _tween.HasActiveTween(); }

protected:
    void OnDestroy() override;

private:
    Utilities::TweenWrapper _tween;
    bool _suspecting = false;
};

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
