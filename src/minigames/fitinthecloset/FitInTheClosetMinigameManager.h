#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"
#include "minigames/fitinthecloset/FitInTheClosetLevelManager.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// Hide the lover in the closet before the husband comes in: drag each part of the body into its place before the
/// countdown runs out. A win pays the end score; a time-out offers the second chance.
class FitInTheClosetMinigameManager : public MiniGameManager {
public:
    static constexpr float WinDelay = 1.3f, LossDelay = 0.7f;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<FitInTheClosetTimer> _timer;
    std::vector<Template<FitInTheClosetLevelManager>> _levels;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    void PlayKnockParticle();
    Ref<FitInTheClosetLevelManager> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    void OnMinigameComplete(bool isSuccess);

    Ref<FitInTheClosetLevelManager> _currentLevel;
    Ref<ParticleSystem> _knockParticle;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
