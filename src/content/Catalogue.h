#pragma once

#include "core/levels/LevelData.h"
#include "core/minigame/MiniGamesPrefabList.h"

/// Every mini-game there is, and its levels. The level order skips an identifier that is not listed here.
namespace content {

MiniGamesPrefabList MiniGames();
const LevelDataList& Levels();

}  // namespace content
