#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// The rig that films the climb. It rides along below what it follows, plays an intro ("Start", which ends with the key
/// "StartFinished"), and at the end either plays "Die" or flies its first child, the lens, to the win point.
class RopeDropCamera : public Component {
public:
    static constexpr float WinFlightSeconds = 1.5f;

    Event<> OnCameraStartAnimFinshed;

    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    Ref<GameObject> _cameraWinTransform;

    void Initialize(Ref<GameObject> follow);
    void StartAnim();
    void OnDeath();
    void OnWin();

    bool IsFinished() const { return _finished; }

protected:
    void OnDestroy() override;

private:
    void OnAnimEvent(const std::string& key);

    bool _finished = false;
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
