/*
 * Connects level, mini-game and chest-room events to the panel's counters, restart button and
 * hideable objects. Opening subscribes, then finds and initializes the feedback handlers; closing
 * unsubscribes and disposes of them. A score event goes to the handler of its kind, which counts
 * and plays effects, while the start of a session sets the texts without animation. Button clicks
 * are passed on through static events, so restarting the level and switching the vibration setting
 * are left to their listeners.
 */
#include "screens/GamePanelUI.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/data/GameDataManager.h"
#include "core/levels/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "metagames/RewardedKeysManager.h"
#include "screens/GamePanelFeedbackHandler.h"
#include "screens/LevelEndPopupUI.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

// Returns the first match in list order, or null if there is none. The panel drives just that one,
// so a second handler of the same type stays idle.
Ref<GamePanelFeedbackHandler> FirstOfType(const std::vector<Ref<GamePanelFeedbackHandler>>& handlers,
                                          FeedbackHandlerType type) {
    for (const auto& handler : handlers) {
        if (handler->FeedbackHandlerType == type) return handler;
    }
    return nullptr;
}

// The count runs once, while each entry of the list plays its own effect. An empty list leaves the
// count alone.
void ShowChange(GamePanelFeedbackHandler& handler, int score, const FeedbackList& feedback) {
    handler.PlayUIScoreAnimation(score);
    for (FeedbackType type : feedback) handler.PlayFeedbackAnimation(score, type);
}

}  // namespace

void GamePanelUI::OpenHideableObjects() {
    _hideableObjects->SetActive(true);
}

void GamePanelUI::CloseHideableObjects() {
    _hideableObjects->SetActive(false);
}

void GamePanelUI::OnBeforeOpen(const Value&) {
    SetListening(true);
    FindFeedbackHandlers();
    // The primary handler is required and used unchecked. The secondary may be null, so its uses
    // test it first.
    _primaryFeedbackHandler->Initialize();
    if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->Initialize();
    RefreshVibrationIcons();
    OpenHideableObjects();
}

void GamePanelUI::OnBeforeClose() {
    // Events stop before the handlers are disposed of, so no score reaches one that has been shut
    // down.
    SetListening(false);
    _primaryFeedbackHandler->Dispose();
    if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->Dispose();
    CloseHideableObjects();
}

// One table serves both directions, so a subscription added here is also dropped on closing. A
// handler left subscribed would run twice per event after the next opening.
void GamePanelUI::SetListening(bool listening) {
    // Generic, because the events carry different arguments and their member pointers therefore
    // differ in type.
    const auto wire = [&](auto& event, auto method) {
        listening ? event.Add(this, method) : event.Remove(this, method);
    };
    wire(_refreshLevelButton->Clicked, &GamePanelUI::OnRestartClicked);
    wire(_vibrateButton->Clicked, &GamePanelUI::OnVibrateClicked);
    wire(LevelManager::Scored, &GamePanelUI::OnScored);
    wire(LevelManager::NonMiniGameRelatedScoreUpdated, &GamePanelUI::OnScored);
    wire(LevelManager::SecondaryScored, &GamePanelUI::OnSecondaryScored);
    wire(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated, &GamePanelUI::OnSecondaryScored);
    wire(LevelManager::LevelSessionStarted, &GamePanelUI::OnLevelSessionStarted);
    wire(MiniGameSystemManager::MiniGameStartedWithHideRestartOption, &GamePanelUI::HideRestartButton);
    wire(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption, &GamePanelUI::ShowRestartButton);
    wire(RewardedKeysManager::RewardedGameOpened, &GamePanelUI::OnRewardedGameOpened);
    wire(LevelEndPopupUI::OnLevelEndPopUpOpen, &GamePanelUI::CloseHideableObjects);
}

void GamePanelUI::FindFeedbackHandlers() {
    const auto found = Object().GetAllInChildren<GamePanelFeedbackHandler>(true);
    _feedbackHandlers.assign(found.begin(), found.end());
    _primaryFeedbackHandler = FirstOfType(_feedbackHandlers, FeedbackHandlerType::Primary);
    _secondaryFeedbackHandler = FirstOfType(_feedbackHandlers, FeedbackHandlerType::Secondary);
}

void GamePanelUI::RefreshVibrationIcons() {
    _vibrateOn->SetActive(GameDataManager::IsVibrateEnabled());
    _vibrateOff->SetActive(!GameDataManager::IsVibrateEnabled());
}

void GamePanelUI::OnRestartClicked() {
    // The play time is read and reported before the restart is raised, since a listener may start
    // the level afresh.
    const float duration = GameManager::MiniGameSystemManager()->GetGameplayTime(true, true);
    QuellarSDK::SendAnalyticEvent("UI_Button_Refresh", MakeDictionary({{"m_LevelDuration", duration}}),
                                  QuellarSDK::WithGameProgress());
    RestartLevelClicked();
}

void GamePanelUI::OnVibrateClicked() {
    // Raised before the refresh: the icons are drawn from the stored setting, which a listener
    // must have changed by then.
    VibrationButtonClicked();
    RefreshVibrationIcons();
}

void GamePanelUI::OnScored(int score, const FeedbackList& feedback) {
    ShowChange(*_primaryFeedbackHandler, score, feedback);
}

void GamePanelUI::OnSecondaryScored(int score, const FeedbackList& feedback) {
    if (_secondaryFeedbackHandler) ShowChange(*_secondaryFeedbackHandler, score, feedback);
}

void GamePanelUI::OnLevelSessionStarted() {
    // The index counts from zero, so index 0 reads "Level 1". Adding in 64 bits keeps the largest
    // int from overflowing.
    _levelText->SetText(fmt::format("Level {}", LevelManager::Session().CurrentLevelIndex() + int64_t{1}));
    _primaryFeedbackHandler->SetCurrentUIScoreText();
    if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->SetCurrentUIScoreText();
    // Brings back what the opening of the level-end popup hid.
    OpenHideableObjects();
}

void GamePanelUI::HideRestartButton() {
    _refreshLevelButton->Object().SetActive(false);
}

void GamePanelUI::ShowRestartButton() {
    _refreshLevelButton->Object().SetActive(true);
}

void GamePanelUI::OnRewardedGameOpened() {
    // The button may already be hidden by a mini-game, so its state is kept and put back on
    // closing, rather than the button simply being shown. It must be read before the next line
    // hides it.
    _restartShownBeforeChestRoom = _refreshLevelButton->Object().ActiveSelf();
    HideRestartButton();
    // Subscribed for a single closing; the handler removes itself when it runs.
    RewardedKeysManager::RewardedGameClosed.Add(this, &GamePanelUI::OnRewardedGameClosed);
}

void GamePanelUI::OnRewardedGameClosed() {
    RewardedKeysManager::RewardedGameClosed.Remove(this, &GamePanelUI::OnRewardedGameClosed);
    _refreshLevelButton->Object().SetActive(_restartShownBeforeChestRoom);
}
