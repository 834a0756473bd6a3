#include "core/display/ResolutionOptimizer.h"

#include "core/levels/LevelManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/OverlayUI.h"

namespace Utilities {
namespace {

constexpr float MinRatio = 0.5f, TargetFrameRate = 60;
constexpr float FirstLevelDelay = 1.5f, OverlayUpdateDelay = 0.1f;

void UpdateOverlayBorders() {
    Floating3DItemOverlayUIsHandler::UpdateBorders();
    OverlayUI::UpdateOverlays();
}

}  // namespace

void ResolutionOptimizer::OnCreate() {
    LevelManager::LevelSessionStarted.Add(this, &ResolutionOptimizer::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Add(this, [this](const Value&) { SetEnabled(false); });
    SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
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
    ++_frameCount;
    if (_timePassed <= 1) return;

    AddSample(_totalRate / float(_frameCount));
    _timePassed = _totalRate = 0;
    _frameCount = 0;
}

void ResolutionOptimizer::AddSample(float frameRate) {
    const float sample = std::max(frameRate * _currentSetRatio / TargetFrameRate, MinRatio);
    _averageRatio = (float(_sampleCount) * _averageRatio + sample) / float(_sampleCount + 1);
    ++_sampleCount;
}

void ResolutionOptimizer::ResolutionSet() {
    if (_averageRatio <= 0) return;
    _currentSetRatio = _minSetRatio = std::min(_minSetRatio, _averageRatio);
    const float share = std::min(_currentSetRatio, 1.f);
    Screen::SetResolution(int(share * Screen::NativeWidth), int(share * Screen::NativeHeight));
    _sampleCount = 0;
    Tween::Delay(this, OverlayUpdateDelay, &UpdateOverlayBorders);
}

}  // namespace Utilities
