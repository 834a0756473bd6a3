#include <array>

#include "engine/Application.h"
#include "minigames/fingerprint/FingerprintMinigameManager.h"
#include "playtest/Bot.h"
#include "playtest/PaintSpots.h"

namespace playtest {
namespace {

using MiniGames::Fingerprint_Minigame::Fingerprint_Scripts::FingerprintMinigameManager;

constexpr float Margin = 150;

/// The middle of the barest patch of glass, as a person sees where the powder has not yet gone, nearest the brush
/// among equals; none when the glass is all dusted.
std::optional<Vec2> Bare(PaintableTexture& powder, Vec2 near) {
    const Texture& picture = *powder.Texture();
    const auto todo = [&](int x, int y) { return picture.Pixel(x, y).a < 150; };
    return WorstPatch(powder, near, {.todo = todo, .step = 2, .fewest = 6, .preference = 1.5f});
}

/// Steers the brush to the barest patch by a drag and dusts it to and fro, the finger down all the while.
bool Play(Player& player) {
    const Ref<FingerprintMinigameManager> game = Scene::Find<FingerprintMinigameManager>();
    if (!game || game->IsGameFinished()) return false;
    const Ref<FingerprintBrushController> brush = game->_controller;
    if (!brush || !brush->IsEnabled() || !brush->_hitNearby || brush->_hitNearby->Targets.empty()) return false;
    PaintableTexture& powder = *brush->_hitNearby->Targets.front();

    const Vec2 here = Vec2(powder.LocalPoint(brush->_targetPosWithoutLerp->Position()));
    const std::optional<Vec2> spot = Bare(powder, here);
    if (!spot) return false;

    const Vec2 drag = (*spot - here) / brush->_stepSize;
    const Vec2 screen{Screen::Width(), Screen::Height()};
    const Vec2 start = glm::clamp(screen / 2.f - drag / 2.f, Vec2(Margin), screen - Margin);
    const Vec2 end = start + drag;
    const Vec2 across = Vec2(0.055f, 0) / brush->_stepSize, down = Vec2(0, 0.03f) / brush->_stepSize;
    player.Press(start);
    player.MoveTo(end, std::clamp(glm::length(drag) / 1500, 0.2f, 0.5f));
    for (int pass = -2; pass <= 2; ++pass) {
        player.MoveTo(end + across * (pass % 2 ? -1.f : 1.f) + down * float(pass), 0.16f);
        if (!game || game->IsGameFinished()) break;
    }
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::Fingerprint, Play);

}  // namespace
}  // namespace playtest
