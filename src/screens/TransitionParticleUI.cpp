/*
 * Closes a transition by a timer, after cancelling one left from an earlier opening.
 */
#include "screens/TransitionParticleUI.h"

#include "engine/effects/ParticleSystem.h"

void TransitionParticleUI::OnBeforeOpen(const Value&) {
    _tweenWrapper.Cancel();
}

void TransitionParticleUI::OnAfterOpen(const Value&) {
    _tweenWrapper = Tween::Delay(this, MaxParticleLifeTime(), [this] { Close(); }).IgnoreTimeScale();
}

// With a duration of 2 and lifetimes up to 1.5, a particle born last is gone at 3.5.
float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
    return _particleSystem->Duration + _particleSystem->StartLifetime.Max;
}
