#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Animator.h"
#include "minigames/common/FingerprintBrushController.h"
#include "minigames/fingerprint/ManAnimationBehaviour.h"

namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts {

/// The dusting game: once the man's opening reaches its cue the brush comes in, and the template's events call
/// `Finish` when the prints are out. It cannot be lost.
class FingerprintMinigameManager : public MiniGameManager {
public:
    /// From the win to the end of the level.
    static constexpr float EndSeconds = 2;

    static inline Ref<FingerprintMinigameManager> Instance;

    bool _hasOwnKeyCollectionImplementation = false;
    bool _hasOwnRestartSystem = false;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    /// Kept disabled until the end.
    Ref<Animator> _maidAnimator;
    /// Takes the trigger "Finish".
    Ref<Animator> _manAnimator;
    Ref<ManAnimationBehaviour> _manAnimationBehaviour;
    Ref<FingerprintBrushController> _controller;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

    /// The maid and the man react and the brush is put away; a win ends the level `EndSeconds` later. Only the first
    /// call counts.
    void Finish(bool isWin);

    bool IsGameFinished() const { return _gameFinished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

private:
    void StartBrush();

    bool _gameFinished = false;
};

}  // namespace MiniGames::Fingerprint_Minigame::Fingerprint_Scripts
