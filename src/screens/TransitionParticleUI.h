#pragma once

#include "core/utilities/TweenWrapper.h"
#include "screens/TransitionUI.h"

class ParticleSystem;

/// A transition that closes once its particles have had their time, whatever the time scale.
class TransitionParticleUI : public TransitionUI {
protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

    /// Seconds from the opening until the last particle is gone.
    virtual float MaxParticleLifeTime() const = 0;

private:
    Utilities::TweenWrapper _tweenWrapper;
};

/// Lasts for one cycle of a particle system.
class MinigameTransitionParticleUI : public TransitionParticleUI {
public:
    Ref<ParticleSystem> _particleSystem;

protected:
    float MaxParticleLifeTime() const override;
};
