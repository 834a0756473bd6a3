/*
 * Averages the frame rate over windows of about a second between start and finish, and condenses
 * the samples into statistics. Each update feeds a running mean; the timer only raises a flag, and
 * the next counted frame stores the mean and opens a new window. A window cut off by the finish
 * gives no sample.
 */
#include "sdk/services/FPSTracker.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "base/Log.h"
#include "engine/Time.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/RuntimeEvents.h"

namespace QuellarLevelTracking {

FPSTracker::FPSTracker() {
    _timer.SetDuration(1).SetOnComplete([this] { _isSampleReady = true; });
}

void FPSTracker::StartFPSTracking() {
    const bool wasRunning = std::exchange(_running, true);
    if (wasRunning) Log::Error("FPS_TRACK_ALREADY_RUNNING!");
    // A start during a run discards the samples so far and begins afresh, but must not subscribe a
    // second time, or each frame would count twice.
    Reset(true);
    _startTime = UtcNow();
    if (!wasRunning) QuellarSDK::AddListener(RuntimeEvents::Update, this, &FPSTracker::FPSTracking);
}

void FPSTracker::FinishFPSTracking() {
    _endTime = UtcNow();
    if (std::exchange(_running, false))
        QuellarSDK::RemoveListener(RuntimeEvents::Update, this, &FPSTracker::FPSTracking);
}

void FPSTracker::Reset(bool clearList) {
    _endTime.reset();
    _avgFPS = 0;
    _counter = 0;
    _isSampleReady = false;
    if (clearList) _fpsSamples.clear();
    _timer.Restart();
}

void FPSTracker::FPSTracking() {
    // A frame without elapsed time would divide by zero below.
    if (Time::UnscaledDelta() <= 0) return;
    const auto count = float(++_counter);
    // Running mean of the frames' rates: deltas of 0.02 and 0.04 seconds give 50, then 50 * 1 / 2
    // + 25 / 2 = 37.5.
    _avgFPS = _avgFPS * (count - 1) / count + 1 / Time::UnscaledDelta() / count;
    if (!_isSampleReady) return;
    _fpsSamples.push_back(int(std::lrint(_avgFPS)));
    Reset(false);
}

DictionaryPtr FPSTracker::ToParameters() const {
    // The lone -1 keeps the indexing below valid and becomes the value of each statistic.
    std::vector<int> sorted = _fpsSamples.empty() ? std::vector{-1} : _fpsSamples;
    std::ranges::sort(sorted);
    const size_t n = sorted.size();
    // Fractions are cut off. Samples 50, 55, 58 and 60 give average 55, median 56, and quartiles
    // 50 and 58.
    return MakeDictionary({{"average_fps", int(std::accumulate(sorted.begin(), sorted.end(), 0.0) / double(n))},
                           {"median_fps", (sorted[(n - 1) / 2] + sorted[n / 2]) / 2},
                           {"min_fps", sorted.front()},
                           {"max_fps", sorted.back()},
                           {"first_quartile_fps", sorted[(n + 3) / 4 - 1]},
                           {"third_quartile_fps", sorted[(3 * n + 3) / 4 - 1]},
                           {"interval_start_ts", UnixSeconds(_startTime.value_or(UtcNow()))},
                           {"interval_end_ts", UnixSeconds(_endTime.value_or(UtcNow()))}});
}

}  // namespace QuellarLevelTracking
