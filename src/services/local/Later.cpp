/*
 * Both waits post themselves again frame by frame. `WaitUntil` compares the clock with a due time,
 * while `Advance` adds up the gaps between frames so that it can leave pauses out.
 */
#include "services/local/Later.h"

#include "engine/Application.h"
#include "engine/Time.h"

namespace Services::Local {
namespace {

/// A longer gap between two frames means that the process was suspended.
constexpr double LongestFrame = 1.0 / 3;

void WaitUntil(double due, Action action) {
    Application::Post([due, action = std::move(action)] {
        if (Time::Real() >= due) {
            action();
        } else if (action) {
            // An action whose owner is gone tests false, so the wait ends early instead of posting
            // again.
            WaitUntil(due, action);
        }
    });
}

void Advance(double elapsed, double seconds, Callback<float> progress) {
    Application::Post([=, last = Time::Real()] {
        // With 0.5 of 1.5 seconds done, a gap of 10 seconds adds only a third of a second: 0.833 /
        // 1.5 reports about 0.56.
        const double now = elapsed + (Application::IsPaused() ? 0 : std::min(Time::Real() - last, LongestFrame));
        const float fraction = float(std::min(now / seconds, 1.0));
        if (fraction < 1 && progress) Advance(now, seconds, progress);
        progress(fraction);
    });
}

}  // namespace

void After(double seconds, Action action) {
    WaitUntil(Time::Real() + seconds, std::move(action));
}

void RunInForeground(double seconds, Callback<float> progress) {
    Advance(0, seconds, std::move(progress));
}

}  // namespace Services::Local
