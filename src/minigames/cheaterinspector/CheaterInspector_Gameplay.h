/*
 * Holds the places, the photo goal and the running count, and passes the end of the game on
 * through an event.
 */
#pragma once

#include "minigames/cheaterinspector/CheaterInspector_Player.h"

namespace MiniGames::CheaterInspector {

/// Counts the photos and picks the place.
class CheaterInspector_Gameplay : public Component {
public:
    std::vector<Ref<GameObject>> _levelEnvironments;
    Ref<CheaterInspector_Player> _player;
    int _photoCount = 3;
    int _currentPhotoTaken = 0;
    Event<> GameFinished;

    void InitGameplay(int index);
    void Captured();
    void FinishGame() { GameFinished(); }
};

}  // namespace MiniGames::CheaterInspector
