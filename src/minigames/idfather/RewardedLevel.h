#pragma once

#include "core/config/GameTypes.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// Whether the first level gives way to the rewarded one: it does while the kind's second item is selected. Only
/// level index 0 has a rewarded stand-in.
bool PlaysRewardedLevel(MiniGameTypes kind, int levelIndex);

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
