#include "engine/Application.h"
#include "minigames/onenightescaper/OneNightEscaperMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts;

/// The noise a careful player lets the needle reach: into the yellow, well short of the red.
constexpr float SafeLevel = 0.78f;
constexpr float PauseSeconds = 0.15f;

/// Taps a step whenever he stands ready and the meter has room for it, and otherwise waits with the finger up for the
/// noise to fade. Out to lose, it taps on and on, ready or not.
bool Play(Player& player) {
    const Ref<OneNightEscaperMinigameManager> game = OneNightEscaperMinigameManager::Instance;
    if (!game || !game->CurrentLevel()) return false;
    const OneNightEscaperLevelManager& level = *game->CurrentLevel();
    const OneNightEscaperPlayboyController& man = *level.PlayboyController;
    if (!man.IsEnabled()) return false;

    const Vec2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.55f};
    if (player.WantsToLose) {
        player.Tap(middle);
        return true;
    }
    if (!man.IsReadyToTakeStep()) return false;
    if (game->_noiseMeterBehaviour->CurrentPercentage() + level._eachStepNoiseFactor > SafeLevel) {
        player.Wait(PauseSeconds);
        return true;
    }
    player.Tap(middle);
    return true;
}

const RegisterBot bot(MiniGameTypes::OneNightEscaper, Play);

}  // namespace
}  // namespace playtest
