#pragma once

#include "engine/scene/GameObject.h"

namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts {

/// On the man: his opening animation calls `OnGameStarted` at the frame where the dusting may begin.
class ManAnimationBehaviour : public Component {
public:
    Event<> GameStarted;

    void OnGameStarted() { GameStarted(); }
};

}  // namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts
