/*
 * Drives a countdown on frame time, raises its warning and end events, and shows what is left as a
 * ring and a text.
 */
#include "minigames/common/Countdown.h"

#include <fmt/core.h>

#include "engine/Time.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

void Timer::Tick(float deltaTime) {
    // Exactly 0 marks an ended timer, so the end is raised once: 0.01 s left minus 0.02 s falls
    // below 0 and is set to 0.
    if (RemainingSeconds == 0) return;
    RemainingSeconds -= deltaTime;
    if (RemainingSeconds > 0) return;
    RemainingSeconds = 0;
    OnTimerEnd();
}

void TimerBehaviour::OnStart() {
    Prepare(true);
}

void TimerBehaviour::Prepare(bool run) {
    _timer.emplace(Duration);
    _timer->OnTimerEnd.Add(this, &TimerBehaviour::TimerEnded);
    TimesRemaining = Duration;
    _run = run;
}

void TimerBehaviour::OnUpdate() {
    if (!_run || !_timer) return;
    _timer->Tick(Time::Delta());
    TimesRemaining = _timer->RemainingSeconds;
    // Checked after Tick, so a frame that jumps from above the limit to 0 raises the end before
    // the warning.
    if (TimesRemaining <= LastRemaining && !_onRemaining) {
        _onRemaining = true;
        _onLastRemaining();
    }
}

void TimerBehaviour::TimerEnded() {
    _onTimerEnd();
    // Comes after the listeners, so a Set(true) made by one of them does not last.
    _run = false;
}

std::string CountdownManager::Format(float seconds) {
    return fmt::format(" {:05.2f}", seconds);
}

void CountdownManager::OnUpdate() {
    if (!_timerBehaviour) return;
    const float left = _timerBehaviour->TimesRemaining, whole = _timerBehaviour->Duration;
    if (_circularBar) _circularBar->SetFill(whole > 0 ? left / whole : 0);
    if (_timerText) _timerText->SetText(Format(left));
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
