#pragma once

#include "core/config/GameTypes.h"
#include "engine/scene/Template.h"

class MiniGameManager;

/// The kind stands beside the template, so that a game can be found without being built.
struct MiniGamePrefab {
    MiniGameTypes GameType;
    Template<MiniGameManager> Prefab;
};

struct MiniGamesPrefabList {
    std::vector<MiniGamePrefab> MiniGamePrefabs;
};
