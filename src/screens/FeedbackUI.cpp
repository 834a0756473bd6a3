/*
 * Puts a message on the toast and triggers its animation; the static helper does so on the
 * registry's toast with a fixed message.
 */
#include "screens/FeedbackUI.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"

void FeedbackUI::ShowFeedBackText(const std::string& message) {
    _feedbackText->SetText(message);
    _feedbackAnimator->SetTrigger("Show");
}

void FeedbackUI::ShowNoVideoAvailable() {
    const Ref<FeedbackUI> toast = GameManager::UIManager()->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay);
    toast->ShowFeedBackText("No video available!");
}
