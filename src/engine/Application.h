#pragma once

#include <string>

#include "base/Event.h"
#include "engine/Math.h"

/// What the game knows of the process it runs in.
namespace Application {

std::string Version();
/// The folder that holds the stores; empty when nothing is to be kept.
const std::string& DataPath();
void SetDataPath(std::string path);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Asks the host to end the program after this frame.
void Quit();
bool QuitRequested();
bool IsFocused();
bool IsPaused();

/// Runs an action at the start of the next frame. The only function here that any thread may call.
void Post(std::function<void()> action);

/// Opens an address in the system's browser or store, and writes the clipboard. The host listens to these.
inline Event<const std::string&> OpenUrl;
inline Event<const std::string&> CopyToClipboard;

}  // namespace Application

/// The phone's display, in screen pixels, whatever the window's size.
namespace Screen {

inline constexpr int NativeWidth = 1080, NativeHeight = 1920;
inline constexpr float Dpi = 420;

int Width();
int Height();
Vec2 Size();
Rect SafeArea();
void SetResolution(int width, int height);
inline Event<> ResolutionChanged;

}  // namespace Screen
