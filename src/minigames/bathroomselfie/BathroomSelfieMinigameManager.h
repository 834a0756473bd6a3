#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/tutorial/EasyTutorialHandler.h"
#include "engine/motion/Animator.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// The selfie game: swipe each arrow's way as it crosses the frame, and she strikes that pose. It cannot be lost.
class BathroomSelfieMinigameManager : public MiniGameManager {
public:
    static constexpr float WinDelay = 2;
    /// The one that was activated last.
    static inline Ref<BathroomSelfieMinigameManager> Instance;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    /// Plays the ending once enabled.
    Ref<Animator> _animator;
    Ref<GameMechBehaviours::Tutorial::EasyTutorialHandler> _tutorialHandler;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }

    void HandleTutorial(int index) { _tutorialHandler->ShowTutorial(index, 0); }
    void FinishTutorial() { _tutorialHandler->Finish(); }
    /// Once: plays the ending, and reports a win.
    void Finish(bool isWin);
    bool IsFinished() const { return _gameFinished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    bool _gameFinished = false;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
