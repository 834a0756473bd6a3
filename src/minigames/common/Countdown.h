#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// Counts down to 0 and says so, once.
class Timer {
public:
    float RemainingSeconds;
    Event<> OnTimerEnd;

    explicit Timer(float duration) : RemainingSeconds(duration) {}

    /// Nothing once it has ended.
    void Tick(float deltaTime);
};

/// Runs a timer on game time from its start, raising one authored event at the warning point and one at the end.
class TimerBehaviour : public Component {
public:
    float Duration = 10;
    /// When the warning is raised, in seconds left.
    float LastRemaining = 3;
    Event<> _onTimerEnd, _onLastRemaining;

    /// What is left, for the display.
    float TimesRemaining = 0;

    /// Pauses and resumes it.
    void Set(bool val) { _run = val; }
    void DestroyTimer() { DestroyComponent(); }
    bool IsRunning() const { return _run; }

protected:
    void OnCreate() override { TimesRemaining = Duration; }
    void OnStart() override;
    void OnUpdate() override;

    /// Builds the timer; the variants that wait to be started call this with false.
    void Prepare(bool run);
    bool _run = false;

private:
    void TimerEnded();

    std::optional<Timer> _timer;
    bool _onRemaining = false;
};

/// Shows a timer as a draining ring and a number of seconds with two decimals.
class CountdownManager : public Component {
public:
    Ref<TimerBehaviour> _timerBehaviour;
    Ref<Image> _circularBar;
    Ref<Text> _timerText;

    /// " 07.50" for 7.5 s: a space, at least two whole digits and two decimals.
    static std::string Format(float seconds);

protected:
    void OnUpdate() override;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
