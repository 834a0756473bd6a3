/*
 * Feeds a queue member's animator its triggers and switches the object off when the relay below it
 * reports that an animation has ended.
 */
#include "minigames/reallifetinder/RealLifeTinder_Char.h"

#include "engine/motion/Tween.h"

namespace MiniGames::RealLifeTinder {
namespace {

constexpr float StepSeconds = 0.5f;

}  // namespace

void RealLifeTinder_Char::InitChar() {
    _animEvent = Object().GetInChildren<Utilities::AnimEventTriggerDetector>();
    if (_animEvent) _animEvent->AnimEventOccuredNonParam.Add(this, &RealLifeTinder_Char::DestroyThis);
}

void RealLifeTinder_Char::OneStepForward(Vec3 position) {
    TriggerAnimator("Walk");
    // The walk takes half a second whatever the distance, so a longer way is covered faster.
    Tween::Move(this, position, StepSeconds);
}

void RealLifeTinder_Char::TriggerAnimator(const std::string& value) {
    if (_charAnimator) _charAnimator->SetTrigger(value);
}

void RealLifeTinder_Char::DestroyThis() {
    Object().SetActive(false);
}

}  // namespace MiniGames::RealLifeTinder
