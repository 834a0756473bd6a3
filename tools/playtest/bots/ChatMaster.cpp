#include "minigames/chatmaster/ChatSystemManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts;

constexpr float ReadingSeconds = 1.2f;

/// Whether answering on from this node, `left` answers more, can end with her asking for a picture.
bool CanGetAway(const TextContext& node, int left) {
    if (left == 0) return !node.LastMessage;
    if (!node.HasBothAnswers()) return false;
    return CanGetAway(node.Lie->Next(), left - 1) || CanGetAway(node.Truth->Next(), left - 1);
}

bool Play(Player& player) {
    const Ref<ChatSystemManager> chat = Scene::Find<ChatSystemManager>();
    if (!chat) return false;
    const ChatScreenController& screen = *chat->ChatScreenController;

    if (chat->IsFinished()) {
        // A careless player sends the picture that tells the truth.
        const Ref<Button> picture =
            player.WantsToLose ? screen.PictureGallery.TruthImage : screen.PictureGallery.FakeImage;
        if (chat->PictureSent() || !picture->IsUsable() || picture->Object().LocalScale().x < 1) return false;
        player.Wait(ReadingSeconds);
        return player.Tap(picture.Get());
    }

    if (!screen._lieButton->IsUsable()) return false;
    const TextContext& node = chat->CurrentContext();
    if (!node.HasBothAnswers()) return false;
    const int left = ChatSystemManager::Answers - chat->AnswersGiven() - 1;
    const bool lieGetsAway = CanGetAway(node.Lie->Next(), left), truthGetsAway = CanGetAway(node.Truth->Next(), left);
    // Where both ways out are open it picks one, so that seeds walk different branches.
    const bool lie = player.WantsToLose ? !lieGetsAway : lieGetsAway == truthGetsAway ? player.TossCoin() : lieGetsAway;
    player.Wait(ReadingSeconds);
    return player.Tap((lie ? screen._lieButton : screen._truthButton).Get());
}

const RegisterBot bot(MiniGameTypes::ChatMaster, Play);

}  // namespace
}  // namespace playtest
