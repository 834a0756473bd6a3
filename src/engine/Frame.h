#pragma once

#include <functional>

/// The frame loop, as driven by the window, the play tester and the tests.
namespace Frame {

/// Runs one frame that follows the last by `realSeconds`. `draw` is called at the point where the picture is taken.
void Run(double realSeconds = 1.0 / 60, const std::function<void()>& draw = {});
/// Runs frames of 1/60 s for that long.
void RunFor(double realSeconds);

/// Tell every live component; repeating the current state does nothing.
void SetFocused(bool focused);
void SetPaused(bool paused);
/// Goes through focus-lost, pause and quit, and saves the preferences.
void Quit();

/// While held, frames neither move the scene nor give it touches: only real time passes, posted actions run and the
/// picture is drawn. For whatever the system lays over the game, such as an ad. Holds nest.
void Hold();
void Release();
bool IsHeld();

}  // namespace Frame
