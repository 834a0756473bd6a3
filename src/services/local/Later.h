#pragma once

#include "base/Event.h"

/// How the stand-ins answer later. All of this runs on posted actions and real time, so it goes on while the frame is
/// held or the time scale is 0. An action with an owner ends with it.
namespace Services::Local {

/// Runs the action at the start of the first later frame by which that many real seconds have passed.
void After(double seconds, Action action);
inline void NextFrame(Action action) {
    After(0, std::move(action));
}

/// Reports, once a frame, how much of that time has passed, from 0 to exactly 1, where it ends. Time that the
/// application spends paused does not count.
void RunInForeground(double seconds, Callback<float> progress);

}  // namespace Services::Local
