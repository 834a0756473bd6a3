#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace host {

/// The machine lacks something the game needs. The message is one line, fit to show the player.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Pellucine";
    /// Zero fits the desktop, or is 540x960 offscreen.
    int width = 0, height = 0;
    /// Needs no display, and takes no input, signals or sound.
    bool offscreen = false;
};

/// From now on SIGINT and SIGTERM ask the game to quit at its next frame instead of ending the process, even when they
/// come before there is a window; one that the game was started ignoring stays ignored. A visible window does this
/// itself; call it first thing to cover the start as well.
void CatchQuitSignals();

/// The game's window, and the engine's renderer for as long as it lives. One at a time, on the main thread.
///
///     host::Window window({.offscreen = true});
///     Frame::RunFor(1);
///     window.Screenshot("level.png");
class Window {
public:
    /// Throws `Unavailable` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Runs frames at the target rate until the window is closed, SIGINT or SIGTERM arrives or the game asks to quit;
    /// then calls `Frame::Quit`.
    void Run();

    /// Draws the scene as it is now and, in a visible window, shows it.
    void Draw();
    /// Waits until all that was drawn is really done, for timing.
    void Finish();
    /// Draws the scene as it is now and returns the picture, without the letterbox.
    TexturePtr Capture();
    /// Saves `Capture` as a PNG. Throws when the file cannot be written.
    void Screenshot(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace host
