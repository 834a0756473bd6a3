/*
 * Shows the result of a hit: the light behind the board flashes, and picture hits also pass points
 * to the scoreboard. The scoreboard animates the label but updates its total at once, and that
 * total arms the last dart.
 */
#include "minigames/dartmyex/DartBoard.h"

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "minigames/dartmyex/DartMyExMinigameManager.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {
namespace {

constexpr Color RestingLight{1, 1, 1, 0.43f};
constexpr float FlashSeconds = 0.3f;

}  // namespace

void DartBoardTriggerHandler::OnTrigger(bool onTarget) {
    if (!_backLight) return;
    auto* light = _backLight->Get<Tintable>();
    if (!light) return;
    light->SetColor(RestingLight);
    Tween::Tint(_backLight, onTarget ? Colors::Green : Colors::Red, FlashSeconds).PingPong(1);
}

void PictureTriggerHandler::UpdateScore(int value) {
    if (_scoreboardController) _scoreboardController->UpdateScore(value);
}

void ScoreboardController::UpdateScore(int scoreValue) {
    const int now = _score + scoreValue;
    // Only multiples of 5 are shown, so the count reads as points being added, not as noise.
    Tween::Value(this, float(_score), float(now), CountSeconds, [label = _scoreText](float shown) {
        const int whole = int(shown);
        // The fraction is cut off first: 254.9 is skipped as 254, 255.2 shows 255. A total that is
        // not a multiple of 5 would never appear.
        if (label && whole % 5 == 0) label->SetText(std::to_string(whole));
    });
    _score = now;
    // At 250 points a picture hit, the seventh reaches 1750 and the eighth 2000.
    if (now >= FinalStageScore) {
        if (DartMyExMinigameManager::Instance) DartMyExMinigameManager::Instance->ExamineFinalStage();
        if (now >= GreenScore && _scoreText) _scoreText->SetColor(Colors::Green);
    }
    Log::Info("Score: " + std::to_string(now));
}

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
