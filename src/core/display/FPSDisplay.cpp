/*
 * Averages the frame rate over each interval, writes it to the text when the interval runs out,
 * and feeds a slower average and a median estimate.
 */
#include "core/display/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::OnStart() {
    uguiText = Object().Get<Text>();
    timeleft = updateInterval;
}

void FPSDisplay::OnUpdate() {
    // While time is frozen there is nothing to measure.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    // Dividing out the time scale gives the real rate: at half speed, 0.5 / 0.01 s is 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0) return;

    currentFPS = accum / float(frames);
    average += (std::abs(currentFPS) - average) * 0.1f;
    median = Math::MoveTowards(median, currentFPS, average * medianLearnrate);
    const float shown = showMedian ? median : currentFPS;
    uguiText->SetText(fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown));

    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
