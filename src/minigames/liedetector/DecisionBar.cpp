/*
 * Slides the marker one unit sideways for each verdict.
 */
#include "minigames/liedetector/DecisionBar.h"

#include "engine/motion/Tween.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

void DecisionBar::Move(bool believe) {
    const Vec2 from = _point->AnchoredPosition();
    // From x = 0, a believed answer leads to 56.5 and one not believed to -56.5.
    const float to = from.x + (believe ? _unit : -_unit);
    Tween::Value(_point, from.x, to, 1, [point = _point, y = from.y](float x) {
        point->SetAnchoredPosition({x, y});
    }).SetEase(Ease::OutElastic);
    _firstValue = true;
}

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
