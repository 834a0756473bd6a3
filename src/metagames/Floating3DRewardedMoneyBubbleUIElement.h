#pragma once

#include <any>

#include "core/FeedbackType.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "screens/Floating3DItemOverlayUI.h"
#include "screens/Floating3DItemOverlayUIElement.h"

class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {};

/// A balloon that pays money for a rewarded ad.
class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    static constexpr int Prize = 500;

    /// The overlay it sits on, which decides its kind of money.
    OverlayTypes _moneyBubbleType{};
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    std::vector<Ref<Collider>> _colliders;

    /// The amount, whether the money is secondary, and the feedback to show.
    static inline Event<int, bool, const FeedbackList&> RewardedWatched;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override { _animator->SetTrigger("Hit"); }

private:
    std::string Placement() const { return "MoneyBubble" + EnumName(_moneyBubbleType); }
    bool IsSecondary() const { return _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI; }
    void OnRewardedAdWatched(const std::any& answer);
    void OnAnimEventOccuredNonParam();

    bool _blocked = false;
};
