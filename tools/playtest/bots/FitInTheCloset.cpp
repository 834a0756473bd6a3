#include "minigames/fitinthecloset/FitInTheClosetMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

namespace rules = MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;

constexpr float DragSeconds = 0.45f, LookSeconds = 0.3f;

/// Drags the first part that is out of place from its ball onto its ring, then looks again. Out to lose, it fidgets
/// with the head and never finishes.
bool Play(Player& player) {
    const Ref<rules::FitInTheClosetMinigameManager> game = Scene::Find<rules::FitInTheClosetMinigameManager>();
    if (!game || !game->CurrentLevel()) return false;
    const Ref<rules::FitInTheClosetLevelManager> level = game->CurrentLevel();
    if (level->IsFinished || !level->Camera) return false;
    const Camera& camera = *level->Camera;
    for (const auto& part : level->PlayboyBehaviour->Parts()) {
        if (!part->Enabled || (part->IsSafe && !player.WantsToLose)) continue;
        const Vec3 from = camera.WorldToScreenPoint(part->Object().Position());
        const Vec3 ring = camera.WorldToScreenPoint(part->_safetyCheckers.front()->Object().Position());
        const Vec3 to = player.WantsToLose ? from + Vec3(120, -160, 0) : ring;
        player.Press({from.x, from.y});
        player.MoveTo({to.x, to.y}, DragSeconds);
        player.Release();
        player.Wait(LookSeconds);
        return true;
    }
    return false;
}

const RegisterBot bot(MiniGameTypes::FitInTheCloset, Play);

}  // namespace
}  // namespace playtest
