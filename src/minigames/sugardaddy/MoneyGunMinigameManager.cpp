/*
 * Links the note spray to the things it hits and runs the spree from activation to its win.
 * Activation publishes the manager through `Instance`, gathers the buyable objects and ties the
 * finger's release to cancelling their hits. The last purchase comes back through `Instance` to
 * `FinishGame`, which unties the release and schedules the closing steps.
 */
#include "minigames/sugardaddy/MoneyGunMinigameManager.h"

#include "core/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "metagames/RewardedObjectManager.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

using Managers::VibrationManager;

void MoneyParticleSystem::OnParticleCollision(GameObject& other) {
    if (auto* object = other.Get<UpgradableObject>()) object->OnParticleHit();
    if (auto* partner = other.Get<PartnerBehaviour>()) partner->OnParticleHit();
}

void SugarDaddyRewardedController::SetRewarded() {
    for (const Ref<ParticleSystem>& notes : {_moneyParticleMain, _moneyParticleSide}) {
        if (!notes || !_rewardedSprites) continue;
        // Only the first picture is replaced, and an empty list gains one, so a second call
        // changes nothing more.
        if (notes->Sprites.empty())
            notes->Sprites.push_back(_rewardedSprites);
        else
            notes->Sprites.front() = _rewardedSprites;
    }
}

void MoneyGunMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    Instance = this;
    if (_upgradableObjectManager) {
        _upgradableObjectManager->Initialize();
        if (_controller) _controller->OnCancel.Add(_upgradableObjectManager.Get(), &UpgradableObjectManager::CancelAll);
    }
}

void MoneyGunMinigameManager::OnJustAfterMiniGameActivated() {
    // There is no store while the game runs on its own.
    const auto store = GameManager::RewardedObjectManager();
    if (store && store->GetSelectedItem(GameType()) == 1 && _rewardedController) _rewardedController->SetRewarded();
}

void MoneyGunMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
}

void MoneyGunMinigameManager::FinishGame() {
    _finishing = true;
    if (_controller) {
        if (_upgradableObjectManager)
            _controller->OnCancel.Remove(_upgradableObjectManager.Get(), &UpgradableObjectManager::CancelAll);
        // The camera stops following now, because the gun is moved to the origin later and would
        // take the camera along.
        if (_controller->_cameraFollow) _controller->_cameraFollow->Enabled = false;
    }
    // These delays do not wait for one another: counted from here, the animation starts at 0.5 s,
    // the gun goes at 2 s and the level ends at 6 s.
    Tween::Delay(this, EndAnimationDelay, [this] {
        if (_animator) _animator->SetEnabled(true);
        VibrationManager::Vibrate(HapticTypes::Failure);
    });
    Tween::Delay(this, PutAwayDelay, [this] {
        if (_controller) {
            _controller->Dispose();
            _controller->Object().SetPosition(Vec3(0));
        }
        // The camera's own 1.5 s starts only here, so it moves 3.5 s after the last purchase.
        SetCameraNewPosition();
    });
    FinishMiniGame(true, EndSeconds);
}

void MoneyGunMinigameManager::SetCameraNewPosition() {
    Tween::Delay(this, CameraDelay, [this] {
        if (Camera) Camera->Object().SetLocalPosition(Vec3(0));
    });
}

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
