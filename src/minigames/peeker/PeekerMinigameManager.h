#pragma once

#include "core/minigame/MiniGameManager.h"
#include "core/tutorial/EasyTutorialHandler.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "minigames/peeker/PeekerCheatBar.h"
#include "minigames/peeker/PeekerInput.h"

namespace MiniGames::Peeker_Minigame::Peeker_Scripts {

/// Hold to turn the camera and peek; the bar fills while you do. A watcher looks up now and then, warned of by a red
/// overlay: being seen peeking, or pressing while it looks, is a catch. The first catch halves the bar, the second
/// loses. A full bar wins, once.
///
/// The watcher's clips drive the game through its relay with the keys "LookingUp" (the warning starts), "LookUp" (it
/// sees), "LookDown" (it looks away) and, after its trigger "Fail", "Failed". The man and the cheater get "Win".
class PeekerMinigameManager : public MiniGameManager {
public:
    static constexpr float PeekRate = 50;

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<PeekerInput> _inputManager;
    Ref<PeekerCheatBar> _peekerCheatBar;
    Ref<Animator> _manAnimator, _cheaterAnimator, _cheatedAnimator;
    Ref<Utilities::AnimEventTriggerDetector> _manAnimEvent, _cheaterAnimEvent, _cheatedAnimEvent;
    /// The camera's rotations while waiting and while peeking; and what it looks at once the game is won.
    Ref<GameObject> _startTransform, _lookTransform, _finishTransform;
    /// Throws `PeekRate` particles a second while the player peeks.
    Ref<ParticleSystem> _particleSystem;
    /// Over the whole screen; only its alpha changes.
    Ref<Image> _redImage;
    Ref<GameMechBehaviours::Tutorial::EasyTutorialHandler> _tuto;
    /// Seconds of peeking that fill the bar.
    float _maxTime = 5;
    /// How far a catch jolts the camera.
    Vec3 _cameraShake{0.03f, 0.03f, 0};

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// Back to the start pose over `time` seconds, not peeking.
    void inputManager_Released(float time);
    void Caught();
    void Fail();
    void CameraShake();
    void ParticleEmitter(int rate);

    bool IsPeeking() const { return _inputDown; }
    bool IsLookingToUs() const { return _lookingToUs; }
    bool IsFinished() const { return _finished; }
    bool IsWon() const { return _win; }
    float Counter() const { return _counter; }
    int FailCount() const { return _failCount; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnPhysicsStep() override;

private:
    void _inputManager_Selected();
    void _inputManager_Released();
    void _manAnimEvent_AnimEventOccured(const std::string& /*key*/) {}
    void _cheaterAnimEvent_AnimEventOccured(const std::string& /*key*/) {}
    void _cheatedAnimEvent_AnimEventOccured(const std::string& key);
    void TurnCamera(Vec3 euler, float seconds);
    void FadeRed(float from, float to, float seconds);
    void Win();

    Vec3 _startRot{0}, _lookRot{0};
    bool _initialized = false, _inputDown = false, _lookingToUs = false, _finished = false, _tutoFinished = false,
         _win = false;
    float _counter = 0;
    int _failCount = 0;
    Utilities::TweenWrapper _rotTween, _shakeTween, _redTween;
};

}  // namespace MiniGames::Peeker_Minigame::Peeker_Scripts
