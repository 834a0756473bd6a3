#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "minigames/chatmaster/ChatBubble.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

/// The two pictures the player may send at the end. Both start hidden and shrunk to nothing.
struct PictureGallery {
    static constexpr float ShowDelay = 4.5f, PopSeconds = 0.1f;

    Ref<Button> FakeImage, TruthImage;

    void EnableImages() const;
};

/// The phone's chat screen: her bubbles, the player's bubbles, the typing indicator and the two answer buttons.
class ChatScreenController : public Component {
public:
    static constexpr float ButtonDelay = 1, ButtonSeconds = 0.1f;
    static constexpr const char* TruthReply = "Don't text me again!";
    static constexpr const char* LieReply = "I love you babe <3";

    ChatMaster_Scripts::PictureGallery PictureGallery;
    /// Takes the triggers "Reset", "Start" and "End".
    Ref<Animator> AwaitingIndicator;
    /// One per message slot, in order: four of hers, three of the player's.
    std::vector<Ref<ChatBubble>> GirlChatBubbles, PlayerChatBubbles;
    /// Her answer to the true picture, and to the fake one.
    Ref<ChatBubble> GirlTruthSpecial, GirlLieSpecial;
    Ref<Text> _lieButtonText, _truthButtonText;
    Ref<Button> _lieButton, _truthButton;

    /// Clears her slot (`isGirl`) or the player's.
    void DeleteText(bool isGirl, int index);
    /// Shows her message in the slot of this exchange, and offers the answers a second later.
    void GetMessageFromGirl(const std::string& text);
    void GetSpecialMessageFromGirl(bool truth);
    /// Shows the player's answer and moves on to the next exchange.
    void SendMessageToGirl(const std::string& text);
    void SetButtons(const std::string& lie, const std::string& truth);
    void EnableButtons();
    void DisableButtons();
    /// Puts the answer buttons away for good.
    void DisposeButtons();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    int _index = 0;
};

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
