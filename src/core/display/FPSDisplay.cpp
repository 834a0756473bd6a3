#include "core/display/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::OnStart() {
    _text = Object().Get<Text>();
    _timeLeft = updateInterval;
}

void FPSDisplay::OnUpdate() {
    // While time is frozen there is nothing to measure.
    if (Time::Delta() <= 0) return;
    _timeLeft -= Time::Delta();
    _totalRate += Time::Scale() / Time::Delta();
    ++_frames;
    if (_timeLeft > 0) return;

    _currentFps = _totalRate / float(_frames);
    _average += (std::abs(_currentFps) - _average) * 0.1f;
    _median = Math::MoveTowards(_median, _currentFps, _average * medianLearnrate);
    const float shown = showMedian ? _median : _currentFps;
    _text->SetText(fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown));

    _totalRate = 0;
    _frames = 0;
    _timeLeft = updateInterval;
}
