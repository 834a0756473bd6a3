#pragma once

#include <limits>

#include "base/Event.h"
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

    /// Runs a moment after each change: the overlays placed on the screen take their borders anew.
    static const Action _onUpdateCalls;
    static inline float _averageRatio = 0, _currentSetRatio = 1;

    /// No sample asks for less than this share.
    const float _minRatio = 0.5f;
    const int _targetFrameRate = 60;
    /// Samples in `AverageRatio` since the last change.
    int _avg_ratioItemCount = 0;
    // The current one-second window, in real time.
    int _count = 0;
    float _timePassed = 0, _totalRate = 0;
    /// The mean of the last whole window.
    float _frameRate = 0;
    float _width = 0, _height = 0;
    bool _isFirstLevel = true;
    float _minSetRatio = std::numeric_limits<float>::max();
    float _targetWidth = 0, _targetHeight = 0;
};

}  // namespace Utilities
