/*
 * Runs a watcher's loop of waiting and looking. One delayed trigger starts the look clip, then the
 * clip's own events switch the sight box on and off and schedule the next wait, so the loop goes
 * on only if the clip sends its closing key.
 */
#include "minigames/amazingpervert/Amazing_Enemy.h"

#include "engine/Random.h"

namespace MiniGames::Amazing_Minigame::Amazing_Scripts {

void Amazing_Enemy::InitEnemy() {
    _suspecting = false;
    _animEvent->AnimEventOccured.Add(this, &Amazing_Enemy::EvaluateEvent);
    // The random part keeps watchers out of step: the first look falls 3.5 to 5.5 s in.
    StartLookingSequence(FirstWait + Random::Range(0.f, FirstWaitSpread));
}

void Amazing_Enemy::OnDestroy() {
    if (_animEvent) _animEvent->AnimEventOccured.Remove(this, &Amazing_Enemy::EvaluateEvent);
}

void Amazing_Enemy::StartLookingSequence(float delay) {
    _tween.Cancel();
    _tween = Tween::Delay(this, delay, [this] {
        // Tested when the delay ends, not when it is set, because suspicion may begin during the
        // wait.
        if (!_suspecting) _animator->SetTrigger("LookingHere");
    });
}

void Amazing_Enemy::EvaluateEvent(const std::string& key) {
    if (key == "Warning") {
        _collider->SetEnabled(true);
        return;
    }
    // The next look comes 4.5 to 6 s after the end of this one.
    StartLookingSequence(NextWait + Random::Range(0.f, NextWaitSpread));
    _collider->SetEnabled(false);
    _suspecting = false;
}

void Amazing_Enemy::Suspecting(bool value) {
    if (!value && _suspecting) {
        _suspecting = false;
        _animator->SetTrigger("Safe");
        StartLookingSequence(NextWait + Random::Range(0.f, NextWaitSpread));
        return;
    }
    // Drops a look that was triggered but not yet taken up, so it cannot play after the suspicion.
    _animator->ResetTrigger("LookingHere");
    _animator->SetTrigger("Suspect");
    _suspecting = value;
}

}  // namespace MiniGames::Amazing_Minigame::Amazing_Scripts
