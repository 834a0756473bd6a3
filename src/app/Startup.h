#pragma once

#include <functional>

/// Runs the start-up hooks phase by phase, with `loadFirstScene` in its place among them. Call it once, before the
/// first frame, when the data folder is set and the outside services are installed. An exception out of a hook is
/// logged and start-up goes on.
void RunStartup(const std::function<void()>& loadFirstScene);
