#pragma once

#include "core/minigame/MiniGameManager.h"
#include "minigames/cameramanchase/CameramanChaseController.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

/// Chase the runaway mother down the street with a camera on your shoulder, dragging sideways round whatever is in
/// the way. Reaching the end of the street wins; nothing loses. The camera he carries is the player's chosen item.
class CameramanChaseMiniGameManager : public MiniGameManager {
public:
    Ref<CameramanChaseController> _cameramanChaseController;

    Ref<Camera> MiniGameCamera() const override { return _cameramanChaseController->_miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _cameramanChaseController->_miniGameCanvas; }

    Ref<CameramanChaseLevel> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    /// Shows the camera models of the selected item, whatever the argument says.
    void HandleRewardedObject(bool rewardedWatched) override;

private:
    void FinishFromController(float delay);

    Ref<CameramanChaseLevel> _currentLevel;
};

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
