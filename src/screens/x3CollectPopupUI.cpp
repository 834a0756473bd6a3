/*
 * Runs a popup that triples an amount in return for an ad. Opening subscribes to both buttons, the
 * animation events and the ad result, and closing takes all of these back. `_clickEnabled` lets
 * one choice through: it goes off when an ad is requested or the closing begins, and on again
 * after the next opening. The end animation runs first, and its event closes the popup.
 */
#include "screens/x3CollectPopupUI.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/FeedbackUI.h"
#include "screens/ScreenParameters.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

constexpr std::string_view Placement = "x3CollectPopup";
constexpr std::string_view RewardedResulted = "MediationRVHandle_OnRewardedResulted";

}  // namespace

void x3CollectPopupUI::OnBeforeOpen(const Value&) {
    _x3Button->OnClick(this, &x3CollectPopupUI::OnX3Clicked);
    _noThanksButton->OnClick(this, &x3CollectPopupUI::OnNoThanksClicked);
    _eventTriggerDetector->AnimEventOccured.Add(this, &x3CollectPopupUI::OnAnimEventOccured);
    QuellarSDK::AddListener(RewardedResulted, this, &x3CollectPopupUI::OnRewardedResulted);
}

void x3CollectPopupUI::OnAfterOpen(const Value& parameters) {
    if (ScreenParameters::Element<bool>(parameters, 0)) {
        GameManager::UIManager()->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    }
    // The label shows the same tripled amount that OnRewardedResulted pays: 50 becomes 150.
    _x3Money = ScreenParameters::Element<int>(parameters, 1) * 3;
    _moneyText->SetText(std::to_string(_x3Money));
    _clickEnabled = true;
}

void x3CollectPopupUI::OnBeforeClose() {
    _x3Button->Clicked.RemoveAll(this);
    _noThanksButton->Clicked.RemoveAll(this);
    _eventTriggerDetector->AnimEventOccured.RemoveAll(this);
    QuellarSDK::RemoveListener(RewardedResulted, this, &x3CollectPopupUI::OnRewardedResulted);
}

void x3CollectPopupUI::OnX3Clicked() {
    if (!_clickEnabled) return;
    if (!QuellarSDK::IsRewardedAdReady()) {
        FeedbackUI::ShowNoVideoAvailable();
        return;
    }
    // Goes off before the ad is shown, so neither button reacts while the result is pending.
    // Without a ready ad the clicks stay enabled for another try.
    _clickEnabled = false;
    QuellarSDK::ShowRewardedAd(Placement);
}

void x3CollectPopupUI::OnNoThanksClicked() {
    if (_clickEnabled) BeginClosing();
}

void x3CollectPopupUI::OnRewardedResulted(const std::any& result) {
    const auto& [placement, rewarded] = std::any_cast<const RewardedResult&>(result);
    // Results for other placements can arrive under the same event name and must not pay out here.
    if (placement != Placement) return;
    if (rewarded) MiniGameSystemManager::CurrentMiniGameManager->GainScore(_x3Money, {});
    // An ad that ends without a reward closes the popup too, but pays nothing.
    BeginClosing();
}

void x3CollectPopupUI::OnAnimEventOccured(const std::string& key) {
    if (key == "ClosingFinished") GameManager::UIManager()->CloseCurrentPopup();
}

void x3CollectPopupUI::BeginClosing() {
    _clickEnabled = false;
    _levelEndAnimator->SetTrigger("End");
    ClosingX3Screen();
}
