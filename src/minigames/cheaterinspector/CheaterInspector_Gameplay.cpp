/*
 * Switches on one place per game and finishes the game once the photo count reaches its goal.
 */
#include "minigames/cheaterinspector/CheaterInspector_Gameplay.h"

namespace MiniGames::CheaterInspector {

void CheaterInspector_Gameplay::InitGameplay(int index) {
    if (_player) _player->InitPlayer(*this);
    if (_levelEnvironments.empty()) return;
    const int count = int(_levelEnvironments.size());
    // Wraps an index of either sign into the list: with 4 places, -1 gives 3 and 5 gives 1.
    if (const auto& level = _levelEnvironments[((index % count) + count) % count]) level->SetActive(true);
}

void CheaterInspector_Gameplay::Captured() {
    ++_currentPhotoTaken;
    // Tests for equality, so a photo taken beyond the goal does not finish the game again.
    if (_currentPhotoTaken != _photoCount) return;
    if (_player) _player->SetMode(PlayerMode::Disabled);
    FinishGame();
}

}  // namespace MiniGames::CheaterInspector
