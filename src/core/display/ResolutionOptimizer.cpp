/*
 * Measures the frame rate in windows of about a second while a level runs, and applies the result
 * when a later level starts. `OnUpdate` turns each window into a sample and averages the samples;
 * `ResolutionSet` takes the lowest average applied so far and begins a new one.
 */
#include "core/display/ResolutionOptimizer.h"

#include "core/levels/LevelManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/OverlayUI.h"

namespace Utilities {
namespace {

constexpr float FirstLevelDelay = 1.5f, OverlayUpdateDelay = 0.1f;

}  // namespace

const Action ResolutionOptimizer::_onUpdateCalls([] {
    Floating3DItemOverlayUIsHandler::UpdateBorders();
    OverlayUI::UpdateOverlays();
});

void ResolutionOptimizer::OnCreate() {
    LevelManager::LevelSessionStarted.Add(this, &ResolutionOptimizer::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Add(this, [this](const Value&) { SetEnabled(false); });
    _width = float(Screen::NativeWidth);
    _height = float(Screen::NativeHeight);
    // Nothing is measured outside levels.
    SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    // The delay lets the first level finish a window, since without a sample `ResolutionSet`
    // changes nothing.
    if (std::exchange(_isFirstLevel, false)) {
        Tween::Delay(this, FirstLevelDelay, [this] { ResolutionSet(); });
    } else {
        ResolutionSet();
    }
    SetEnabled(true);
}

void ResolutionOptimizer::OnUpdate() {
    const float frameTime = Time::UnscaledDelta();
    if (frameTime <= 0) return;
    _timePassed += frameTime;
    _totalRate += 1 / frameTime;
    ++_count;
    if (_timePassed <= 1) return;

    _frameRate = _totalRate / float(_count);
    _timePassed = _totalRate = 0;
    _count = 0;
    // Scales the share in force by how near the rate came to the target: 45 frames a second at
    // share 0.8 give 45 * 0.8 / 60 = 0.6, while 20 give 0.27, raised to 0.5.
    const float sample = std::max(_frameRate * _currentSetRatio / float(_targetFrameRate), _minRatio);
    const auto n = float(_avg_ratioItemCount);
    // A running mean: two samples averaging 0.9 and a new one of 0.6 give (2 * 0.9 + 0.6) / 3 =
    // 0.8.
    _averageRatio = _avg_ratioItemCount == 0 ? sample : (n * _averageRatio + sample) / (n + 1);
    ++_avg_ratioItemCount;
}

void ResolutionOptimizer::ResolutionSet() {
    if (_averageRatio <= 0) return;
    const float ratio = _minSetRatio = std::min(_minSetRatio, _averageRatio);
    _targetWidth = std::min(_width, ratio * _width);
    _targetHeight = std::min(_height, ratio * _height);
    _currentSetRatio = ratio;
    Screen::SetResolution(int(_targetWidth), int(_targetHeight));
    // The next sample now replaces the average, so samples taken at the old resolution do not
    // weigh on it.
    _avg_ratioItemCount = 0;
    Tween::Delay(this, OverlayUpdateDelay, _onUpdateCalls);
}

}  // namespace Utilities
