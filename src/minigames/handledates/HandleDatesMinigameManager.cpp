/*
 * Sets up one party and turns its dates into a win or a loss. Spots report wins and partners
 * report slaps to the level, which raises OnLevelComplete; the manager answers with the dance or
 * with the rewarded popup. The manager also carries the rose button's request for an ad to the bus
 * and the answer back to the panel. The rose and the popup share the same two rewarded overrides,
 * and _failed tells them apart.
 */
#include "minigames/handledates/HandleDatesMinigameManager.h"

#include "core/BusEvents.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "engine/motion/Tween.h"
#include "screens/FeedbackUI.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

// The level

void HandleDatesLevelManager::Initialize(Ref<HandleDatesInputManager> inputManager, Camera& camera,
                                         Ref<HandleDatesChatInteractionController> chatInteractionController) {
    // Cleared first, so a second Initialize does not list guests twice.
    NPC_Characters.clear();
    for (auto* guest : Object().GetAllInChildren<HandleDatesNPCBehaviour>()) NPC_Characters.emplace_back(guest);
    _chatInteractionController = std::move(chatInteractionController);
    for (const auto& spot : MeetAreas) {
        spot->Initialize(_chatInteractionController);
        spot->PartnerBehaviour->OnSlap.Add(this, &HandleDatesLevelManager::OnFailDates);
        spot->PartnerBehaviour->PlayboyController = PlayboyController;
        spot->OnSuccess.Add(this, &HandleDatesLevelManager::OnSuccessDate);
    }
    for (const auto& guest : NPC_Characters) guest->Initialize();
    PlayboyController->Initialize(std::move(inputManager), camera);
}

void HandleDatesLevelManager::StopTheMusic() const {
    // Only the light is stopped: it starts no new fade, while one under way runs to its end.
    if (IsHavingDiscoLight && DiscoLightBehaviour) DiscoLightBehaviour->IsFinished = true;
}

void HandleDatesLevelManager::OnSuccessDate() {
    StopTheMusic();
    // A rose is used up only when it won the date; a date won by answers leaves it in his hand for
    // the next one.
    if (PlayboyController->_haveSpecialGift && _chatInteractionController->FinishedWithGift) {
        PlayboyController->_flower->SetActive(false);
        PlayboyController->_haveSpecialGift = false;
        _chatInteractionController->FinishedWithGift = false;
    }
    PlayboyController->ChangeBackToWalking();
    // With two spots the first win gives 1 and the party goes on; the second gives 2 and ends it
    // 0.3 seconds later.
    if (++_successDateCounter == std::ssize(MeetAreas)) {
        Tween::Delay(this, 0.3f, [this] { OnLevelComplete(true); });
    }
}

void HandleDatesLevelManager::OnFailDates() {
    StopTheMusic();
    // Only the lost date's spot is still waiting, as Deactivate cleared the flag on those that
    // were won.
    const auto waiting = std::ranges::find_if(MeetAreas, [](const auto& spot) { return spot->Waiting; });
    if (waiting != MeetAreas.end()) PlayboyController->SwitchToSlapView(*(*waiting)->SlapViewFocusCenter);
    PlayboyController->Dispose();
    // The level is reported lost 0.9 seconds after the slap: 0.6 and then 0.3.
    Tween::Delay(this, 0.6f, [this] {
        PlayboyController->GetSlapped();
        Tween::Delay(this, 0.3f, [this] { OnLevelComplete(false); });
    });
}

// The manager

void HandleDatesMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _failed = false;
    _roseAdPending = false;
    // Kept for Finish, which must remove the listeners only if they were added, whatever the
    // setting says by then.
    _roseListening = GameConfig::IsRoseButtonRewarded();
    if (_roseListening) {
        QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &HandleDatesMinigameManager::OnRewardedAdWatched);
        _chatInteractionController->OnSpecialClicked.Add(this, &HandleDatesMinigameManager::OnRewardedPressed);
    }
    _currentLevel = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    if (_currentLevel->Skybox) _customSkyBox = _currentLevel->Skybox;
    _currentLevel->Initialize(_inputManager, *_camera, _chatInteractionController);
    _currentLevel->OnLevelComplete.Add(this, &HandleDatesMinigameManager::Finish);
}

void HandleDatesMinigameManager::OnJustAfterMiniGameActivated() {
    if (auto* follower = _camera->Object().Get<HandleDatesCameraFollower>()) follower->Initialize();
}

void HandleDatesMinigameManager::Finish(bool isSuccess) {
    // The rose's listener goes before the popup opens, so the popup's ad is not answered twice.
    if (_roseListening) {
        _roseListening = false;
        _chatInteractionController->OnSpecialClicked.Remove(this, &HandleDatesMinigameManager::OnRewardedPressed);
        QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this,
                                   &HandleDatesMinigameManager::OnRewardedAdWatched);
    }
    _currentLevel->OnLevelComplete.Remove(this, &HandleDatesMinigameManager::Finish);
    if (isSuccess) {
        _currentLevel->PlayboyController->SetMode(PlayboyMode::Dancing);
        Tween::Delay(this, 1.7f, [this] { FinishMiniGame(true, 1.7f); });
    } else {
        _failed = true;
        OpenRewardedPopup();
    }
}

void HandleDatesMinigameManager::OnRewardedPressed() {
    if (_failed) return MiniGameManager::OnRewardedPressed();
    // When no ad is ready nothing becomes pending and the date stays open for an answer or another
    // press.
    if (QuellarSDK::IsRewardedAdReady()) {
        _roseAdPending = true;
        QuellarSDK::ShowRewardedAd(RosePlacement);
    } else if (const auto ui = GameManager::UIManager()) {
        if (const auto toast = ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay)) {
            toast->ShowFeedBackText("No video available!");
        }
    }
}

void HandleDatesMinigameManager::OnRewardedAdWatched(const std::any& tuple_placement_result_as_obj) {
    if (_failed) return MiniGameManager::OnRewardedAdWatched(tuple_placement_result_as_obj);
    // Another payload type would make any_cast throw.
    const auto& result = std::any_cast<const RewardedResult&>(tuple_placement_result_as_obj);
    if (result.placement != RosePlacement || !_roseAdPending) return;
    // Cleared first, so that the same answer coming a second time stops at the test above and
    // cannot win the date twice.
    _roseAdPending = false;
    _chatInteractionController->SpecialButtonRewarded(result.rewarded);
}

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
