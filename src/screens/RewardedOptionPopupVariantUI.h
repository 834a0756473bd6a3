#pragma once

#include "base/Event.h"
#include "core/utilities/AnimEventTriggerDetector.h"

class Animator;
class Button;

/// One showing of the second-chance offer, in its retry form.
class RewardedOptionPopupVariantUI : public Component {
public:
    /// Takes the triggers "WithDelay", "WithoutDelay" and "Close".
    Ref<Animator> _animator;
    Ref<Button> _retryButton, _noThanksButton;
    /// Relays "OnEnableFinished" (the buttons come alive), "CountdownEnded" and "Disabled" (closing has ended).
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

    Event<> RetryButtonClicked, NoThanksButtonClicked;

protected:
    void OnCreate() override;
    void OnEnable() override { _retryButtonClicked = false; }

    virtual void SendRewButtonEvent() { SendButtonEvent("UI_Button_SecondChance"); }
    virtual void SendNoThanksButtonEvent() { SendButtonEvent("UI_Button_SecondC_NoThanks"); }
    static void SendButtonEvent(const std::string& name);

private:
    void OnRetryPressed();
    void OnNoThanksPressed();
    void OnAnimEventOccured(const std::string& key);
    void SetButtonsInteractable(bool interactable);

    bool _retryButtonClicked = false;
};

/// The skip form: the ad skips the level, and declining retries it.
class RewardedOptionSkipUI : public RewardedOptionPopupVariantUI {
protected:
    void SendRewButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Skip"); }
    void SendNoThanksButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Retry"); }
};
