#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/dartmyex/DartController.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

/// The dart game: darts that stick in the ex's picture score, enough of them arm the fire dart, and throwing that wins.
/// It cannot be lost.
class DartMyExMinigameManager : public MiniGameManager {
public:
    /// From the win to the end of the level, and to the finish effect.
    static constexpr float EndSeconds = 2, FinishParticleDelay = 0.5f;

    static inline Ref<DartMyExMinigameManager> Instance;

    bool _hasOwnKeyCollectionImplementation = false;
    bool _hasOwnRestartSystem = false;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<DartController> _dartController;
    /// Switched on at the win.
    Ref<GameObject> _finishParticle;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

    /// A win shows the finish effect and ends the level `EndSeconds` later; a loss does nothing.
    void Finish(bool isWin);
    /// The score is high enough: the next dart is the last.
    void ExamineFinalStage();

    bool IsWon() const { return _won; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    bool _won = false;
};

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
