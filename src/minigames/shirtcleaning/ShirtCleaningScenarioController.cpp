/*
 * Forwards each step to the scenario and, on the first one only, hands the measuring from the
 * spray counter to the brush counter. It also has two ways to animate an object away before
 * switching it off.
 */
#include "minigames/shirtcleaning/ShirtCleaningScenarioController.h"

#include "engine/motion/Tween.h"

namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts {

void ShirtCleaningScenarioController::InvokeCase() {
    _scenario.InvokeCase();
    if (_changeCounterDisposed) return;
    _sprayChangeCounter->SetEnabled(false);
    _brushSprayCounter->SetEnabled(true);
    _changeCounterDisposed = true;
}

void ShirtCleaningScenarioController::DisposeObjectFromScreen(GameObject& movingObject) {
    Tween::Move(movingObject, Axis::X, -5, 0.5f).SetEase(Ease::OutBack).OnComplete([object = Ref(movingObject)] {
        // The object may be gone by the time the slide ends, so the reference is checked first.
        if (object) object->SetActive(false);
    });
}

void ShirtCleaningScenarioController::ScaleObjectOffScreen(GameObject& movingObject) {
    Tween::Scale(movingObject, Vec3(0), 0.3f).OnComplete([object = Ref(movingObject)] {
        if (object) object->SetActive(false);
    });
}

}  // namespace MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts
