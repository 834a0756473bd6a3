#pragma once

#include "engine/effects/Paintable.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "minigames/common/TattooBrushController.h"

namespace GameMechBehaviours::MiniGames::TattooErase {

/// A tattoo tool that slides in along its depth, works in bursts while the finger is down and slides out again.
class Painter : public Component {
public:
    enum class PainterType { Eraser = 0, Pen = 1 };

    static constexpr float SlideSeconds = 0.5f, SlideIn = 20, SlidOut = 60;
    static constexpr float BurstSeconds = 0.5f;
    static constexpr int BurstParticles = 50;

    PainterType _cleanerType = PainterType::Eraser;
    std::vector<Ref<ParticleSystem>> _particles;
    Ref<HitNearbyPainter> _painter;

    /// Slides in, then hears the finger and calls `onComplete`, when given.
    void Initialize(InputManager& inputManager, Action onComplete = {});
    void OnSelected();
    void OnReleased();
    /// Stops hearing the finger and slides out; `onComplete` runs `delay` seconds after the slide.
    void Dispose(float delay, Action onComplete = {});

    bool IsInitialized() const { return _initialized; }
    bool IsHeld() const { return _holded; }

protected:
    void OnUpdate() override;

private:
    void Burst();
    void Repeat();
    void Unsubscribe();

    Ref<InputManager> _inputManager;
    Tween _tween, _delayTween, _moveTween;
    bool _loop = true, _initialized = false, _holded = false;
};

}  // namespace GameMechBehaviours::MiniGames::TattooErase
