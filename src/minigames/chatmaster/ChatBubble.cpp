#include "minigames/chatmaster/ChatBubble.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

void ChatBubble::OnCreate() {
    _message = Object().GetInChildren<Text>(true);
    _scale = Object().LocalScale();
    Object().SetLocalScale(0);
}

void ChatBubble::SetText(const std::string& text) {
    // Switching it on creates it, which shrinks it, before the text goes in.
    Object().SetActive(true);
    if (_message) _message->SetText(text);
    if (text.empty()) {
        _closeTween = Tween::Delay(this, CloseDelay, [this] { Close(); });
    } else {
        Pop();
    }
}

void ChatBubble::Pop() {
    Tween::Scale(this, _scale, PopSeconds).SetEase(Ease::OutBack);
}

void ChatBubble::Close() {
    _closeTween.Cancel();
    Object().SetActive(false);
}

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
