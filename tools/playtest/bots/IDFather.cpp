/*
 * Taps one of two verdict buttons once a candidate is present and the button is usable; until then
 * it returns false without touching anything.
 */
#include "minigames/idfather/StampManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::IDFather_Minigame::IDFather_Scripts::StampManager;

constexpr float ReadingSeconds = 1.5f;

bool Play(Player& player) {
    const Ref<StampManager> desk = Scene::Find<StampManager>();
    if (!desk || !desk->CurrentCandidate()) return false;

    // The inequality flips the truth when out to lose: a real father gives true != true, so
    // FakeButton.
    const bool saysFather = desk->CurrentCandidate()->IsRealFather != player.WantsToLose;
    const Ref<Button> button = saysFather ? desk->_decisionButtons.RealButton : desk->_decisionButtons.FakeButton;
    if (!button->IsUsable()) return false;
    player.Wait(ReadingSeconds);
    return player.Tap(button.Get());
}

const RegisterBot bot(MiniGameTypes::IDFather, Play);

}  // namespace
}  // namespace playtest
