#pragma once

#include <vector>

#include "core/FeedbackType.h"
#include "screens/PanelUI.h"

class Button;
class GamePanelFeedbackHandler;
class Text;

/// The display over every level: its number, the money, the restart button and the vibration toggle.
/// It needs a primary `GamePanelFeedbackHandler` below it; a secondary one is optional.
class GamePanelUI : public PanelUI {
public:
    Ref<Text> _levelText;
    Ref<Button> _refreshLevelButton, _vibrateButton;
    Ref<GameObject> _vibrateOn, _vibrateOff;
    /// What makes way for the level-end popup and for micro-games.
    Ref<GameObject> _hideableObjects;

    static inline Event<> VibrationButtonClicked, RestartLevelClicked;

    void OpenHideableObjects();
    void CloseHideableObjects();

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void SetListening(bool listening);
    void FindFeedbackHandlers();
    void RefreshVibrationIcons();

    void OnRestartClicked();
    void OnVibrateClicked();
    void OnScored(int score, const FeedbackList& feedback);
    void OnSecondaryScored(int score, const FeedbackList& feedback);
    void OnLevelSessionStarted();
    void HideRestartButton();
    void ShowRestartButton();
    void OnRewardedGameOpened();
    void OnRewardedGameClosed();

    /// Every handler below the panel, inactive ones included, as found at the last opening.
    std::vector<Ref<GamePanelFeedbackHandler>> _feedbackHandlers;
    Ref<GamePanelFeedbackHandler> _primaryFeedbackHandler, _secondaryFeedbackHandler;
    bool _restartShownBeforeChestRoom = false;
};
