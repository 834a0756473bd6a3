/*
 * Plays the suspect's side of the questioning. `IterateMessage` shows answers until they run out,
 * `OnDecisionAnimation` adds up the verdicts between them, and the sum decides how the game ends.
 */
#include "minigames/liedetector/Victim.h"

#include "engine/motion/Tween.h"
#include "minigames/liedetector/LieDetectorMinigameManager.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {
namespace {

constexpr float BubbleSeconds = 0.25f;

}  // namespace

void Victim::IterateMessage() {
    if (_gameFinished) return;
    if (_index < std::ssize(_answers)) {
        PopBubble();
        _answer->SetText(_answers[_index]);
        ++_index;
    } else {
        // He gets away with it at zero or more: three believed and two not give 1, two believed
        // and three not give -1.
        FinishAnimation(_score >= 0);
        // Later calls return at the top, so the result is reported once.
        _gameFinished = true;
    }
}

void Victim::PopBubble() {
    Tween::Scale(_bubble, {-1, -1, 1}, BubbleSeconds).SetEase(Ease::OutBack);
}

void Victim::DeactiveBubble() {
    Tween::Scale(_bubble, Vec3(0), BubbleSeconds).SetEase(Ease::InBack);
}

void Victim::OnDecisionAnimation(bool believe) {
    _score += believe ? 1 : -1;
    _animator->SetTrigger(believe ? "Relax" : "Shake");
    DeactiveBubble();
}

void Victim::FinishAnimation(bool condition) {
    _animator->SetTrigger(condition ? "EndCheering" : "EndCrying");
    LieDetectorMinigameManager::Instance->Finish(condition);
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
