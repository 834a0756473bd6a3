#pragma once

#include "engine/effects/Paintable.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "minigames/common/ShirtCleaningInputManager.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// A cleaning tool that works while the finger is down: the spray puffs every half second, the brush scrubs all the
/// while and buzzes sharper the faster it goes.
class CleanerHandler : public Component {
public:
    enum class Cleaner { Spray = 0, Brush = 1 };

    static constexpr float BurstSeconds = 0.5f;
    static constexpr int BurstParticles = 50;
    /// The stroke speed, in pixels a frame, at which the brush buzzes sharpest.
    static constexpr float SharpestDelta = 40;

    Cleaner _cleanerType = Cleaner::Spray;
    std::vector<Ref<ParticleSystem>> _particles;
    Ref<HitNearbyPainter> _painter;
    Ref<ShirtCleaningInputManager> _inputManager;

    void OnSelected();
    void OnReleased();
    /// Stops working and no longer hears the finger.
    void Dispose();

    bool IsWorking() const { return _continuousPlaying; }
    /// The brush's stroke speed for the haptic: 1 to `SharpestDelta`.
    float DeltaX() const { return _deltaX; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _id.Cancel(); }

private:
    void Burst();
    void SetEmission(bool on) const;

    /// The pending puff of the spray.
    Tween _id;
    bool _loop = true;
    float _deltaX = 1;
    bool _continuousPlaying = false;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
