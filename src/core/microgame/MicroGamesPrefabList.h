#pragma once

#include "core/config/GameTypes.h"
#include "engine/scene/Template.h"

class MicroGameManager;

/// The kind stands beside the template, so that a micro-game can be found without being built.
struct MicroGamePrefab {
    MicroGameTypes MicroGameType;
    Template<MicroGameManager> Prefab;
};

struct MicroGamesPrefabList {
    std::vector<MicroGamePrefab> MicroGamePrefabs;
};
