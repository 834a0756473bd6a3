#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "screens/PopupUI.h"

class Animator;
class Button;
class Text;

/// Closes every level and moves on to the next by itself.
/// Open it with a `ValueList` whose first element says whether the level was won.
class LevelEndPopupUI : public PopupUI {
public:
    /// Its opening clip ends with the event "OpeningFinished"; the trigger "End" leads to "ClosingFinished".
    Ref<Animator> _levelEndAnimator;
    Ref<Text> _levelText;
    Ref<Utilities::AnimEventTriggerDetector> _eventTriggerDetector;
    /// Has no action: the popup needs no input.
    Ref<Button> _nextLevelButton;

    static inline Event<> NextLevelClicked, OnLevelEndPopUpOpen, OnLevelEndPopUpClose;

    /// The result it was last opened with, for the content to dress it by.
    bool IsWon() const { return _isWon; }

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void OnAnimEventOccured(const std::string& key);

    bool _isWon = false;
};
