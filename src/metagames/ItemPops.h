#pragma once

#include <any>

#include "core/microgame/MicroGameManager.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// What the three item offers share: a screen that shows one of the mini-game's locked items, played by an animator
/// whose "Open" clip ends with "FinishWatched" and whose "Close" clip ends with "FinishUnwatched".
class ItemPopMicroGame : public MicroGameManager {
public:
    /// Triggers "Start", "Open" and "Close".
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTrigger;
    Ref<Button> _rewardedButton, _noThanksButton;
    Ref<Image> _changeableShowRewardedObjectImage;
    Ref<Text> _changeableShowRewardedObjectName;

    /// The canvas's distance in front of the camera while open.
    static constexpr float PlaneDistance = 0.35f;

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;
    void OnRewardedAdWatched(const std::any& answer) override;
    int OfferedItem() const { return _itemToChange; }

protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void SetButtonsActive() override;
    void SetButtonsDeactive() override;
    void HandleMicroGameClosing(bool rewardedWatched) override;
    void OnAnimEventOccured(const std::string& key);

    /// Whether the template can show the mini-game's items at all.
    bool ShowsItemsOf(bool is2D, bool is3D) const { return (is2D && Is2DGame) || (is3D && !Is2DGame); }
    static bool HasLockedItem(MiniGameTypes miniType);
    /// The offered item goes into use; the one it replaces stays owned.
    void GrantItem() const;

    int _itemToChange = 0;

private:
    void ClickRewarded() { OnRewardedPressed(); }
    void ClickNoThanks() { OnNoThanksClicked(); }
};

/// An item for a rewarded ad.
class Sashimi : public ItemPopMicroGame {
protected:
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};

/// The same offer as a gift box.
class MysteryBox : public ItemPopMicroGame {
protected:
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};

/// An item for primary money, followed by an interstitial.
class SashimiWithMoney : public ItemPopMicroGame {
public:
    Ref<Text> _moneyText;

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;
    void OnRewardedPressed() override;
    void OnRewardedAdWatched(const std::any& answer) override { MicroGameManager::OnRewardedAdWatched(answer); }
    int Price() const { return _prize; }

protected:
    void OnJustBeforeMicroGameActivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;

private:
    int _prize = 0;
};

namespace RewardedPopups {
NAMED_ENUM(RewardedPopupType, Sashimi, Mystery);
}

/// The older, canvas form of the item offer. Nothing in the game opens it.
class RewardedPopupBase : public Component {
public:
    using RewardedPopupType = RewardedPopups::RewardedPopupType;

    RewardedPopupType _popupType = RewardedPopupType::Sashimi;
    Ref<Button> _rewardedButton, _noThanksButton;

    Event<> PopupOpened, PopupClosed;

    /// The item that the older offer hands out.
    static constexpr int OfferedItem = 2;

    virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) = 0;
    virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) = 0;

    void ShowPopup(MiniGameTypes type);
    void HidePopup();
    void OnRewardedPressed();
    void OnRewardedAdWatched(const std::any& answer);
    void OnNoThanksClicked();

protected:
    virtual void HandleOpenPopup() = 0;
    virtual void HandleClosePopup(bool /*rewardedWatched*/) { HidePopup(); }
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;

    std::string Placement() const { return EnumName(_miniGameTypes) + EnumName(_popupType); }
    void SetButtonsInteractable(bool interactable) const;

    MiniGameTypes _miniGameTypes{};
};

class RegularRewardedPopup : public RewardedPopupBase {
public:
    /// Triggers "Start", "Open" and "Close"; the closing clips end with "Finish".
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTrigger;

    bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) override;
    bool CheckEndMicroGameCanBeOpened(MiniGameTypes) override { return false; }
    void OnAnimEventOccured(const std::string& key);

protected:
    void HandleOpenPopup() override;
    void HandleClosePopup(bool rewardedWatched) override;
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};
