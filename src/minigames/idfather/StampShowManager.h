#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "minigames/idfather/RewardedLevel.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// What the paternity and maternity shows share: level templates with a rewarded stand-in for the first, a desk that
/// runs the stamping, and a loss that is seen before the second chance is offered. `Self` is the show's own manager.
template <class Self, class Level, class Desk>
class StampShowManager : public MiniGameManager {
public:
    /// The one that was activated last.
    static inline Ref<Self> Instance;

    std::vector<Template<Level>> _levels;
    /// The first of these stands in for the first level while the rewarded item is selected.
    std::vector<Template<Level>> _rewardedLevels;
    Ref<Desk> _stampManager;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// Wins, or offers the second chance once the loss has been seen.
    void Finish(bool isFail) {
        if (isFail) {
            Tween::Delay(this, 2, [this] { OpenRewardedPopup(); });
        } else {
            FinishMiniGame(true, 1);
        }
    }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override {
        Instance = static_cast<Self*>(this);
        _levelIndex = minigameLevelIndex;
    }
    void OnJustAfterMiniGameActivated() override {
        const bool rewarded = PlaysRewardedLevel(GameType(), _levelIndex);
        _currentLevel = LevelAt(rewarded ? _rewardedLevels : _levels, _levelIndex).Instantiate(Object());
        _currentLevel->OnInitialize(*_stampManager);
    }

private:
    Ref<Level> _currentLevel;
    int _levelIndex = 0;
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
