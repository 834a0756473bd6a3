/*
 * Starts the player and the watchers together, and passes the result on through `GameFinished`,
 * after the girl's cheer if it is a win.
 */
#include "minigames/amazingpervert/Amazing_Gameplay.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

void Amazing_Gameplay::InitGameplay() {
    _player->InitPlayer(this);
    for (const auto& enemy : _enemies) enemy->InitEnemy();
}

void Amazing_Gameplay::FinishGame(bool isSuccess) {
    if (isSuccess && _girlAnimator) _girlAnimator->SetTrigger("Win");
    GameFinished(isSuccess);
}

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
