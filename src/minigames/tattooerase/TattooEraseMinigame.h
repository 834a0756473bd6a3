#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/TattooBrushController.h"
#include "minigames/tattooerase/Painter.h"
#include "minigames/tattooerase/TattooLevel.h"

namespace GameMechBehaviours::MiniGames::TattooErase {

/// The tattoo game: the camera moves in, the old tattoo is erased until little is left, then the new one is drawn
/// over its outline until enough is drawn, and the level is won. It cannot be lost.
class TattooEraseMinigame : public MiniGameManager {
public:
    /// Counts of texels, which make sense with the level's textures: erased down to the first, drawn up to the second.
    static constexpr int ErasedCount = 1344, DrawnCount = 2304;
    static constexpr float StartSeconds = 1, CameraSeconds = 0.5f, SwitchSeconds = 1.5f;
    static constexpr float FinishSeconds = 5.116667f;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<InputManager> _inputManager;
    std::vector<Ref<TattooLevel>> Levels;
    /// A level set in the template stays.
    Ref<TattooLevel> _currentLevel;
    /// The overview and the close-up.
    Ref<GameObject> _cameraStart, _cameraToGo;
    Ref<Animator> _manAnimator;
    Ref<Utilities::AnimEventTriggerDetector> _manAnimEventTriggerDetector;
    Ref<PaintableTexture> _paintable;
    Ref<ChangeCounter> _paintableChangeCounter1, _paintableChangeCounter2;
    Ref<BrushController> _controller;
    Ref<Painter> _eraser, _pen;
    Ref<SpriteRenderer> _outliner;
    /// The rewarded tool variants, each carrying a `Painter`.
    std::vector<Ref<GameObject>> _rwObjects;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }

    void HandleRewardedObject(bool rewardedWatched) override;

    bool IsErasing() const { return _erasing; }
    bool IsFinished() const { return _finished; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void OnCounterUpdated(int count);
    void OnAnimEvent(const std::string& key);
    void SwitchPhase();
    void EndSequence();
    void MoveCamera(const GameObject& to, Action then);

    Tween _cameraMoveTween, _cameraRotateTween, _delayTween;
    bool _erasing = true, _finished = false;
};

}  // namespace GameMechBehaviours::MiniGames::TattooErase
