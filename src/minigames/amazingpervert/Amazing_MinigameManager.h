#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/amazingpervert/Amazing_Gameplay.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

/// Sneaking past the watchers: hold to walk, let go to stand. Being seen loses, with the second chance two seconds
/// later; reaching the goal wins.
class Amazing_MinigameManager : public MiniGameManager {
public:
    static constexpr float EndDelay = 2;

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    Ref<Amazing_Gameplay> _gameplay;

    Ref<Camera> MiniGameCamera() const override { return _miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool HideRestartButton() const override { return true; }

    void FinishGame(bool isSuccess);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnDestroy() override;
};

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
