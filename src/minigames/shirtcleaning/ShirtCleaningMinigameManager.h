#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Animator.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

/// The stained-shirt game: spray the lipstick, scrub it off, all before the countdown ends. The template's counters,
/// countdown and scenario decide when it is won or lost and call `Finish`.
class ShirtCleaningMinigameManager : public MiniGameManager {
public:
    /// Between the couple's reaction and the end, or the second chance.
    static constexpr float ReactionSeconds = 3.5f;

    static inline Ref<ShirtCleaningMinigameManager> Instance;

    bool _hasOwnKeyCollectionImplementation = false;
    bool _hasOwnRestartSystem = false;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    /// The watching couple; each takes the triggers "Win" and "Lose".
    Ref<Animator> _manAnimator, _womanAnimator;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

    /// The couple react at once; a win ends the level after the reaction, a loss offers the second chance then.
    void Finish(bool isWin);
    void AnimateCouple(bool value);

protected:
    void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override { Instance = this; }
    void OnJustBeforeMiniGameDeActivated() override;
};

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
