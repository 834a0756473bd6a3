#pragma once

#include "minigames/chatmaster/ChatScreenController.h"
#include "minigames/chatmaster/ConversationData.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

/// Walks the conversation tree: each answer leads to her next message, three seconds later. After the third answer
/// she either ends the chat, and the player is caught, or asks for a picture, and the one sent decides.
class ChatSystemManager : public Component {
public:
    static constexpr int Answers = 3;
    static constexpr float SlideSeconds = 0.2f, TypingDelay = 0.5f, ReplyDelay = 3, PictureReplyDelay = 1.5f;
    static constexpr float CaughtDelay = 5, PictureFinishDelay = 3;

    /// Shown when the matching picture is sent.
    Ref<GameObject> _truthPicture, _liePicture;
    /// Her status under her name.
    Ref<Text> _statue;
    /// Holds every bubble, and slides along its local z as the chat scrolls.
    Ref<GameObject> _messageGroup;
    /// One scroll step.
    float _slideAmount = 1;
    Ref<ChatMaster_Scripts::ChatScreenController> ChatScreenController;
    ChatMaster_Scripts::ConversationData ConversationData;

    /// For the answer buttons: true is the truth, false the lie.
    void GetMessage(bool message);
    void GetMessageFromGirlDelayed();
    /// For the picture buttons: true is the true picture. Only the first picture sent counts.
    void SendPictureFromGallery(bool truth);

    /// The node whose message she has sent or is typing.
    const TextContext& CurrentContext() const { return _currentConversation.Group.Data; }
    int AnswersGiven() const { return _answersGiven; }
    bool IsFinished() const { return _gameFinished; }
    bool PictureSent() const { return _pictureSent; }

protected:
    void OnStart() override;

private:
    void Slide(float steps) const;
    void ShowCurrentMessage() const;

    ChatMaster_Scripts::ConversationData _currentConversation;
    TextContext _nextContext;
    int _answersGiven = 0;
    bool _gameFinished = false, _pictureSent = false;
};

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
