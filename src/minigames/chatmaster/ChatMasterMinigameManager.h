#pragma once

#include "core/minigame/MiniGameManager.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

/// The chat game: talk your way out of it, three answers deep, and send the right picture.
class ChatMasterMinigameManager : public MiniGameManager {
public:
    /// The one that was activated last.
    static inline Ref<ChatMasterMinigameManager> Instance;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// A win ends the level after `delay`; a loss offers the second chance after it.
    void Finish(bool flag, float delay);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
};

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
