#pragma once

#include "core/input/CanvasInputHandler.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "minigames/cameramanchase/CameramanChaseLevel.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

/// Runs the chase: the opening, the start of the run, the slowdowns of the obstacles and the finish.
class CameramanChaseController : public Component {
public:
    static constexpr float StartDelay = 1.5f, CameraSettleSeconds = 0.3f;
    static constexpr float BurstSpeed = 170, BurstSeconds = 0.6f, MomSpeed = 42, SlowSeconds = 0.3f;
    static constexpr float FinishDelay = 1.5f;
    static inline Ref<CameramanChaseController> Instance;

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    /// The camera's opening move: takes "Start", and its end calls `OnCameraAnimationEnd`.
    Ref<Animator> _cameraAnimator;
    Ref<CanvasInputHandler> _inputHandler;
    std::vector<Template<CameramanChaseLevel>> _levels;
    /// Path speeds of the cameraman and the rig, running and just after a hit.
    float _normalSpeed = 40;
    float _slowSpeed = 35;

    /// Called when the level ends, with the delay of the finish.
    Event<float> OnFinish;

    /// The level at that index, wrapping round, made a child of the controller and kept as the current one.
    CameramanChaseLevel& InstantiateLevel(int levelIndex);
    void Init();
    void OnStartAnimFinished();
    void OnCameraAnimationEnd();
    void OnObstacleHit();
    void OnPlayerReachedFinish();
    void OnTargetReachedFinish();
    void PlayerControl_Start();
    void PlayerControl_Stop();

    Ref<CameramanChaseLevel> CurrentLevel() const { return _currentLevel; }

private:
    Routine StartAfterDelay();

    Ref<CameramanChaseLevel> _currentLevel;
    /// The pending return to the normal speed after a hit.
    Utilities::TweenWrapper _slowdown;
};

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
