/*
 * Ties a countdown's display to one flag: starting sets it and sets the timer running, stopping
 * clears it and destroys the timer, and the per-frame update passes to the base only while it is
 * set.
 */
#include "minigames/phonegallery/PhoneGalleryCountdown.h"

namespace MiniGames::PhoneGalleryClean {

void PhoneGallery_CountdownManager::StartTimer() {
    _timerStarts = true;
    // A timer of any other type, or none, is left alone, though the display is already on.
    if (auto* timer = dynamic_cast<PhoneGallery_TimerBehaviour*>(_timerBehaviour.Get())) timer->StartTimer();
}

void PhoneGallery_CountdownManager::Stop() {
    _timerStarts = false;
    if (_timerBehaviour) _timerBehaviour->DestroyTimer();
}

void PhoneGallery_CountdownManager::SetRedColor() const {
    if (_timerText) _timerText->SetColor(Red);
}

void PhoneGallery_CountdownManager::OnUpdate() {
    if (_timerStarts) CountdownManager::OnUpdate();
}

}  // namespace MiniGames::PhoneGalleryClean
