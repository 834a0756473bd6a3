#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace Utilities {

/// Measures the frame rate during levels and, when a level starts, lowers the resolution as far as a slow device
/// needs, to half at most. The resolution never goes up again.
class ResolutionOptimizer : public Component {
public:
    /// The share of the native resolution that the measurements since the last change ask for; 0 before the first.
    static float AverageRatio() { return _averageRatio; }
    static void SetAverageRatio(float ratio) { _averageRatio = ratio; }
    /// The share last applied. On a fast device it can exceed 1, though the resolution does not.
    static float CurrentSetRatio() { return _currentSetRatio; }
    static void SetCurrentSetRatio(float ratio) { _currentSetRatio = ratio; }

    /// Does nothing before the first measurement.
    void ResolutionSet();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnLevelSessionStarted();
    void AddSample(float frameRate);

    static inline float _averageRatio = 0, _currentSetRatio = 1;
    int _sampleCount = 0;
    // The current one-second window.
    int _frameCount = 0;
    float _timePassed = 0, _totalRate = 0;
    bool _isFirstLevel = true;
    float _minSetRatio = std::numeric_limits<float>::max();
};

}  // namespace Utilities
