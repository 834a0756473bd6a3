/*
 * Steps through the popup on animation events. When the opening clip reports its end, a pause
 * leads to the "End" trigger; when the closing clip reports its own, the popup closes and
 * NextLevelClicked is raised, though nobody has clicked.
 */
#include "screens/LevelEndPopupUI.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/levels/LevelManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "screens/ScreenParameters.h"

namespace {

constexpr float LingerSeconds = 1;

}  // namespace

void LevelEndPopupUI::OnBeforeOpen(const Value& parameters) {
    _isWon = ScreenParameters::Element<bool>(parameters, 0);
    _eventTriggerDetector->AnimEventOccured.Add(this, &LevelEndPopupUI::OnAnimEventOccured);
    _levelText->SetText(fmt::format("Level {}", LevelManager::Session().CurrentLevelIndex() + int64_t{1}));
    OnLevelEndPopUpOpen();
    if (_isWon) GameManager::UIManager()->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
}

void LevelEndPopupUI::OnBeforeClose() {
    _eventTriggerDetector->AnimEventOccured.Remove(this, &LevelEndPopupUI::OnAnimEventOccured);
}

void LevelEndPopupUI::OnAfterClose() {
    OnLevelEndPopUpClose();
}

void LevelEndPopupUI::OnAnimEventOccured(const std::string& key) {
    if (key == "OpeningFinished") {
        // Ignores the time scale, so the popup moves on even while the game's time is stopped.
        Tween::Delay(this, LingerSeconds, [this] { _levelEndAnimator->SetTrigger("End"); }).IgnoreTimeScale();
    } else if (key == "ClosingFinished") {
        // Closed before the event is raised; the other way round, a popup opened by a listener
        // could be the one closed here.
        GameManager::UIManager()->CloseCurrentPopup();
        NextLevelClicked();
    }
}
