/*
 * Drives one tool through slide-in, held work and slide-out. Input is heard only after the
 * slide-in completes, and from then on a press starts bursts that a release ends. `_holded` gates
 * the bursts made on each frame, while `_loop`, true when idle, stops the timed chain.
 */
#include "minigames/tattooerase/Painter.h"

#include "core/haptics/VibrationManager.h"

namespace GameMechBehaviours::MiniGames::TattooErase {
namespace {

void StopHaptics() {
    Managers::VibrationManager::StopContinuousHaptic();
    Managers::VibrationManager::StopAllHaptics();
}

}  // namespace

void Painter::Initialize(InputManager& inputManager, Action onComplete) {
    _inputManager = inputManager;
    _painter->SetEnabled(false);
    _delayTween.Cancel();
    // The slide is relative to the current depth, so a tool at local z 5 comes to rest at 25;
    // `Dispose` instead goes to the fixed depth 60.
    _moveTween = Tween::MoveLocal(this, Axis::Z, Object().LocalPosition().z + SlideIn, SlideSeconds)
                     .SetEase(Ease::OutBack)
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                         // Removing the handlers first keeps a second `Initialize` from
                         // subscribing them twice.
                         Unsubscribe();
                         _inputManager->OnSelected.Add(this, &Painter::OnSelected);
                         _inputManager->OnReleased.Add(this, &Painter::OnReleased);
                         _initialized = true;
                         _painter->SetEnabled(true);
                         if (onComplete) onComplete();
                     });
}

void Painter::OnSelected() {
    if (!_initialized) return;
    _painter->SetEnabled(true);
    _loop = false;
    _holded = true;
    _tween.Cancel();
    // An eraser works at the moment of touch; for a pen this timed chain starts only after
    // `BurstSeconds`.
    if (_cleanerType == PainterType::Eraser) {
        Burst();
        Repeat();
    } else {
        Repeat();
    }
}

void Painter::Repeat() {
    _tween = Tween::Delay(this, BurstSeconds, [this] {
        // Each delay books the next one, so the chain runs every 0.5 s until a release cancels
        // `_tween` or sets `_loop`.
        if (_loop) return;
        Burst();
        Repeat();
    });
}

void Painter::Burst() {
    _painter->PaintOnce();
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (particles) particles->Emit(BurstParticles);
    }
}

void Painter::OnUpdate() {
    if (_initialized && _holded) Burst();
}

void Painter::OnReleased() {
    StopHaptics();
    _tween.Cancel();
    _painter->SetEnabled(false);
    _loop = true;
    _holded = false;
    if (_cleanerType == PainterType::Eraser) Burst();
}

void Painter::Dispose(float delay, Action onComplete) {
    // Ends a press still in progress, since no release will be heard once the handlers are
    // removed.
    OnReleased();
    StopHaptics();
    Unsubscribe();
    _painter->SetEnabled(false);
    _initialized = false;
    _holded = false;
    _loop = true;
    _tween.Cancel();
    _moveTween.Cancel();
    _moveTween = Tween::MoveLocal(this, Axis::Z, SlidOut, SlideSeconds)
                     .SetEase(Ease::InBack)
                     .OnComplete([this, delay, onComplete = std::move(onComplete)] {
                         _delayTween = Tween::Delay(this, delay, [onComplete] {
                             if (onComplete) onComplete();
                         });
                     });
    if (_cleanerType == PainterType::Eraser) Burst();
}

void Painter::Unsubscribe() {
    if (!_inputManager) return;
    _inputManager->OnSelected.Remove(this, &Painter::OnSelected);
    _inputManager->OnReleased.Remove(this, &Painter::OnReleased);
}

}  // namespace GameMechBehaviours::MiniGames::TattooErase
