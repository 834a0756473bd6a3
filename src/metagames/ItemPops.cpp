/*
 * Runs the offers that unlock a mini-game item for an ad or for primary money, as micro games and
 * as a separate popup. An offer first checks that it may open, then attaches its buttons and
 * animator events, and a button press leads to a grant or a refusal. Closing is driven by
 * animation: the code only sets a trigger, and the clip's finish event does the real teardown. The
 * offered item and price are fixed at activation, so later steps must not run before it.
 */
#include "metagames/ItemPops.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "metagames/RewardedObjectManager.h"
#include "metagames/Rewards.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/GamePanelUI.h"

// What the offers share

bool ItemPopMicroGame::HasLockedItem(MiniGameTypes miniType) {
    return !RewardedObjectManager::LockedItems(miniType).empty();
}

bool ItemPopMicroGame::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool, bool is2D,
                                                 bool is3D, int, bool restarted) {
    // A restarted level gets no offer, and neither does a mini-game whose items are all owned; the
    // activation step relies on that second check.
    return !restarted && hasRewardedObjects && ShowsItemsOf(is2D, is3D) && HasLockedItem(miniType);
}

void ItemPopMicroGame::OnJustBeforeMicroGameActivated() {
    const std::vector<int> locked = RewardedObjectManager::LockedItems(_miniGameType);
    // The pick indexes the list of locked items, not the item numbers: with items 2 and 5 locked,
    // index 1 offers item 5. An empty list would make at() throw.
    _itemToChange = locked.at(size_t(Random::Range(0, int(locked.size()))));
    _animEventTrigger->AnimEventOccured.Add(this, &ItemPopMicroGame::OnAnimEventOccured);
    _rewardedButton->OnClick(this, &ItemPopMicroGame::ClickRewarded);
    _noThanksButton->OnClick(this, &ItemPopMicroGame::ClickNoThanks);

    // Item numbers start at 1 here and sprites at 0, so item 3 shows sprite 2. The sprite's name
    // doubles as the caption.
    const SpritePtr& picture =
        MiniGameSystemManager::CurrentMiniGameManager->RewardedObjectSprites().at(size_t(_itemToChange - 1));
    _changeableShowRewardedObjectImage->SetSprite(picture);
    _changeableShowRewardedObjectName->SetText(picture->Name);
    _canvas->PlaneDistance = PlaneDistance;
}

void ItemPopMicroGame::OnJustAfterMicroGameActivated() {
    _camera->Object().SetActive(false);
    _camera->Object().SetActive(true);
    _animator->SetTrigger("Start");
}

void ItemPopMicroGame::OnJustBeforeMicroGameDeActivated() {
    _animEventTrigger->AnimEventOccured.Remove(this, &ItemPopMicroGame::OnAnimEventOccured);
    _rewardedButton->Clicked.Remove(this, &ItemPopMicroGame::ClickRewarded);
    _noThanksButton->Clicked.Remove(this, &ItemPopMicroGame::ClickNoThanks);
}

void ItemPopMicroGame::OnAnimEventOccured(const std::string& key) {
    if (key != "FinishWatched" && key != "FinishUnwatched") return;
    // Detached before deactivation, so a finish event that comes twice cannot deactivate the micro
    // game twice. Keys other than the two finish keys leave the listener in place.
    _animEventTrigger->AnimEventOccured.Remove(this, &ItemPopMicroGame::OnAnimEventOccured);
    DeActivateMicroGame(key == "FinishWatched");
}

void ItemPopMicroGame::OnRewardedAdWatched(const std::any& answer) {
    // Unlocked for whatever answer comes, so that a failed ad leaves the player free to try again
    // or decline. An own reward locks them again, which keeps a second press out while the closing
    // clip plays.
    SetButtonsActive();
    if (!IsOwnReward(answer)) return;
    SetButtonsDeactive();
    GrantItem();
    HandleMicroGameClosing(true);
}

void ItemPopMicroGame::GrantItem() const {
    // The item in use is demoted first. In the reverse order two items would be Selected when
    // GetSelectedItem looks, and the new one could be the one demoted.
    RewardedObjectManager::SetItemData(_miniGameType, RewardedObjectManager::GetSelectedItem(_miniGameType),
                                       ItemStatus::Unlock);
    RewardedObjectManager::SetItemData(_miniGameType, _itemToChange, ItemStatus::Selected);
}

void ItemPopMicroGame::SetButtonsActive() {
    _rewardedButton->SetInteractable(true);
    _noThanksButton->SetInteractable(true);
}

void ItemPopMicroGame::SetButtonsDeactive() {
    _rewardedButton->SetInteractable(false);
    _noThanksButton->SetInteractable(false);
}

// Starts the closing clip and returns. The clip's finish key later reaches OnAnimEventOccured,
// which passes the same watched or unwatched result to DeActivateMicroGame.
void ItemPopMicroGame::HandleMicroGameClosing(bool rewardedWatched) {
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

// The three offers

void Sashimi::HandleRewardedButtonEvent() {
    Rewards::Report("UI_Button_Rewarded_ItemPop");
}

void Sashimi::HandleNoThanksButtonEvent() {
    Rewards::Report("UI_Button_ItemPop_NoThanks");
}

void MysteryBox::HandleRewardedButtonEvent() {
    Rewards::Report("UI_Button_Rewarded_GiftBox");
}

void MysteryBox::HandleNoThanksButtonEvent() {
    Rewards::Report("UI_Button_GiftBox_NoThanks");
}

bool SashimiWithMoney::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool, bool is2D,
                                                 bool is3D, int prize, bool restarted) {
    // A prize of 0 means there is nothing to sell. Otherwise the score must cover the prize in
    // full: with a prize of 300, a score of 300 opens the offer and 299 does not.
    if (restarted || !hasRewardedObjects || prize == 0 || !ShowsItemsOf(is2D, is3D)) return false;
    return GameDataManager::Score() >= prize && HasLockedItem(miniType);
}

void SashimiWithMoney::OnJustBeforeMicroGameActivated() {
    ItemPopMicroGame::OnJustBeforeMicroGameActivated();
    // Read once per activation, so the price on the label is the one that is checked and charged
    // at the press.
    _prize = MiniGameSystemManager::CurrentMiniGameManager->ObjectPrizeForSashimiWithMoney;
    _moneyText->SetText(std::to_string(_prize));
}

void SashimiWithMoney::OnRewardedPressed() {
    HandleRewardedButtonEvent();
    // The balance is tested again at the press. A player who is short leaves here before the
    // buttons lock, so declining still works.
    if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
    SetButtonsDeactive();
    // Nothing waits for the interstitial's outcome: the money is spent and the item granted in
    // this same call.
    QuellarSDK::ShowInterstitialAd();
    Managers::VibrationManager::Vibrate(HapticTypes::SoftImpact);
    GameDataManager::OnSpendMoney(_prize);
    GrantItem();
    HandleMicroGameClosing(true);
}

void SashimiWithMoney::HandleRewardedButtonEvent() {
    Rewards::Report("UI_Button_Item_Buy");
}

void SashimiWithMoney::HandleNoThanksButtonEvent() {
    Rewards::Report("UI_Button_Item_NoThanks");
}

// The older popup

void RewardedPopupBase::SetButtonsInteractable(bool interactable) const {
    _rewardedButton->SetInteractable(interactable);
    _noThanksButton->SetInteractable(interactable);
}

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
    SetButtonsInteractable(true);
    // Stops scaled time until HidePopup sets the scale to 1, whatever it was before. Each
    // ShowPopup therefore needs its HidePopup, which also drops the three listeners added below.
    Time::SetScale(0);
    _miniGameTypes = type;
    _rewardedButton->OnClick(this, &RewardedPopupBase::OnRewardedPressed);
    _noThanksButton->OnClick(this, &RewardedPopupBase::OnNoThanksClicked);
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &RewardedPopupBase::OnRewardedAdWatched);
    PopupOpened();
    Object().SetActive(true);
    HandleOpenPopup();
    GameManager::UIManager()->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel)->CloseHideableObjects();
}

void RewardedPopupBase::HidePopup() {
    Time::SetScale(1);
    _rewardedButton->Clicked.Remove(this, &RewardedPopupBase::OnRewardedPressed);
    _noThanksButton->Clicked.Remove(this, &RewardedPopupBase::OnNoThanksClicked);
    QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &RewardedPopupBase::OnRewardedAdWatched);
    PopupClosed();
    Object().SetActive(false);
    GameManager::UIManager()->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel)->OpenHideableObjects();
    Rewards::Report("GD_LevelComplete", MakeDictionary({{"ScreenName", EnumName(_popupType)}}));
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
}

void RewardedPopupBase::OnRewardedPressed() {
    SetButtonsInteractable(false);
    HandleRewardedButtonEvent();
    // Without an ad no answer will come to unlock the buttons, so they are released here. With
    // one, they stay locked until OnRewardedAdWatched, which builds the same placement string to
    // recognise its answer.
    if (!Rewards::AdReadyOrToast()) {
        SetButtonsInteractable(true);
        return;
    }
    QuellarSDK::ShowRewardedAd(Placement());
}

void RewardedPopupBase::OnRewardedAdWatched(const std::any& answer) {
    SetButtonsInteractable(true);
    if (Rewards::AnswerFor(Placement(), answer) != std::optional(true)) return;
    SetButtonsInteractable(false);
    // Clears the selection among items 0 to 2 before item 2 takes it: if item 1 was in use, it
    // becomes Unlock and item 2 becomes Selected.
    for (int item = 0; item <= OfferedItem; ++item) {
        if (RewardedObjectManager::GetItemData(_miniGameTypes, item) == ItemStatus::Selected) {
            RewardedObjectManager::SetItemData(_miniGameTypes, item, ItemStatus::Unlock);
        }
    }
    RewardedObjectManager::SetItemData(_miniGameTypes, OfferedItem, ItemStatus::Selected);
    HandleClosePopup(true);
}

void RewardedPopupBase::OnNoThanksClicked() {
    SetButtonsInteractable(false);
    HandleNoThanksButtonEvent();
    HandleClosePopup(false);
}

bool RegularRewardedPopup::CheckFrontMicroGameCanBeOpened(MiniGameTypes type) {
    return !GameManager::UIManager()->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI) &&
           RewardedObjectManager::GetItemData(type, OfferedItem) == ItemStatus::Lock;
}

void RegularRewardedPopup::HandleOpenPopup() {
    _animator->SetTrigger("Start");
    _animEventTrigger->AnimEventOccured.Add(this, &RegularRewardedPopup::OnAnimEventOccured);
}

// Replaces the base behaviour of hiding at once. The popup stays up, with time stopped, until the
// clip raises "Finish" and OnAnimEventOccured calls HidePopup.
void RegularRewardedPopup::HandleClosePopup(bool rewardedWatched) {
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void RegularRewardedPopup::OnAnimEventOccured(const std::string& key) {
    if (key != "Finish") return;
    // ShowPopup adds this listener anew through HandleOpenPopup, so leaving it attached would run
    // HidePopup more than once on a later closing.
    _animEventTrigger->AnimEventOccured.Remove(this, &RegularRewardedPopup::OnAnimEventOccured);
    HidePopup();
}

void RegularRewardedPopup::HandleRewardedButtonEvent() {
    Rewards::Report("UI_Button_Rewarded_ItemPop");
}

void RegularRewardedPopup::HandleNoThanksButtonEvent() {
    Rewards::Report("UI_Button_ItemPop_NoThanks");
}
