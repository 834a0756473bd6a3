#pragma once

#include <any>

#include "core/utilities/AnimEventTriggerDetector.h"
#include "screens/PopupUI.h"

class Animator;
class Button;
class Text;

/// A level-end popup that offers three times an amount of money for a rewarded ad.
/// Open it with a `ValueList`: whether to show a transition, and the amount.
class x3CollectPopupUI : public PopupUI {
public:
    Ref<Button> _x3Button, _noThanksButton;
    /// The trigger "End" leads to the event "ClosingFinished".
    Ref<Animator> _levelEndAnimator;
    Ref<Text> _moneyText;
    Ref<Utilities::AnimEventTriggerDetector> _eventTriggerDetector;

    static inline Event<> ClosingX3Screen;

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnX3Clicked();
    void OnNoThanksClicked();
    void OnRewardedResulted(const std::any& result);
    void OnAnimEventOccured(const std::string& key);
    void BeginClosing();

    bool _clickEnabled = true;
    int _x3Money = 0;
};
