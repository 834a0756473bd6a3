#pragma once

#include "minigames/common/Countdown.h"

namespace MiniGames::PhoneGalleryClean {

using PhoneGallery_Timer = ShirtCleaning_Minigame::ShirtCleaning_Scripts::Timer;

/// A countdown that waits to be started.
class PhoneGallery_TimerBehaviour : public ShirtCleaning_Minigame::ShirtCleaning_Scripts::TimerBehaviour {
public:
    void StartTimer() { _run = true; }

protected:
    void OnStart() override { Prepare(false); }
};

/// Shows a countdown once it has been started, and freezes on the last values when stopped.
class PhoneGallery_CountdownManager : public ShirtCleaning_Minigame::ShirtCleaning_Scripts::CountdownManager {
public:
    static constexpr Color Red = Color::Hex(0xff4d6d);

    /// Starts the display and its timer.
    void StartTimer();
    /// Freezes the display and destroys the timer.
    void Stop();
    void SetRedColor() const;

    bool IsShowing() const { return _timerStarts; }

protected:
    void OnUpdate() override;

private:
    bool _timerStarts = false;
};

}  // namespace MiniGames::PhoneGalleryClean
