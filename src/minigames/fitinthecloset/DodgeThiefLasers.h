#pragma once

#include "engine/render/Camera.h"
#include "minigames/fitinthecloset/ThiefBodyController.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// One beam: the first limb to touch it gets the thief caught.
class DodgeThiefLaserBehaviour : public Component, public ContactListener {
public:
    Ref<FitInTheCloset_Scripts::ThiefBodyController> ThiefBodyController;

    void OnTriggerEnter(Collider& other) override;
};

/// One laser grid, whose trigger makes the thief jump.
class LaserObstacleBehaviour : public Component, public ContactListener {
public:
    std::vector<Ref<DodgeThiefLaserBehaviour>> _lasers;

    void Initialize(FitInTheCloset_Scripts::ThiefBodyController& thief);
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<FitInTheCloset_Scripts::ThiefBodyController> _thief;
};

/// Around the beams: a limb in here is in danger and shows it.
class DodgeThiefLaserContactChecker : public Component, public ContactListener {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Behind a grid, where the thief lands.
class DodgeThiefLandTrigger : public Component, public ContactListener {
public:
    static constexpr float SwitchOffDelay = 0.15f;

    Ref<GameObject> _laserObstacleParent;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The camera rig: counts the grids passed and raises `OnFinish` when asked once more after the last. Its
/// "ShowVault" animation must end by calling `StartGame`.
class DodgeThiefCameraBehaviour : public Component {
public:
    std::vector<Ref<LaserObstacleBehaviour>> _laserObstacleBehaviours;
    Ref<::Camera> Camera;

    Ref<::Animator> Animator;
    Event<> OnFinish, OnStartGame;

    void Initialize(ThiefBodyController& thief);
    void ObstaclePassed();
    void StartGame() { OnStartGame(); }
    void DeactivateAnimator() {
        if (Animator) Animator->SetEnabled(false);
    }
    int PassedCount() const { return _currentPassedLaserObstacleIndex; }

private:
    Ref<ThiefBodyController> _thiefBodyController;
    int _currentPassedLaserObstacleIndex = 0;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
