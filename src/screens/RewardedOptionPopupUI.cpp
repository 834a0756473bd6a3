/*
 * Shows one variant of the offer and passes the player's answer on. Opening copies a template
 * under this object and subscribes to the copy's two answers; each answer raises a static event
 * and then asks for the popup to close. Closing unsubscribes first and destroys the copy
 * afterwards.
 */
#include "screens/RewardedOptionPopupUI.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/ui/RectTransform.h"
#include "screens/RewardedOptionPopupVariantUI.h"
#include "screens/ScreenParameters.h"

void RewardedOptionPopupUI::OnBeforeOpen(const Value& parameters) {
    const int index = parameters.IsEmpty() ? 0 : ScreenParameters::As<int>(parameters);
    // A negative index becomes a huge size_t, so `at` throws for it just as for one past the end.
    GameObject& copy = Templates.at(size_t(index)).Instantiate(Object());
    _currentPopupObject = copy.GetInChildren<RewardedOptionPopupVariantUI>(true);
    RectTransform::Of(_currentPopupObject->Object()).Stretched();
    _currentPopupObject->RetryButtonClicked.Add(this, &RewardedOptionPopupUI::OnRetryButtonClicked);
    _currentPopupObject->NoThanksButtonClicked.Add(this, &RewardedOptionPopupUI::OnNoThanksButtonClicked);
}

// There is no variant to put away when the opening failed.
void RewardedOptionPopupUI::OnBeforeClose() {
    if (!_currentPopupObject) return;
    _currentPopupObject->RetryButtonClicked.RemoveAll(this);
    _currentPopupObject->NoThanksButtonClicked.RemoveAll(this);
}

void RewardedOptionPopupUI::OnAfterClose() {
    // The parent of the variant's object is the copied root, so the whole copy goes and not just
    // the variant.
    if (_currentPopupObject) _currentPopupObject->Object().Parent()->Destroy();
    _currentPopupObject = nullptr;
}

void RewardedOptionPopupUI::OnRetryButtonClicked() {
    WatchRewardedButtonClicked();
    GameManager::UIManager()->CloseCurrentPopup();
}

void RewardedOptionPopupUI::OnNoThanksButtonClicked() {
    NoThanksClicked();
    GameManager::UIManager()->CloseCurrentPopup();
}
