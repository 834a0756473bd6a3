#pragma once

#include "engine/effects/Paintable.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "minigames/common/DragFollower.h"

/// The dust that a fingerprint brush throws while it works.
struct BrushParticles {
    std::vector<Ref<ParticleSystem>> Particles;
};

/// The fingerprint game's brush: grows in when it is handed over, dusts while the finger is down, and shrinks away
/// when it is put down.
class FingerprintBrushController : public MiniGames::Common::DragFollower {
public:
    Ref<Animator> _animator;
    Ref<HitNearbyPainter> _hitNearby;
    BrushParticles _particles;
    bool _useCurve = false;

    FingerprintBrushController() { _angle = 25; }

    void Initialize();
    void OnObjectSelected() override;
    void OnObjectRelease() override;
    void Dispose() override;

    bool IsEnabled() const { return _enabled; }

protected:
    void OnUpdate() override;

private:
    void Dust(bool on) const;

    bool _enabled = false;
};
