/*
 * Compares a change count with a threshold and raises an event when the threshold is met. The
 * behaviour's start builds the watcher and hooks `PaintEnded` to it; each frame ticks it while
 * `_run` holds, and `PaintEnded` clears that.
 */
#include "minigames/common/PaintCounter.h"

#include <stdexcept>

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

PaintCounter::PaintCounter(float paint, Ref<ChangeCounter> counter, Trend trend)
    : RemainingPaint(paint), Counter(std::move(counter)) {
    if (trend == Trend::Ascending || trend == Trend::Descending) _trend = trend;
}

void PaintCounter::Tick() {
    if (!_trend) throw std::logic_error("A paint watcher needs a trend, ascending or descending");
    const float count = float(Counter->count());
    // A descending watcher with a positive threshold would otherwise end at once.
    if (count == 0) return;
    const bool onItsWay = *_trend == Trend::Ascending ? RemainingPaint > count : RemainingPaint < count;
    if (!onItsWay) OnPaintEnd();
}

void ChangeCounterBehaviour::OnStart() {
    _paintCounter.emplace(PaintValue, Counter, _trend);
    _paintCounter->OnPaintEnd.Add(this, &ChangeCounterBehaviour::PaintEnded);
    _run = true;
}

void ChangeCounterBehaviour::OnUpdate() {
    if (_run && _paintCounter) _paintCounter->Tick();
}

void ChangeCounterBehaviour::PaintEnded() {
    _onPaintEnd();
    _run = false;
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
