#pragma once

#include <optional>

#include "engine/effects/Paintable.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// Which way a change count goes while the painting is on its way.
enum class Trend { Ascending = 0, Descending = 1 };

/// Watches a change counter until it reaches a threshold: an ascending one ends once the count is at or above it, a
/// descending one once it is at or below it. A count of 0 has not been measured yet and never ends it.
class PaintCounter {
public:
    float RemainingPaint;
    Ref<ChangeCounter> Counter;
    /// Raised by every tick past the threshold.
    Event<> OnPaintEnd;

    PaintCounter(float paint, Ref<ChangeCounter> counter, Trend trend);

    /// A trend outside the two leaves no test, and ticking then is the template's fault: it throws.
    void Tick();

private:
    std::optional<Trend> _trend;
};

/// Ticks a paint watcher every frame from its start and raises the authored event when the threshold is reached,
/// once; `SetRun(true)` arms it again.
class ChangeCounterBehaviour : public Component {
public:
    Ref<ChangeCounter> Counter;
    float PaintValue = 0;
    Trend _trend = Trend::Ascending;
    Event<> _onPaintEnd;

    void SetRun(bool val) { _run = val; }
    void DestroyCounter() { DestroyComponent(); }
    bool IsRunning() const { return _run; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void PaintEnded();

    std::optional<PaintCounter> _paintCounter;
    bool _run = false;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
