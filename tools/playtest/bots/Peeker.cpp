#include "minigames/peeker/PeekerMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::Peeker_Minigame::Peeker_Scripts::PeekerMinigameManager;

/// Anywhere on the café will do; this is the middle of the screen.
constexpr Vec2 Anywhere{540, 1000};
/// The warning glow's alpha from which the bot lets go.
constexpr float Alarmed = 0.05f;

/// Holds while the watcher reads and lets go as soon as the red glow starts. Out to lose, it holds on through the
/// warning, and presses again while it is being looked at.
bool Play(Player& player) {
    static Ref<PeekerMinigameManager> game;
    static bool holding = false;
    const Ref<PeekerMinigameManager> running = Scene::Find<PeekerMinigameManager>();
    if (running != game) {
        game = running;
        holding = false;
    }
    if (!game || game->IsFinished()) {
        if (holding) player.Release();
        return std::exchange(holding, false);
    }

    const float alarm = game->_redImage->GetColor().a;
    const bool warned = alarm > Alarmed || game->IsLookingToUs();
    if (player.WantsToLose) {
        if (holding && game->IsPeeking()) return false;
        if (holding) {
            player.Wait(Player::ReactionSeconds);
            player.Release();
            holding = false;
            return true;
        }
        player.Press(Anywhere);
        return holding = true;
    }

    if (holding && warned) {
        player.Wait(Player::ReactionSeconds);
        player.Release();
        holding = false;
        return true;
    }
    if (!holding && !warned) {
        player.Press(Anywhere);
        return holding = true;
    }
    return false;
}

const RegisterBot bot(MiniGameTypes::Peeker, Play);

}  // namespace
}  // namespace playtest
