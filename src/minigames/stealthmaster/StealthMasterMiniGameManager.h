#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/stealthmaster/StealthLevelManager.h"

namespace GameMechBehaviours::MiniGames::StealthMaster {

/// The sneaking game: steer the thief to the key and then to the door, past the officers' radar cones, freezing
/// whenever a cone comes near.
class StealthMasterMiniGameManager : public MiniGameManager {
public:
    /// The one that was activated last; the levels reach the manager through it.
    static inline Ref<StealthMasterMiniGameManager> Instance;

    Ref<Camera> _stealthMasterCamera;
    Ref<Canvas> _stealthMasterCanvas;
    /// The hint shown to a player who does not touch.
    Ref<Animator> _tutorialAnimator;
    /// Every level, switched off, in order.
    std::vector<Ref<StealthLevelManager>> _levelsList;
    Ref<StealthLevelManager> currentLevel;

    Ref<Camera> MiniGameCamera() const override { return _stealthMasterCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return Instance ? Instance->_stealthMasterCanvas : nullptr; }
    bool HideRestartButton() const override { return true; }

    void PlayerWin();
    void PlayerBusted();
    /// A win reports at once, with its delay; a loss opens the second chance after the delay.
    void FinishGame(bool isSuccess, float delay);
    /// Coins score nothing.
    void TakeCoin() {}

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
};

}  // namespace GameMechBehaviours::MiniGames::StealthMaster
