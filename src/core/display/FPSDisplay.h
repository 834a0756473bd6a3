#pragma once

#include "engine/scene/Component.h"

class Text;

/// Writes the frame rate into the text on its object.
class FPSDisplay : public Component {
public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage() { median = average = 0; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Summed frame rates, and frames, of the current interval.
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float currentFPS = 0, median = 0, average = 0;
    Ref<Text> uguiText;
};
