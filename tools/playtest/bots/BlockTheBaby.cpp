/*
 * Each turn, this scans both lists of chat lines and taps the block button of the one whose bar is
 * fullest; nothing is remembered between turns.
 */
#include "minigames/blockthebaby/MessageLineManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts::MessageLine;
using MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts::MessageLineManager;

/// Blocks the line whose baby is nearest to landing. Out to lose, it watches them all land.
bool Play(Player& player) {
    const Ref<MessageLineManager> chat = Scene::Find<MessageLineManager>();
    if (!chat || chat->IsFinished() || player.WantsToLose) return false;

    Ref<MessageLine> urgent;
    // Starts below zero so that a line whose bar is still at 0 can be picked; on a tie the strict
    // comparison keeps the line found first, so _messageLines wins over _subMessageLines.
    float nearest = -1;
    for (const auto* lines : {&chat->_messageLines, &chat->_subMessageLines}) {
        for (const Ref<MessageLine>& line : *lines) {
            if (!line->_blockButton->IsUsable()) continue;
            const float progress = line->_sendingBar.FillBar->Fill();
            if (progress > nearest) {
                nearest = progress;
                urgent = line;
            }
        }
    }
    return urgent && player.Tap(urgent->_blockButton.Get());
}

const RegisterBot bot(MiniGameTypes::BlockTheBaby, Play);

}  // namespace
}  // namespace playtest
