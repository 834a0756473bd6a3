/*
 * Starts one variant, handing itself over so that the level can reach the indicators and the hand,
 * which this code shows after a delay.
 */
#include "minigames/reallifetinder/RealLifeTinder_Gameplay.h"

#include "engine/motion/Tween.h"

namespace MiniGames::RealLifeTinder {
namespace {

constexpr float HandDelay = 1;

}  // namespace

void RealLifeTinder_Gameplay::InitGameplay(int index) {
    // Needs at least one variant. With three of them, index 4 gives 4 % 3 = 1, the second.
    _currentLevel = _levels.at(size_t(index) % _levels.size());
    _currentLevel->Object().SetActive(true);
    _currentLevel->InitLevel(*this);
    _firstDragOccured = false;
    Tween::Delay(this, HandDelay, [this] { TutorialHandStatus(true); });
}

void RealLifeTinder_Gameplay::TutorialHandStatus(bool value) {
    if (value) {
        _tutorialHand->SetActive(true);
    } else if (!_firstDragOccured) {
        _firstDragOccured = true;
        _tutorialHand->SetActive(false);
    }
}

}  // namespace MiniGames::RealLifeTinder
