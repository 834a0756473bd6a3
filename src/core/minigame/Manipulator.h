#pragma once

#include "core/config/LevelIDs.h"
#include "core/minigame/MiniGameManager.h"

/// Starts a mini-game on its own, without the rest of the game, when it is created.
class Manipulator : public Component {
public:
    Ref<MiniGameManager> _manager;
    int _miniGameLevelIndex = 0;

protected:
    void OnCreate() override;
};

/// Tells authoring tools which level a scene is about; it does nothing while the game runs.
class CreativeSceneManipulator : public Component {
public:
    static constexpr const char* MiniGamesFolder = "content/minigames";

    Ref<MiniGameManager> _manager;
    bool _useLevelID = true;
    LevelIDs _targetLevel{};
    MiniGameTypes _gameType{};
    int _miniGameIndex = 0;
};
