#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {

/// The level's two endings, each an animator that waits switched off.
class LevelCompletedAnimationController : public Component {
public:
    Ref<Animator> _winAnimation, _loseAnimation;

    void Play(bool isWin) const { (isWin ? _winAnimation : _loseAnimation)->SetEnabled(true); }
};

/// The root of a level.
class BlockTheBabyLevelController : public Component {
public:
    Ref<GameObject> LevelObject;
    Ref<LevelCompletedAnimationController> AnimationController;
    Ref<::Canvas> Canvas;
};

/// Block each chat line before its baby emoji arrives. The levels are not wrapped: the index must name one.
class BlockTheBabyMinigameManager : public MiniGameManager {
public:
    static constexpr float EndDelay = 1.5f, FadeSeconds = 0.5f;

    static inline Ref<BlockTheBabyMinigameManager> Instance;

    std::vector<Template<BlockTheBabyLevelController>> _levels;
    Ref<Camera> _camera;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// The one end of the game; later calls do nothing.
    void Finish(bool isWin);

    bool IsGameFinished() const { return _gameFinished; }
    Ref<BlockTheBabyLevelController> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    Ref<Canvas> _canvas;
    bool _gameFinished = false;
    Ref<LevelCompletedAnimationController> _currentAnimationController;
    Ref<BlockTheBabyLevelController> _currentLevel;
};

/// For the level's clips to call.
class BlockTheBabyVibrationTrigger : public Component {
public:
    void VibratePhone();
    void VibrateBlock();
};

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
