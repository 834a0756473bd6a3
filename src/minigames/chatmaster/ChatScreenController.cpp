/*
 * Shows the chat and its answer buttons, with `_index` tying the two sides together: her message
 * and the player's answer to it share a slot number. Buttons are offered and withdrawn by scale
 * tweens, so a withdrawal also has to cancel an offer that is still waiting.
 */
#include "minigames/chatmaster/ChatScreenController.h"

#include "core/haptics/VibrationManager.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

using Managers::VibrationManager;

void PictureGallery::EnableImages() const {
    for (const Ref<Button>& image : {FakeImage, TruthImage}) {
        // `image` refers into the temporary list of the loop, so the callbacks hold it by value to
        // outlive it.
        Tween::Delay(image, ShowDelay, [image] {
            image->Object().SetActive(true);
            Tween::Scale(image, Vec3(1), PopSeconds);
        });
    }
}

void ChatScreenController::OnStart() {
    for (const Ref<Button>& button : {_lieButton, _truthButton}) button->Object().SetLocalScale(0);
}

void ChatScreenController::OnDisable() {
    for (const Ref<Button>& button : {_lieButton, _truthButton}) {
        if (button) Tween::CancelOn(button);
    }
}

void ChatScreenController::DeleteText(bool isGirl, int index) {
    (isGirl ? GirlChatBubbles : PlayerChatBubbles).at(index)->SetText("");
}

void ChatScreenController::GetMessageFromGirl(const std::string& text) {
    VibrationManager::Vibrate(HapticTypes::Success);
    GirlChatBubbles.at(_index)->SetText(text);
    EnableButtons();
}

void ChatScreenController::GetSpecialMessageFromGirl(bool truth) {
    VibrationManager::Vibrate(HapticTypes::Success);
    if (truth) {
        GirlTruthSpecial->SetText(TruthReply);
    } else {
        GirlLieSpecial->SetText(LieReply);
    }
}

void ChatScreenController::SendMessageToGirl(const std::string& text) {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    DisableButtons();
    PlayerChatBubbles.at(_index)->SetText(text);
    // Raised after the answer is shown, so answer 0 takes slot 0 and her reply slot 1. After the
    // third answer it is 3, a slot that only her list has.
    ++_index;
}

void ChatScreenController::SetButtons(const std::string& lie, const std::string& truth) {
    _lieButtonText->SetText(lie);
    _truthButtonText->SetText(truth);
}

void ChatScreenController::EnableButtons() {
    for (const Ref<Button>& button : {_lieButton, _truthButton}) {
        // The tween's own start callback unlocks the button, so cancelling the tween before then
        // keeps it locked.
        Tween::Scale(button, Vec3(1), ButtonSeconds).SetDelay(ButtonDelay).OnStart([button] {
            button->SetInteractable(true);
        });
    }
}

void ChatScreenController::DisableButtons() {
    for (const Ref<Button>& button : {_lieButton, _truthButton}) {
        // An offer still on its way would bring them back.
        Tween::CancelOn(button);
        button->SetInteractable(false);
        Tween::Scale(button, Vec3(0), ButtonSeconds);
    }
}

// Her last message still runs `EnableButtons`; being inactive and having no listeners is what
// keeps the buttons out of play by then.
void ChatScreenController::DisposeButtons() {
    for (const Ref<Button>& button : {_lieButton, _truthButton}) {
        button->Object().SetActive(false);
        button->Clicked.Clear();
    }
}

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
