#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "minigames/fitinthecloset/FitInTheClosetTimer.h"
#include "minigames/fitinthecloset/FitInTheCloset_PlayboyBehaviour.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// One closet level. The environment's opening ends in `StartGameplay`; then the countdown runs until the body fits or
/// the time is up. Its animations must call `InvokeSuccess` after the environment's "Success" and `InvokeFailed` after
/// its "Fail". The environment and the husband get "Start", "Success" and "Fail".
class FitInTheClosetLevelManager : public Component {
public:
    static constexpr float BeforeTicking = 1, BeforeHiding = 0.3f, HidingSeconds = 0.2f, BeforeFailEnd = 0.4f;

    Ref<FitInTheCloset_PlayboyBehaviour> PlayboyBehaviour;
    /// Where the body ends up once it fits.
    Ref<GameObject> EndTransform;
    Ref<Animator> EnvironmentAnimator, HusbandAnimator;
    Ref<::Camera> Camera;
    SpritePtr ScaredManIcon;
    Ref<ParticleSystem> KnockParticle;

    /// From initialisation until the countdown starts, and again once the level has ended.
    bool IsFinished = false;
    Event<bool> OnEnd;

    void Initialize(FitInTheClosetTimer& timer);

    // For authored callbacks.
    void KnockDoor();
    void StartGameplay();
    void InvokeSuccess();
    void InvokeFailed();
    void DeactivatePlayboyBody();

private:
    void OnSuccess();
    void OnFail();

    Ref<FitInTheClosetTimer> _timer;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
