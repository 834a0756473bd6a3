#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/notthefather/NotTheFatherController.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {

/// The DNA-test show: rub the result free, then say whether he is the father. Either answer ends the level as won.
class NotTheFatherMiniGameManager : public MiniGameManager {
public:
    Ref<NotTheFatherController> _controller;

    Ref<Camera> MiniGameCamera() const override { return _controller->MiniGameCamera(); }
    Ref<Canvas> MiniGameCanvas() const override { return _controller->MiniGameCanvas(); }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishFromController(float delay) { FinishMiniGame(true, delay); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    int _levelIndex = 0;
};

}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
