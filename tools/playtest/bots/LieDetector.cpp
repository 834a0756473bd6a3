/*
 * Turns the sign of the meter into a believe or don't-believe tap, holding off while the room is
 * deciding or the button can't be used.
 */
#include "minigames/liedetector/InterrogationBehaviour.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::LieDetector_Minigame::LieDetector_Scripts::InterrogationBehaviour;

constexpr float ReadingSeconds = 1;

/// Reads the needle: it leans to the negative side for a lie.
bool Play(Player& player) {
    const Ref<InterrogationBehaviour> room = Scene::Find<InterrogationBehaviour>();
    if (!room || room->IsDeciding()) return false;

    const bool lie = room->MeterBehaviour->LieValue() < 0;
    // A reading of exactly 0 counts as truth. Out to lose, it believes everything, so only lies
    // are answered wrongly.
    const bool believe = !lie || player.WantsToLose;
    const Ref<Button> button = believe ? room->_decisionButtons._believe : room->_decisionButtons._dontBelieve;
    if (!button->IsUsable()) return false;
    player.Wait(ReadingSeconds);
    return player.Tap(button.Get());
}

const RegisterBot bot(MiniGameTypes::LieDetector, Play);

}  // namespace
}  // namespace playtest
