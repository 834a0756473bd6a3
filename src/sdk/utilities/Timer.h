#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"

namespace com::quellar::sdk {

/// A countdown in real seconds that leaves out time in the background. It fires from the per-frame event, once, and
/// stops when it is destroyed, which its own callbacks must not do.
class Timer : public Tracked {
public:
    /// A running timer that lives as long as the process.
    static Timer& Create();

    Timer& Start();
    /// Starts from zero, also after it has fired.
    Timer& Restart();
    /// Forgets the background time and that it has fired, but neither starts nor stops it.
    Timer& Reset();
    Timer& SetDuration(float duration);
    /// Moves the end. A timer that has fired runs again if the new end is still ahead.
    Timer& AlterDuration(float newDuration);
    void PauseTimer();
    void ResumeTimer();

    Timer& SetOnComplete(Action callback);
    /// With retries on, this is asked after firing, and false starts the timer again.
    template <class F>
    requires std::is_same_v < std::invoke_result_t<F>,
    bool > Timer& SetOnComplete(F callback) {
        _onCompleteBool = std::move(callback);
        return *this;
    }
    Timer& RetryOnFail();
    /// Retries cycle through these seconds, beginning with the second element.
    Timer& SetRetryDurationsOnFail(std::vector<int> intervals);

    bool IsDone() const { return _isDone; }
    float Elapsed() const;
    float ElapsedTime() const { return Elapsed(); }
    float Duration() const { return _duration; }

private:
    void Update();
    void OnStop();
    void OnResume();
    void SetListening(bool listening);

    float _duration = 0;
    double _pausedElapsed = 0, _stopTimestamp = 0, _totalStopDuration = 0, _startTime = 0;
    std::vector<int> _retryIntervals;
    size_t _retryCount = 0;
    bool _isDone = false, _retryOnFail = false, _isPaused = false, _listening = false;
    Action _onComplete;
    std::function<bool()> _onCompleteBool;
};

}  // namespace com::quellar::sdk
