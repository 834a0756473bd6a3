#pragma once

#include "minigames/idfather/IDFatherLevelManager.h"
#include "minigames/idfather/StampShowManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// The paternity game: stamp each candidate as the father or not.
class IDFatherMinigameManager : public StampShowManager<IDFatherMinigameManager, IDFatherLevelManager, StampManager> {};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
