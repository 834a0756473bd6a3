/*
 * Opens a micro-game as a pause over the mini-game, and settles the item it offers. Opening stops
 * time, shows the buttons and listens for the ad's answer; closing undoes this. In between, the
 * player either earns the item through a rewarded ad or declines, and both ways end in
 * `HandleMicroGameClosing`, which is told which it was.
 */
#include "core/microgame/MicroGameManager.h"

#include "core/BusEvents.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Time.h"
#include "metagames/RewardedObjectManager.h"
#include "screens/FeedbackUI.h"
#include "screens/GamePanelUI.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

/// The item that a micro-game hands out unless it says otherwise.
constexpr int OfferedItem = 2;

GamePanelUI& Panel() {
    return *GameManager::UIManager()->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel);
}

}  // namespace

void MicroGameManager::ActivateMicroGame(MiniGameTypes type) {
    if (Is2DGame) {
        const Camera& behind = *MiniGameSystemManager::CurrentMiniGameManager->MiniGameCamera();
        _camera->Object().SetPosition(behind.Object().Position()).SetRotation(behind.Object().Rotation());
        _camera->FieldOfView = behind.FieldOfView;
    }
    _miniGameType = type;
    OnJustBeforeMicroGameActivated();
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    Object().SetActive(true);
    // Scaled time stands still until `DeActivateMicroGame` sets the scale to 1, whatever it was
    // before.
    Time::SetScale(0);
    SetButtonsActive();
    QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &MicroGameManager::OnRewardedAdWatched);
    Panel().CloseHideableObjects();
    OnJustAfterMicroGameActivated();
    Started();
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
    OnJustBeforeMicroGameDeActivated();
    QuellarSDK::SendAnalyticEvent("GD_LevelComplete", MakeDictionary({{"ScreenName", EnumName(_microGameType)}}),
                                  QuellarSDK::WithGameProgress());
    Object().SetActive(false);
    Time::SetScale(1);
    SetButtonsDeactive();
    QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &MicroGameManager::OnRewardedAdWatched);
    Panel().OpenHideableObjects();
    OnJustAfterMicroGameDeActivated();
    Finished(rewardedWatched);
}

bool MicroGameManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes miniType, bool, bool, bool, int, bool restarted) {
    // Once the item is no longer locked, there is nothing left to offer.
    return !restarted && RewardedObjectManager::GetItemData(miniType, OfferedItem) == ItemStatus::Lock;
}

void MicroGameManager::OnRewardedPressed() {
    // Switched off before the ad is requested, so a second press cannot request another.
    SetButtonsDeactive();
    HandleRewardedButtonEvent();
    if (QuellarSDK::IsRewardedAdReady()) {
        QuellarSDK::ShowRewardedAd(Placement());
    } else {
        FeedbackUI::ShowNoVideoAvailable();
        SetButtonsActive();
    }
}

void MicroGameManager::OnRewardedAdWatched(const std::any& placementAndResult) {
    SetButtonsActive();
    // An answer for another placement, or one without a reward, leaves the buttons on for another
    // try.
    if (!IsOwnReward(placementAndResult)) return;
    SetButtonsDeactive();
    // Leaves one selected item among these. With item 1 selected and item 2 locked, item 1 becomes
    // unlocked and item 2 selected.
    for (int item = 0; item <= OfferedItem; ++item) {
        if (RewardedObjectManager::GetItemData(_miniGameType, item) == ItemStatus::Selected) {
            RewardedObjectManager::SetItemData(_miniGameType, item, ItemStatus::Unlock);
        }
    }
    RewardedObjectManager::SetItemData(_miniGameType, OfferedItem, ItemStatus::Selected);
    HandleMicroGameClosing(true);
}

void MicroGameManager::OnNoThanksClicked() {
    SetButtonsDeactive();
    HandleNoThanksButtonEvent();
    HandleMicroGameClosing(false);
}

bool MicroGameManager::IsOwnReward(const std::any& placementAndResult) const {
    // The cast throws if the event carries anything but a `RewardedResult`.
    const auto& result = std::any_cast<const RewardedResult&>(placementAndResult);
    return result.rewarded && result.placement == Placement();
}
