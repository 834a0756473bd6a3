/*
 * Measures real time against a duration and fires from the per-frame event. Starting registers the
 * timer for that event and for the two background events; firing or pausing removes it from all
 * three. Elapsed time is the clock minus the start and minus the background time gathered while
 * listening. A failed completion check can restart the countdown, with the next retry interval if
 * there are any.
 */
#include "sdk/utilities/Timer.h"

#include <deque>

#include "engine/Time.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/RuntimeEvents.h"

namespace com::quellar::sdk {

Timer& Timer::Create() {
    // A deque keeps references to its elements valid as it grows at the end, which the callers and
    // the registered listeners rely on.
    static std::deque<Timer> timerCache;
    return timerCache.emplace_back().Start();
}

Timer& Timer::Start() {
    _startTime = _stopTimestamp = Time::Real();
    SetListening(true);
    return *this;
}

Timer& Timer::Restart() {
    // Resetting comes first because `Start` leaves the old background time and the done mark in
    // place, and `Update` ignores a timer marked done.
    return Reset().Start();
}

Timer& Timer::Reset() {
    _totalStopDuration = 0;
    _isDone = false;
    return *this;
}

Timer& Timer::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

Timer& Timer::AlterDuration(float newDuration) {
    _duration = newDuration;
    // Elapsed time runs on after firing: a 5-second timer given 8 when 6 have passed fires again 2
    // seconds later. A paused timer is left for `ResumeTimer` to register.
    if (newDuration > Elapsed()) {
        if (!_isPaused) SetListening(true);
        _isDone = false;
    }
    return *this;
}

void Timer::PauseTimer() {
    if (_isPaused) return;
    _pausedElapsed = Elapsed();
    // The background time is already taken out of `_pausedElapsed`; keeping it would subtract it
    // twice after resuming.
    _totalStopDuration = 0;
    _isPaused = true;
    SetListening(false);
}

void Timer::ResumeTimer() {
    if (!_isPaused) return;
    _isPaused = false;
    // Backdates the start so that counting goes on where it stopped: paused at 3 seconds and
    // resumed at clock 50, it starts at 47.
    _startTime = Time::Real() - _pausedElapsed;
    SetListening(true);
}

Timer& Timer::SetOnComplete(Action callback) {
    _onComplete = std::move(callback);
    return *this;
}

Timer& Timer::RetryOnFail() {
    _retryOnFail = true;
    return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> intervals) {
    _retryIntervals = std::move(intervals);
    return RetryOnFail();
}

float Timer::Elapsed() const {
    return float(Time::Real() - _startTime - _totalStopDuration);
}

void Timer::Update() {
    // A timer paused earlier in this frame's dispatch is still in its snapshot.
    if (!_listening || _isDone || Elapsed() < _duration) return;
    // Both marks are set before the callback, so a callback that restarts the timer is not undone
    // afterwards.
    SetListening(false);
    _isDone = true;
    _onComplete();

    if (!_retryOnFail || !_onCompleteBool || _onCompleteBool()) return;
    if (!_retryIntervals.empty()) {
        // The count moves before it is read: with {5, 10, 20} the retries wait 10, 20, 5, then 10
        // again. `Reset` does not rewind it.
        _retryCount = (_retryCount + 1) % _retryIntervals.size();
        _duration = float(_retryIntervals[_retryCount]);
    }
    Restart();
}

void Timer::OnStop() {
    _stopTimestamp = Time::Real();
}

void Timer::OnResume() {
    _totalStopDuration += Time::Real() - _stopTimestamp;
}

void Timer::SetListening(bool listening) {
    // Keeps repeated starts from registering the listeners twice.
    if (listening == _listening) return;
    _listening = listening;
    // A timer that starts in the background has missed the event for it: its time there counts from now.
    if (listening) _stopTimestamp = Time::Real();

    const std::pair<std::string_view, Action> listeners[] = {{RuntimeEvents::Update, {this, &Timer::Update}},
                                                             {"BGHANDLE_OnBackground", {this, &Timer::OnStop}},
                                                             {"BGHANDLE_OnForeground", {this, &Timer::OnResume}}};
    for (const auto& [name, listener] : listeners) {
        listening ? QuellarSDK::AddListener(name, listener) : QuellarSDK::RemoveListener(name, listener);
    }
}

}  // namespace com::quellar::sdk
