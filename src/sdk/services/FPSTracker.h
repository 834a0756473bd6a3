#pragma once

#include <optional>

#include "base/Value.h"
#include "sdk/utilities/DateTime.h"
#include "sdk/utilities/Timer.h"

namespace QuellarLevelTracking {

/// Samples the real frame rate once a second.
class FPSTracker : public Tracked {
public:
    FPSTracker();

    void StartFPSTracking();
    void FinishFPSTracking();
    /// The statistics of the current or last run; each is -1 without a sample.
    DictionaryPtr ToParameters() const;

private:
    void Reset(bool clearList);
    void FPSTracking();

    float _avgFPS = 0;
    int _counter = 0;
    bool _isSampleReady = false, _running = false;
    std::vector<int> _fpsSamples;
    com::quellar::sdk::Timer _timer;
    std::optional<DateTime> _startTime, _endTime;
};

}  // namespace QuellarLevelTracking
