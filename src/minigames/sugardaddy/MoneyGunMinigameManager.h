#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Animator.h"
#include "minigames/sugardaddy/MoneyGunController.h"
#include "minigames/sugardaddy/UpgradableObject.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

/// On the note spray: each note that lands pays the thing it hit, or annoys the partner.
class MoneyParticleSystem : public Component, public ParticleCollisionListener {
public:
    void OnParticleCollision(GameObject& other) override;
};

/// Swaps the notes' picture for the rewarded one.
class SugarDaddyRewardedController : public Component {
public:
    SpritePtr _rewardedSprites;
    Ref<ParticleSystem> _moneyParticleMain, _moneyParticleSide;

    void SetRewarded();
};

/// The money gun spree: buy every shabby thing in the room with a spray of notes. It cannot be lost and has a single
/// layout.
class MoneyGunMinigameManager : public MiniGameManager {
public:
    /// After the last purchase: the end animation, the gun put away, the camera's new place, and the level's end.
    static constexpr float EndAnimationDelay = 0.5f, PutAwayDelay = 2, CameraDelay = 1.5f, EndSeconds = 6;

    static inline Ref<MoneyGunMinigameManager> Instance;

    Ref<::Canvas> Canvas;
    Ref<::Camera> Camera;
    Ref<UpgradableObjectManager> _upgradableObjectManager;
    Ref<SugarDaddyRewardedController> _rewardedController;
    Ref<MoneyGunController> _controller;
    /// The end animation, switched off until the end.
    Ref<Animator> _animator;

    Ref<::Camera> MiniGameCamera() const override { return Camera; }
    Ref<::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const Ref<MoneyGunController>& controller() const { return _controller; }

    /// Everything is bought: the end sequence runs and the level is won `EndSeconds` later.
    void FinishGame();
    /// In a while, the camera goes to its rig's origin, which frames the whole room.
    void SetCameraNewPosition();
    /// The game scores no money.
    void Score() {}

    bool IsFinished() const { return _finishing; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    bool _finishing = false;
};

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
