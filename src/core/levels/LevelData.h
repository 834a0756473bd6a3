#pragma once

#include "core/config/GameTypes.h"
#include "core/config/LevelIDs.h"

/// Says which mini-game, and which of its levels, an identifier stands for.
struct LevelData {
    LevelIDs _levelID{};
    MiniGameTypes _miniGameType{};
    int _miniGameLevelIndex = 0;
    /// A label for people; no rule reads it.
    std::string _levelName;

    LevelData(MiniGameTypes type, int miniGameLevel) : _miniGameType(type), _miniGameLevelIndex(miniGameLevel) {}
    LevelData(LevelIDs id, MiniGameTypes type, int miniGameLevel)
        : _levelID(id), _miniGameType(type), _miniGameLevelIndex(miniGameLevel), _levelName(EnumName(id)) {}

    LevelIDs LevelID() const { return _levelID; }
    MiniGameTypes MiniGameType() const { return _miniGameType; }
    int MiniGameLevel() const { return _miniGameLevelIndex; }
};

struct LevelDataList {
    std::vector<LevelData> Levels;
};
