#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"
#include "minigames/idfather/IDFatherLevelManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// The paternity game: stamp each candidate as the father or not.
class IDFatherMinigameManager : public MiniGameManager {
public:
    /// The one that was activated last.
    static inline Ref<IDFatherMinigameManager> Instance;

    std::vector<Template<IDFatherLevelManager>> _levels;
    /// The first of these stands in for the first level while the rewarded item is selected.
    std::vector<Template<IDFatherLevelManager>> _rewardedLevels;
    Ref<StampManager> _stampManager;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// Wins, or offers the second chance once the loss has been seen.
    void Finish(bool isFail);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    Ref<IDFatherLevelManager> _currentLevel;
    int _levelIndex = 0;
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
