#pragma once

#include "engine/scene/Component.h"

class Text;

/// Writes the frame rate into the text on its object.
class FPSDisplay : public Component {
public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    float CurrentFPS() const { return _currentFps; }
    float FPSMedian() const { return _median; }
    float FPSAverage() const { return _average; }
    void ResetMedianAndAverage() { _median = _average = 0; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Text> _text;
    float _totalRate = 0, _timeLeft = 0;
    int _frames = 0;
    float _currentFps = 0, _median = 0, _average = 0;
};
