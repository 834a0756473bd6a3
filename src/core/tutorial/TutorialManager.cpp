/*
 * Drives the hand overlay and remembers its last movement, so that a restart can replay it.
 * Showing clears `_isAlreadyFinished` and hiding sets it, which decides whether a replay is
 * allowed.
 */
#include "core/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"
#include "screens/TutorialHandOverlayUI.h"

namespace Managers {
namespace {

bool LevelHasHand() {
    return LevelManager::HasSession() && GameConfig::CanGameTutorialHand(LevelManager::Session().GameType());
}

}  // namespace

void TutorialManager::Initialize() {
    const auto screens = GameManager::UIManager();
    _tutorialHandOverlayUi = screens->GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
    screens->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    LevelManager::LevelSessionStarted.Add(this, &TutorialManager::OnLevelSessionStarted);
    // Set last, so the static calls stay idle until the overlay they use has been fetched.
    _instance = this;
}

void TutorialManager::ShowHand(HandMovementData handMovementData) {
    if (!_instance || !LevelHasHand()) return;
    _instance->_isAlreadyFinished = false;
    GameManager::UIManager()->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    _instance->_tutorialHandOverlayUi->DoHandMovement(handMovementData);
    _instance->_lastHand = std::move(handMovementData);
}

void TutorialManager::HideHand() {
    if (!_instance) return;
    _instance->_isAlreadyFinished = true;
    _instance->_tutorialHandOverlayUi->HideHand();
}

void TutorialManager::RestartTutorialHand() {
    if (!_instance || _instance->_isAlreadyFinished) return;
    // `ShowHand` takes its argument by value, so it works on a copy while it overwrites
    // `_lastHand`.
    if (const auto& last = _instance->_lastHand; last && last->RenderingCam) ShowHand(*last);
}

void TutorialManager::OnLevelSessionStarted() {
    // Forgets the movement in a level without a hand, so that a later level with one cannot replay
    // it.
    if (!LevelHasHand()) _lastHand.reset();
}

}  // namespace Managers
