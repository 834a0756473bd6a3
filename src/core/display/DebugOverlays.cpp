/*
 * Draws red debug text over the game. `OnUpdate` smooths the frame time, `OnGui` turns it into a
 * frame rate and prints it, and a routine begun in `OnStart` reads that same rate once, after its
 * delay, to decide on the quality level.
 */
#include "core/display/DebugOverlays.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "core/display/ResolutionOptimizer.h"
#include "core/levels/LevelManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Gui.h"

namespace Utilities {
namespace {

constexpr float QualityCheckDelay = 8, LowestGoodFrameRate = 23;

/// All labels share one place; leading line breaks put each on a line of its own.
void DrawLabel(std::string text) {
    // A fiftieth of the screen height, rounded down: 1920 pixels give 38.
    const int fontSize = Screen::Height() * 2 / 100;
    Gui::Label({0, 0, float(Screen::Width()), float(fontSize)}, std::move(text),
               {.FontSize = fontSize, .Align = Alignment::TopLeft, .TextColor = Colors::Red});
}

}  // namespace

void FPSDisplay::OnStart() {
    _testName = Application::Version() + "  " + _buildNote;
    StartRoutine(CheckQuality());
}

Routine FPSDisplay::CheckQuality() {
    co_await Seconds(QualityCheckDelay);
    if (_fps < LowestGoodFrameRate) RenderSettings::QualityLevel = 0;
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the newest frame time, so one hitch barely shows: from 20 ms, a
    // frame of 120 ms gives 30 ms.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * 0.1f;
}

void FPSDisplay::OnGui() {
    // The smoothed time is 0 until the first update, which must not become a divisor.
    _fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
    DrawLabel(fmt::format("\n \n \n \n{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, _fps));
    DrawLabel(fmt::format("\n \n \n \n \nRESOLUTION : {} x {}", Screen::Width(), Screen::Height()));
    DrawLabel("\n \n \n \n \n \n Avg Ratio : " + Strings::Number(ResolutionOptimizer::AverageRatio()));
    DrawLabel("\n \n \n \n \n \n \n BUILD : " + _testName);
}

void GameNameGuiDisplay::OnGui() {
    if (!LevelManager::HasSession()) return;
    const auto& session = LevelManager::Session();
    DrawLabel("\n \n \n \nGAME :  " + EnumName(session.MiniGameType()) + "  " + EnumName(session.CurrentLevelID()));
}

}  // namespace Utilities
