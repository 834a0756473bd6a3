/*
 * Runs one showing of the offer at the pace of its animator. The buttons start disabled and come
 * alive on an animation event. Accepting is announced at once, while declining only starts the
 * closing animation, whose last event announces it.
 */
#include "screens/RewardedOptionPopupVariantUI.h"

#include "core/GameManager.h"
#include "core/config/GameConfig.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "screens/FeedbackUI.h"
#include "sdk/bus/QuellarSDK.h"

void RewardedOptionPopupVariantUI::OnCreate() {
    _retryButton->OnClick(this, &RewardedOptionPopupVariantUI::OnRetryPressed);
    _noThanksButton->OnClick(this, &RewardedOptionPopupVariantUI::OnNoThanksPressed);
    _animEventTriggerDetector->AnimEventOccured.Add(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
    SetButtonsInteractable(false);
    _animator->SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void RewardedOptionPopupVariantUI::SendButtonEvent(const std::string& name) {
    const float duration = GameManager::MiniGameSystemManager()->GetGameplayTime(true, false);
    QuellarSDK::SendAnalyticEvent(name, MakeDictionary({{"m_LevelDuration", duration}}),
                                  QuellarSDK::WithGameProgress());
}

void RewardedOptionPopupVariantUI::OnRetryPressed() {
    // `std::exchange` returns the old flag, so repeated presses while no ad is ready send the
    // analytics event once per enabling.
    if (!std::exchange(_retryButtonClicked, true)) SendRewButtonEvent();
    if (!QuellarSDK::IsRewardedAdReady()) {
        FeedbackUI::ShowNoVideoAvailable();
        return;
    }
    _noThanksButton->SetInteractable(false);
    _animator->SetTrigger("Close");
    RetryButtonClicked();
}

void RewardedOptionPopupVariantUI::OnNoThanksPressed() {
    SetButtonsInteractable(false);
    SendNoThanksButtonEvent();
    _animator->SetTrigger("Close");
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& key) {
    // The countdown's end takes the same path as a press, analytics event included.
    if (key == "CountdownEnded") OnNoThanksPressed();
    if (key == "OnEnableFinished") SetButtonsInteractable(true);
    // Accepting sets "Close" too; once RewardedOptionPopupUI has unsubscribed in OnBeforeClose, a
    // late "Disabled" no longer reaches it as a refusal.
    if (key == "Disabled") NoThanksButtonClicked();
}

void RewardedOptionPopupVariantUI::SetButtonsInteractable(bool interactable) {
    _retryButton->SetInteractable(interactable);
    _noThanksButton->SetInteractable(interactable);
}
