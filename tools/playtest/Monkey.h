#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Abuses the game for that many frames: random touches with up to three fingers, pauses and service faults. At the
/// end the fingers are lifted, the game is in front and the faults are as they were.
void RunMonkey(Session& session, int frames, uint64_t seed);

}  // namespace playtest
