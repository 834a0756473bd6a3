#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/tutorial/EasyTutorialHandler.h"
#include "engine/scene/Template.h"
#include "minigames/ropedrop/RopeDropLevelData.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// Down a facade on a rope. The camera's intro comes first and touches do nothing until it ends; then holding swings
/// the climber down and letting go stops it. A hazard loses, with the second chance once the fall is over; the finish
/// line wins.
class RopeDropMinigameManager : public MiniGameManager {
public:
    static constexpr float WinFinishDelay = 1.6666666f, TutorialDelay = 1;

    Ref<Canvas> _canvas;
    Ref<RopeDropInput> _inputManager;
    /// At least one; the level index picks one, wrapping around.
    std::vector<Template<RopeDropLevelData>> _levels;

    Ref<::Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    Ref<RopeDropLevelData> CurrentLevel() const { return _currentLevel; }
    Ref<RopeDropCharacter> Character() const { return _character; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void _ropeCamera_OnCameraStartAnimFinshed();
    void _character_CloseTuto();
    void OnCharacterDied();
    void OnCharacterDiedFinished();
    void OnCharacterWon();
    void OnCharacterWonFinished() {}

    Ref<::Camera> _camera;
    Ref<RopeDropLevelData> _currentLevel;
    Ref<RopeDropCharacter> _character;
    Ref<RopeDropCamera> _ropeCamera;
    Ref<GameMechBehaviours::Tutorial::EasyTutorialHandler> _tuto;
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
