#pragma once

#include "minigames/stealthmaster/StealthPlayer.h"
#include "minigames/stealthmaster/StealthPoliceBehaviour.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

/// One level, which sits switched off in the template until it is played: the thief, the key, the door's way out and
/// the officers.
class StealthLevelManager : public Component {
public:
    Ref<StealthPlayerBehaviour> _thiefMovementController;
    Ref<StealthPlayerThiefBehaviour> _thiefBehaviour;
    Ref<Collider> _keyCollider;
    /// The key's shrink as it is taken.
    Ease curve = Ease::InBack;
    /// Takes the trigger "Completed".
    Ref<Animator> _environmentAnimator;
    /// Where the thief walks after the win.
    Ref<GameObject> _exitPoint;
    std::vector<Ref<StealthPoliceBehaviour>> _polices;

    void Initialize(Ref<Animator> tutorialAnimator);
    void TakeKey();
    void Busted();
    void UnlockDoor();
};

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
