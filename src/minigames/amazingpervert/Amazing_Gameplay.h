#pragma once

#include "minigames/amazingpervert/Amazing_Enemy.h"
#include "minigames/amazingpervert/Amazing_Player.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

/// The row: the one who sneaks, the watchers along the way, and the girl at the end who cheers a win.
class Amazing_Gameplay : public Component {
public:
    Ref<Amazing_Player> _player;
    std::vector<Ref<Amazing_Enemy>> _enemies;
    Ref<Animator> _girlAnimator;

    Event<bool> GameFinished;

    void InitGameplay();
    void FinishGame(bool isSuccess);
};

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
