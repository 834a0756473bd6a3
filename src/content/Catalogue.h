#pragma once

#include "core/levels/LevelData.h"
#include "core/minigame/MiniGamesPrefabList.h"

/// Every mini-game there is, and its levels. The level order skips an identifier that is not listed here.
namespace content {

MiniGamesPrefabList MiniGames();
const LevelDataList& Levels();
/// Whether a player can lose that kind's levels.
bool CanBeLost(MiniGameTypes kind);

}  // namespace content
