/*
 * Finds which side the real mother is on and taps the button for that side, or for the other side
 * when out to lose.
 */
#include "minigames/idmother/IDMotherStampManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::IDMother_Minigame::IDMother_Scripts::Direction;
using MiniGames::IDMother_Minigame::IDMother_Scripts::IDMotherStampManager;

constexpr float ReadingSeconds = 2;

bool Play(Player& player) {
    const Ref<IDMotherStampManager> desk = Scene::Find<IDMotherStampManager>();
    if (!desk || !desk->CurrentPair()) return false;

    const bool mumIsLeft = desk->CurrentPair()->GetRealMother().real->_direction == Direction::Left;
    const bool pickLeft = mumIsLeft != player.WantsToLose;
    // RealButton serves as left here and FakeButton as right. With the mother on the left and
    // WantsToLose set, true != true is false, so FakeButton.
    const Ref<Button> button = pickLeft ? desk->_decisionButtons.RealButton : desk->_decisionButtons.FakeButton;
    if (!button->IsUsable()) return false;
    player.Wait(ReadingSeconds);
    return player.Tap(button.Get());
}

const RegisterBot bot(MiniGameTypes::IDMother, Play);

}  // namespace
}  // namespace playtest
