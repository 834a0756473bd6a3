#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/reallifetinder/RealLifeTinder_Gameplay.h"

namespace MiniGames::RealLifeTinder {

/// The real-life swipe game: trash, date or marry everyone in the queue. Nobody loses.
class RealLifeTinder_MinigameManager : public MiniGameManager {
public:
    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    Ref<RealLifeTinder_Gameplay> _gameplay;

    Ref<Camera> MiniGameCamera() const override { return _miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }

    void FinishGame();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    /// The selected item picks the variant, not the level.
    void HandleRewardedObject(bool rewardedWatched) override;
    void OnJustAfterMiniGameActivated() override;

private:
    int _selectedIndex = 0;
};

}  // namespace MiniGames::RealLifeTinder
