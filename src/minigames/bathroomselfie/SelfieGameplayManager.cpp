/*
 * Scrolls the arrow strip left and works out from its position which arrow is current, when to
 * halt for a tutorial and when the game is over. The distance is folded into equal periods, each
 * with its swipe zone at the end. `_arrowAssigned` and `_arrowOutOfRange` keep the steps for
 * entering and missing a zone from repeating every frame.
 */
#include "minigames/bathroomselfie/SelfieGameplayManager.h"

#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "minigames/bathroomselfie/BathroomSelfieMinigameManager.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void SelfieGameplayManager::OnStart() {
    CurrentArrow = Arrows.at(0);
    ActiveGameplay(false);
}

void SelfieGameplayManager::IterateArrow() {
    // After a call `_index` is one past the current arrow; when all are used, the last one stays
    // current.
    if (_index >= std::ssize(Arrows)) return;
    CurrentArrow = Arrows[_index];
    ++_index;
}

void SelfieGameplayManager::OnUpdate() {
    if (_gameplayFinished) return;
    Vec2 strip = _arrowGroup->AnchoredPosition();
    if (strip.x <= End) {
        _gameplayFinished = true;
        BathroomSelfieMinigameManager::Instance->Finish(true);
    }
    // The strip stands still until something clears `IsTutoring`.
    if (Tutorial.IsTutoring) {
        ActiveGameplay(true);
        return;
    }

    strip.x -= Time::Delta() * _flowSpeed;
    _arrowGroup->SetAnchoredPosition(strip);
    if (strip.x >= 0) return;
    // The place within the current period: an x of -(2 * Period + 10) gives 10, just as -10 does.
    const float a = std::fmod(std::abs(strip.x), Period);

    if (a >= TutorialPoint && !Tutorial.Passed && Tutorial.Total < TutorialSteps) {
        BathroomSelfieMinigameManager::Instance->HandleTutorial(Tutorial.Total);
        Tutorial.IsTutoring = true;
        // The return below skips the zone test, so the zone has to be opened here.
        _inZone = true;
        ++Tutorial.Total;
        return;
    }

    if (a >= ZoneStart && a <= Period) {
        if (!_arrowAssigned) {
            Managers::VibrationManager::TransientVibration(1, 0.2f);
            IterateArrow();
            _arrowAssigned = true;
        }
        _inZone = true;
        _arrowOutOfRange = false;
    } else {
        // Leaving a zone with its arrow not hit calls `Iterate(false)` once; the flag then holds
        // until the next zone.
        if (!_arrowOutOfRange && !CurrentArrow->IsHit()) {
            SwipeGenerationBehaviour->Iterate(false);
            _arrowOutOfRange = true;
        }
        _inZone = false;
        _arrowAssigned = false;
    }
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
