/*
 * Shows the level session's description when the front micro-game finishes, and again on request.
 * The static entry points work through _instance, which OnInitialize sets, so the overlay has to
 * be initialized before a description is shown. _isAlreadyFinished is cleared by a showing and set
 * when the text has faded, which is how a restart knows whether to repeat it.
 */
#include "screens/MiniGameDescriptionOverlayUI.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "metagames/RewardedKeysManager.h"

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    if (!GameConfig::IsDescriptionsActive() || text.empty()) return;
    _isAlreadyFinished = false;
    GameManager::UIManager()->OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    _instance->_descriptionText->SetText(text);
    _instance->_animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (!_isAlreadyFinished) ShowDescription(LevelManager::Session().GameDescription());
}

void MiniGameDescriptionOverlayUI::OnInitialize() {
    OverlayUI::OnInitialize();
    _instance = this;
    // Just the graphics are switched off; the overlay stays open and keeps its subscriptions.
    RewardedKeysManager::RewardedGameOpening.Add(this, [this] { SetGraphicsEnabled(false); });
    RewardedKeysManager::RewardedGameClosed.Add(this, [this] { SetGraphicsEnabled(true); });
    if (GameConfig::IsDescriptionsActive()) {
        // OnBeforeOpen is where FrontMicroGameFinished is subscribed, so without this opening the
        // overlay would not hear the event that shows the first description.
        GameManager::UIManager()->OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    }
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const Value&) {
    LevelManager::FrontMicroGameFinished.Add(this, &MiniGameDescriptionOverlayUI::OnFrontMicroGameFinished);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    LevelManager::FrontMicroGameFinished.Remove(this, &MiniGameDescriptionOverlayUI::OnFrontMicroGameFinished);
}

void MiniGameDescriptionOverlayUI::OnFrontMicroGameFinished() {
    ShowDescription(LevelManager::Session().GameDescription());
}

void MiniGameDescriptionOverlayUI::SetGraphicsEnabled(bool enabled) {
    for (const auto& graphic : _maskableGraphics) graphic->SetEnabled(enabled);
}
