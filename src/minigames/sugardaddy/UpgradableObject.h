#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

/// The partner watching the spree: notes that hit him make him flinch, until the first purchase makes him sad.
class PartnerBehaviour : public Component {
public:
    /// Takes the triggers "Hit" and "Sad".
    Ref<Animator> _animator;
    bool IsSad = false;

    void OnParticleHit();
    void GetSad();
};

/// One shabby thing that notes pay for, ten at a hit. Paid in full it turns into its luxury version.
class UpgradableObject : public Component {
public:
    /// What each note pays.
    static constexpr int NoteValue = 10;
    /// Where the reveal mask ends up, along its local x, once the price is paid.
    static constexpr float PaidMaskX = 4.31f;
    static constexpr float ShakeSeconds = 0.22f, LovePulseSeconds = 0.1f, LoveRate = 50;
    static constexpr float ExtendedScale = 1.025f;

    Event<> OnUpgraded;
    /// Takes the trigger "Buy", the bool "Buy" and the trigger "Bought"; switched on at the purchase.
    Ref<Animator> _animator;
    /// The shabby model, which shakes at each hit.
    Ref<GameObject> _poorObject;
    Ref<ParticleSystem> _loveParticle;
    Ref<PartnerBehaviour> _partnerBehaviour;
    /// Slides along its local x as the price is paid.
    Ref<GameObject> _maskTransform;
    /// The price tag; takes the trigger "Exit".
    Ref<Animator> _uiAnimator;
    /// A multiple of `NoteValue`: one that is not is never met exactly.
    int _price = 100;

    int CurrentProgress() const { return _currentProgress; }
    /// A larger progress asks for the "Buy" motion and slides the mask on.
    void SetCurrentProgress(int progress);
    bool IsUpgraded() const { return _upgraded; }

    /// A note has landed.
    void OnParticleHit();
    void CheckPrice();
    void TweenOnHit();
    /// The finger is up: no more "Buy".
    void CancelHit();

protected:
    void OnStart() override;

private:
    int _currentProgress = 0;
    bool _upgraded = false, _tweening = false;
    Vec3 _extendedScale{1}, _initialPositionOfMask{0}, _currentPositionOfMask{0};
};

/// Every buyable thing below it; the last purchase ends the game.
class UpgradableObjectManager : public Component {
public:
    /// Take the trigger "Exit" 2.5 s after the last purchase.
    Ref<Animator> _triggerOnFinishAnimator1, TriggerOnFinishAnimator2;
    /// Shown at the last purchase.
    Ref<GameObject> _openOnFinishObject1;
    static constexpr float ExitDelay = 2.5f;

    void Initialize();
    void CancelAll();
    void OnObjectUpgraded();
    void OnFinish();

    const std::vector<Ref<UpgradableObject>>& Objects() const { return _upgradableObjects; }
    int TotalUpgraded() const { return _totalUpgraded; }

private:
    std::vector<Ref<UpgradableObject>> _upgradableObjects;
    int _totalUpgraded = 0;
};

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
