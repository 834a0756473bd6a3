#pragma once

#include <limits>

#include "screens/OverlayUI.h"

class Animator;
class Button;

/// Lets the prompt's closing clip report its end.
class AndroidRateUsPopUpAnimatorEvents : public Component {
public:
    bool EndingAnimFinished() const { return _endingAnimFinished; }
    void SetEndingAnimFinished(bool finished) { _endingAnimFinished = finished; }
    void OnEndingAnimFinishedAnimEvent() { _endingAnimFinished = true; }

private:
    bool _endingAnimFinished = false;
};

/// Asks the player to rate the game.
class AndroidRateUs : public OverlayUI {
public:
    /// With the states "Rate_Us_Opening" and "Rate_Us_Ending"; without the second, the prompt closes at once.
    Ref<Animator> _animator;
    Ref<Button> _rateButton, _noThanksButton;
    Ref<AndroidRateUsPopUpAnimatorEvents> _animEvents;
    /// How often `Enable` may open the prompt.
    int _maxShowCount = std::numeric_limits<int>::max();

    /// A schedule of the prompt's own, apart from `RateUsManager`'s. It stops for good once the player has rated.
    void Enable();
    /// Plays the closing clip, then closes through the registry.
    void Disable();
    void OnRateUsClicked();
    void OnNoThanksClicked();

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    /// False when the animator has no such state.
    bool PlayState(const std::string& state);
    Routine CloseAfterEnding();
};
