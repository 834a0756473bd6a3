/*
 * Drives the questioning in a loop: `IterateNext` puts up a reading and an answer, and `Decide`
 * takes the verdict and schedules the next round. `isDeciding` blocks further verdicts until that
 * round begins.
 */
#include "minigames/liedetector/InterrogationBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {
namespace {

constexpr float NextAnswerDelay = 1.5f, VerdictDelay = 1;

}  // namespace

void InterrogationBehaviour::Initialize() {
    IterateNext();
}

void InterrogationBehaviour::IterateNext() {
    MeterBehaviour->UpdateMeter(LieMeters.at(_index));
    _decisionButtons.EnableButtons();
    isDeciding = false;
    Victim->IterateMessage();
    // From here on `_index` counts the answers shown, so the fifth verdict finds 5 and ends the
    // loop.
    ++_index;
}

void InterrogationBehaviour::Decide(bool believe) {
    if (isDeciding) return;
    isDeciding = true;
    Managers::VibrationManager::TransientVibration(1, 0.4f);
    _decisionBar.Move(believe);
    _decisionButtons.DisableButtons();
    Victim->OnDecisionAnimation(believe);
    if (_index < Questions) {
        Tween::Delay(this, NextAnswerDelay, [this] { IterateNext(); });
    } else {
        // With five answers given, this sixth call finds none left and makes the suspect finish
        // the game.
        Tween::Delay(this, VerdictDelay, [this] { Victim->IterateMessage(); });
    }
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
