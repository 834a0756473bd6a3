#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/PopupUI.h"

class RewardedOptionPopupVariantUI;

/// Offers a second chance for a rewarded ad. It only asks: the mini-game shows the ad and acts on the answer.
/// Open it with an index into `Templates`, or with nothing for the first.
class RewardedOptionPopupUI : public PopupUI {
public:
    /// Each holds a `RewardedOptionPopupVariantUI` on a direct child of its root.
    std::vector<Template<GameObject>> Templates;

    /// The player accepted, and an ad is ready.
    static inline Event<> WatchRewardedButtonClicked;
    /// The player declined, or the countdown ran out.
    static inline Event<> NoThanksClicked;

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void OnRetryButtonClicked();
    void OnNoThanksButtonClicked();

    Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};
