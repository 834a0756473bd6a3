/*
 * Turns note hits into purchases and purchases into the end of the game. A hit raises the object's
 * progress, slides its mask, pulses the love particles, checks the price and shakes the shabby
 * model. The hit that meets the price fires `OnUpgraded`, which the manager counts, so
 * `Initialize` has to subscribe before notes fly. The last purchase calls the minigame manager's
 * `FinishGame`.
 */
#include "minigames/sugardaddy/UpgradableObject.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "minigames/sugardaddy/MoneyGunMinigameManager.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

using Managers::VibrationManager;

void PartnerBehaviour::OnParticleHit() {
    if (!IsSad && _animator) _animator->SetTrigger("Hit");
}

void PartnerBehaviour::GetSad() {
    IsSad = true;
    if (_animator) _animator->SetTrigger("Sad");
}

void UpgradableObject::OnStart() {
    // Taken once from the resting scale, so repeated shakes aim at the same size instead of
    // growing on each other.
    if (_poorObject) _extendedScale = _poorObject->LocalScale() * ExtendedScale;
    if (_maskTransform) _initialPositionOfMask = _currentPositionOfMask = _maskTransform->LocalPosition();
    SetCurrentProgress(0);
}

void UpgradableObject::SetCurrentProgress(int progress) {
    if (progress > _currentProgress && _animator) _animator->SetTrigger("Buy");
    _currentProgress = progress;
    // A price of zero or less would make the division below meaningless, so the mask stays put.
    if (!_maskTransform || _price <= 0) return;
    // With a price of 100 and 30 paid this is 0.3, so a mask starting at x 0 moves to about 1.29.
    // The clamp holds it at `PaidMaskX` when later notes push the progress past the price.
    const float paid = Math::Clamp01(float(progress) / float(_price));
    _currentPositionOfMask = _initialPositionOfMask;
    _currentPositionOfMask.x = Math::Lerp(_initialPositionOfMask.x, PaidMaskX, paid);
    _maskTransform->SetLocalPosition(_currentPositionOfMask);
}

void UpgradableObject::OnParticleHit() {
    SetCurrentProgress(_currentProgress + NoteValue);
    if (_upgraded) return;
    // One pulse at a time: notes landing while this object is tweening still pay but do not
    // restart it.
    if (!Tween::IsTweening(Object()) && _loveParticle) {
        const Ref<ParticleSystem> love = _loveParticle;
        const auto rate = [love](float value) {
            if (love) love->Rate = value;
        };
        // The rate climbs to 50 in 0.1 s and the completion brings it back to 0 in another 0.1 s.
        Tween::Value(Object(), 0, LoveRate, LovePulseSeconds, rate).OnComplete(Action(this, [this, rate] {
            Tween::Value(Object(), LoveRate, 0, LovePulseSeconds, rate);
        }));
    }
    CheckPrice();
    TweenOnHit();
}

void UpgradableObject::CheckPrice() {
    // At 10 a note and a price of 100, the tenth hit matches.
    if (_currentProgress != _price) return;
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetBool("Buy", false);
        _animator->SetTrigger("Bought");
    }
    if (_uiAnimator) _uiAnimator->SetTrigger("Exit");
    // Listeners run before `_upgraded` is set, so `IsUpgraded` still answers false inside them.
    OnUpgraded();
    if (_partnerBehaviour) _partnerBehaviour->GetSad();
    _upgraded = true;
}

void UpgradableObject::TweenOnHit() {
    // Notes arriving during a shake are paid for without starting a second one.
    if (_tweening || !_poorObject) return;
    _tweening = true;
    Tween::Scale(_poorObject, _extendedScale, ShakeSeconds).SetEase(Ease::Shake).OnComplete(Action(this, [this] {
        VibrationManager::TransientVibration(1, 0);
        _tweening = false;
    }));
}

void UpgradableObject::CancelHit() {
    // Clears a "Buy" still waiting in the animator, which could otherwise start the motion after
    // the spray has stopped.
    if (_animator) _animator->ResetTrigger("Buy");
}

void UpgradableObjectManager::Initialize() {
    _upgradableObjects.clear();
    for (UpgradableObject* object : Object().GetAllInChildren<UpgradableObject>(true)) {
        _upgradableObjects.emplace_back(object);
        object->OnUpgraded.Add(this, &UpgradableObjectManager::OnObjectUpgraded);
    }
}

void UpgradableObjectManager::CancelAll() {
    for (const Ref<UpgradableObject>& object : _upgradableObjects) {
        if (object) object->CancelHit();
    }
}

void UpgradableObjectManager::OnObjectUpgraded() {
    // The count is raised only at the end of this method, hence the minus one: with three objects,
    // the third purchase arrives with a count of 2.
    if (_totalUpgraded >= int(_upgradableObjects.size()) - 1) {
        OnFinish();
        if (MoneyGunMinigameManager::Instance) MoneyGunMinigameManager::Instance->FinishGame();
    }
    // The facade plays no continuous haptics; the request stays for the platforms that would.
    VibrationManager::ContinuousHaptic(1, 0.5f, 1, this);
    ++_totalUpgraded;
}

void UpgradableObjectManager::OnFinish() {
    VibrationManager::StopAllHaptics();
    if (_openOnFinishObject1) _openOnFinishObject1->SetActive(true);
    Tween::Delay(this, ExitDelay, [this] {
        if (TriggerOnFinishAnimator2) TriggerOnFinishAnimator2->SetTrigger("Exit");
        if (_triggerOnFinishAnimator1) _triggerOnFinishAnimator1->SetTrigger("Exit");
    });
}

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
