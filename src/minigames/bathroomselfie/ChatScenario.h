#pragma once

#include "engine/ui/Canvas.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// A bubble of the opening chat, which pops up after a delay.
struct ChatBubble {
    static constexpr float PopSeconds = 0.15f;

    Ref<GameObject> Bubble;

    void Pop(float delay, Action callback) const;
};

/// The opening: his message, her two answers, then the play screen fades in.
class ChatScenario : public Component {
public:
    static constexpr float BoyDelay = 1, FirstReplyDelay = 1.5f, SecondReplyDelay = 2, StartDelay = 1.5f;
    static constexpr float FadeSeconds = 0.25f;

    Ref<::CanvasGroup> CanvasGroup;
    ChatBubble _boy;
    std::vector<ChatBubble> _girlChatBubbles;
    /// Authored listeners start play.
    Event<> StartGame;

protected:
    void OnStart() override;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
