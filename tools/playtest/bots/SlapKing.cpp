#include "minigames/slapking/MoneySlapMinigame.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using GameMechBehaviours::MiniGames::MoneySlap::MoneySlapMinigame;

/// Taps whenever the hero is ready to strike again. A careless one breaks the door, then only watches.
bool Play(Player& player) {
    const Ref<MoneySlapMinigame> game = Scene::Find<MoneySlapMinigame>();
    if (!game) return false;
    const auto& fight = *game->_charController;
    if (fight.IsFinished() || !fight.CheatedCanAttack() || !fight._cheater->ActiveSelf()) return false;
    if (player.WantsToLose && fight.DoorHitCount() > 3) return false;
    return player.Tap(game->_inputField.Get());
}

const RegisterBot bot(MiniGameTypes::SlapKing, Play);

}  // namespace
}  // namespace playtest
