#include "minigames/houserobbery/HouseRobberyMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace HouseRobbery;

/// A look along the list and round the room before each tap.
constexpr float LookSeconds = 0.35f;

/// Taps the first thing on the list that can be taken now, as a player who matches the pictures would.
bool Play(Player& player) {
    const auto* game = Scene::Find<HouseRobberyMinigameManager>();
    if (!game || game->IsFinished() || !game->CurrentLevel()) return false;
    for (const auto& item : game->CurrentLevel()->Collectibles) {
        if (!item || item->IsCollected() || !item->IsListening()) continue;
        const auto picture = item->ListImage();
        if (!picture || !picture->Object().ActiveInHierarchy()) continue;
        player.Wait(LookSeconds);
        return player.Tap(item->Object());
    }
    return false;
}

const RegisterBot bot(MiniGameTypes::HideTheEvidence, Play);

}  // namespace
}  // namespace playtest
