#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

/// One message slot of the chat. It starts shrunk to nothing, pops up with a text and goes half a second after it is
/// cleared.
class ChatBubble : public Component {
public:
    static constexpr float PopSeconds = 0.25f, CloseDelay = 0.5f;

    void SetText(const std::string& text);
    void Pop();

protected:
    void OnCreate() override;

private:
    void Close();

    Ref<Text> _message;
    Vec3 _scale{1};
    Tween _closeTween;
};

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
