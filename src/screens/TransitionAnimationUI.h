#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "screens/TransitionUI.h"

/// A transition started by the trigger "Play" and closed by the animation event "AnimFinish".
class TransitionAnimationUI : public TransitionUI {
public:
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

protected:
    TransitionAnimationUI() = default;

    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnAnimEventOccured(const std::string& key);
};
