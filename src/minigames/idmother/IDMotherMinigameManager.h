#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"
#include "minigames/idmother/IDMotherLevelManager.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

/// The maternity game: of each pair of women, pick the real mother.
class IDMotherMinigameManager : public MiniGameManager {
public:
    /// The one that was activated last.
    static inline Ref<IDMotherMinigameManager> Instance;

    std::vector<Template<IDMotherLevelManager>> _levels;
    /// The first of these stands in for the first level while the rewarded item is selected.
    std::vector<Template<IDMotherLevelManager>> _rewardedLevels;
    Ref<IDMotherStampManager> _stampManager;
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
    Ref<IDMotherLevelManager> _currentLevel;
    int _levelIndex = 0;
};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
