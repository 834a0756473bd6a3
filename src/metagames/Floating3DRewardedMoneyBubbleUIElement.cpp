/*
 * Sells a fixed money prize for a rewarded ad. A tap requests the ad under this balloon's
 * placement, and the answer arrives through a bus listener that is attached only while the element
 * is enabled. A positive answer pops the balloon and raises RewardedWatched with the prize; the
 * pop clip's event then closes the overlay. `_blocked` spans the wait, so further taps ask for
 * nothing.
 */
#include "metagames/Floating3DRewardedMoneyBubbleUIElement.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "metagames/Rewards.h"

void Floating3DRewardedMoneyBubbleUIElement::OnCreate() {
    _animEventTriggerDetector->AnimEventOccuredNonParam.Add(
        this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    for (const auto& collider : _colliders) collider->SetEnabled(true);
    _blocked = false;
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this,
                            &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this,
                               &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (std::exchange(_blocked, true)) return;
    Rewards::Report("GD_Rewarded_PrizeBalloon_Pop",
                    MakeDictionary({{"Type", IsSecondary() ? "Secondary" : "Primary"}}));
    if (QuellarSDK::IsRewardedAdReady()) {
        QuellarSDK::ShowRewardedAd(Placement());
    } else {
        _blocked = false;
        FeedbackUI::ShowNoVideoAvailable();
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::any& answer) {
    // An empty result and an explicit false both differ from optional(true), so either one lifts
    // the block and lets the player tap again.
    if (Rewards::AnswerFor(Placement(), answer) != std::optional(true)) {
        _blocked = false;
        return;
    }
    _animator->SetTrigger("Pop");
    // After a payout `_blocked` stays true too; OnEnable is what restores both.
    for (const auto& collider : _colliders) collider->SetEnabled(false);
    RewardedWatched(Prize, IsSecondary(), FeedbackList{FeedbackType::ImageParticleFeedback});
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam() {
    GameManager::UIManager()->CloseOverlay(_moneyBubbleType);
}
