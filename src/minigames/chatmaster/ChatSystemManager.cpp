/*
 * Walks a copy of the authored tree, one exchange at a time. An answer makes the node it leads to
 * current at once, and a timer shows that node's message later. `_answersGiven` steers the rest:
 * which slots are cleared, when the chat scrolls and when the answers end, after which either the
 * loss is reported or the picture choice takes over.
 */
#include "minigames/chatmaster/ChatSystemManager.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/chatmaster/ChatMasterMinigameManager.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

using Managers::VibrationManager;

void ChatSystemManager::OnStart() {
    // Every play starts from the authored tree.
    _currentConversation = ConversationData;
    ShowCurrentMessage();
}

void ChatSystemManager::ShowCurrentMessage() const {
    const TextContext& node = CurrentContext();
    ChatScreenController->GetMessageFromGirl(node.Message);
    if (node.HasBothAnswers()) ChatScreenController->SetButtons(node.Lie->Response, node.Truth->Response);
}

void ChatSystemManager::Slide(float steps) const {
    Tween::MoveLocal(_messageGroup, Axis::Z, _messageGroup->LocalPosition().z + steps * _slideAmount, SlideSeconds);
}

void ChatSystemManager::GetMessage(bool message) {
    const TextContext& node = CurrentContext();
    if (_gameFinished || !node.HasBothAnswers()) return;
    const Responses& chosen = message ? static_cast<const Responses&>(*node.Truth) : *node.Lie;

    ChatScreenController->SendMessageToGirl(chosen.Response);
    // Copied out first, since `chosen` lives inside the node that is replaced below.
    _nextContext = chosen.Next();
    // The count does not include this answer yet: the third one finds 2 here, scrolls one step and
    // clears the player's slot 0.
    if (_answersGiven > 1) {
        Slide(1);
        ChatScreenController->DeleteText(false, _answersGiven - 2);
    }
    ++_answersGiven;
    _currentConversation.Group.Data = _nextContext;
    GetMessageFromGirlDelayed();
}

void ChatSystemManager::GetMessageFromGirlDelayed() {
    const Ref<Animator> indicator = ChatScreenController->AwaitingIndicator;
    indicator->Object().SetActive(true);
    indicator->SetTrigger("Reset");
    Tween::Delay(this, TypingDelay, [this, indicator] {
        indicator->SetTrigger("Start");
        _statue->SetText("Typing...");
    });
    Tween::Delay(this, ReplyDelay, [this, indicator] {
        indicator->SetTrigger("End");
        _statue->SetText("Active Now");
        // Here the answer is counted, so the first reply clears nothing, the second her slot 0 and
        // the third her slot 1.
        if (_answersGiven > 1) {
            Slide(1);
            ChatScreenController->DeleteText(true, _answersGiven - 2);
        }
        ShowCurrentMessage();
    });

    // Runs as the third answer is sent, not when she replies, so the delays below count from the
    // answer: her message comes after 3 s, the pictures after 4.5 s.
    if (_answersGiven < Answers) return;
    ChatScreenController->DisposeButtons();
    _gameFinished = true;
    if (CurrentContext().LastMessage) {
        ChatMasterMinigameManager::Instance->Finish(false, CaughtDelay);
    } else {
        ChatScreenController->PictureGallery.EnableImages();
    }
}

void ChatSystemManager::SendPictureFromGallery(bool truth) {
    // The first picture decides; a second would both win and open the second chance.
    if (std::exchange(_pictureSent, true)) return;
    for (const Ref<Button>& image :
         {ChatScreenController->PictureGallery.FakeImage, ChatScreenController->PictureGallery.TruthImage}) {
        image->SetInteractable(false);
    }

    (truth ? _truthPicture : _liePicture)->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    Slide(2);
    // With three answers given, the player's slot 1 and her slot 2 go now, and the player's slot 2
    // and her slot 3 just before her special reply.
    ChatScreenController->DeleteText(false, _answersGiven - 2);
    ChatScreenController->DeleteText(true, _answersGiven - 1);

    Tween::Delay(this, PictureReplyDelay, [this, truth] {
        ChatScreenController->DeleteText(false, _answersGiven - 1);
        ChatScreenController->DeleteText(true, _answersGiven);
        Slide(2);
        ChatScreenController->GetSpecialMessageFromGirl(truth);
    });

    // The fake picture wins, hence the negation. The 3 s run from the sending, which leaves 1.5 s
    // after her reply.
    ChatMasterMinigameManager::Instance->Finish(!truth, PictureFinishDelay);
}

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
