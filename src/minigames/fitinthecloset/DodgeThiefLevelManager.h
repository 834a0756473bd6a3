#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/effects/Rope.h"
#include "engine/scene/Template.h"
#include "minigames/fitinthecloset/DodgeThiefLasers.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// One laser level: the camera shows the vault, a tap starts the run, and the thief either reaches the finish or is
/// caught by a beam.
class DodgeThiefLevelManager : public Component {
public:
    static constexpr float WindowSeconds = 0.3f, ToLedgeSeconds = 0.5f, VaultTurnSeconds = 0.2f;

    FitInTheCloset_Scripts::LevelType LevelType = FitInTheCloset_Scripts::LevelType::Horizontal;
    /// The first one plays.
    std::vector<Ref<ThiefBodyController>> _thiefBodyControllers;
    /// Run levels: the vault's wheel. Rope levels: where the thief steps once the window is open.
    Ref<GameObject> _transform1;
    /// Run levels: the vault's door.
    Ref<GameObject> _transform2;
    Ref<GameObject> _glassWindow;
    Ref<RopeAttachment> _ropeAttachment;

    Ref<DodgeThiefTapInputListener> _tapInputListener;
    Event<> OnDeath, OnSuccess;

    void Initialize(DodgeThiefTapInputListener& listener) { _tapInputListener = listener; }
    void SetThief();
    void SetThiefLateCall();
    void BeginShowingVaultSession();
    void SetCharIdle();
    void ThiefRunStart();
    void ShowRewarded();
    void LevelFinished();
    void OpenVault();

    Ref<ThiefBodyController> Thief() const { return _thiefBodyController; }

private:
    Ref<ThiefBodyController> _thiefBodyController;
};

/// Sneak past the laser grids into the vault. A beam touched offers the second chance.
class DodgeThiefMinigameManager : public MiniGameManager {
public:
    static constexpr float WinDelay = 0.8f;

    Ref<Canvas> _canvas;
    Ref<Camera> _camera;
    std::vector<Template<DodgeThiefLevelManager>> _levels;
    Ref<DodgeThiefTapInputListener> _inputListener;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    void OpenRewarded();
    void FinishMinigameRoutine();
    Ref<DodgeThiefLevelManager> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void HandleRewardedObject(bool rewardedWatched) override;

private:
    Ref<DodgeThiefLevelManager> _currentLevel;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
