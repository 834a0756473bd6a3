/*
 * Plays the opening chat as a chain of callbacks, each bubble starting the next once it has popped
 * up. Delays count from the end of the pop before: the bubbles appear at 1, 2.65 and 4.8 s, and
 * `StartGame` fires at 6.45 s.
 */
#include "minigames/bathroomselfie/ChatScenario.h"

#include "engine/motion/Tween.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

void ChatBubble::Pop(float delay, Action callback) const {
    const Ref<GameObject> bubble = Bubble;
    bubble->SetActive(true);
    // The authored scale is the tween's target, so it has to be read before the next line sets it
    // to zero.
    const Vec3 scale = bubble->LocalScale();
    bubble->SetLocalScale(0);
    Tween::Scale(bubble, scale, PopSeconds).SetDelay(delay).SetEase(Ease::OutBack).OnComplete(std::move(callback));
}

void ChatScenario::OnStart() {
    // The fade is a listener like the authored ones, added before the chain that ends in the
    // event.
    StartGame.Add(this, [this] { Tween::Fade(CanvasGroup, 1, FadeSeconds); });
    _boy.Pop(BoyDelay, Action(this, [this] {
                 _girlChatBubbles.at(0).Pop(FirstReplyDelay, Action(this, [this] {
                                                _girlChatBubbles.at(1).Pop(SecondReplyDelay, Action(this, [this] {
                                                                               Tween::Delay(this, StartDelay,
                                                                                            [this] { StartGame(); });
                                                                           }));
                                            }));
             }));
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
