/*
 * Shows and hides the two verdict buttons. `isEnabling` is set when a show is asked for, not when
 * it is done, so it covers the waiting time as well.
 */
#include "minigames/liedetector/DecisionButtons.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {
namespace {

constexpr float ShowDelay = 1, PopSeconds = 0.1f;

}  // namespace

void DecisionButtons::EnableButtons() {
    if (isEnabling) return;
    isEnabling = true;
    enableButtonsTween = Tween::Delay(_believe, ShowDelay, [this] { ShowButtons(); });
}

void DecisionButtons::ShowButtons() {
    for (const auto& button : {_believe, _dontBelieve}) {
        button->SetInteractable(true);
        Tween::Scale(button, Vec3(1), PopSeconds);
    }
}

void DecisionButtons::DisableButtons() {
    if (!isEnabling) return;
    isEnabling = false;
    // Without this a show still waiting would bring the buttons back after they were hidden.
    enableButtonsTween.Cancel();
    for (const auto& button : {_believe, _dontBelieve}) {
        Tween::Scale(button, Vec3(0), PopSeconds);
        button->SetInteractable(false);
    }
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
