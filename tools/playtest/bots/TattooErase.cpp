#include <array>

#include "engine/Application.h"
#include "minigames/tattooerase/TattooEraseMinigame.h"
#include "playtest/Bot.h"
#include "playtest/PaintSpots.h"

namespace playtest {
namespace {

using GameMechBehaviours::MiniGames::TattooErase::TattooEraseMinigame;

constexpr float Margin = 150;

/// Where on the skin most work is left, as a person sees it: old ink while erasing, stencil lines not yet inked while
/// drawing. Nearest the tool among equals; none when there is nothing left worth the trouble.
std::optional<Vec2> Unfinished(PaintableTexture& skin, Vec2 near, bool erasing) {
    const Texture& picture = *skin.Texture();
    const auto todo = [&](int x, int y) {
        if (erasing) return picture.Pixel(x, y).a > 40;
        const Texture& mask = *skin.Mask;
        return mask.Pixel(x * mask.Width() / picture.Width(), y * mask.Height() / picture.Height()).a > 128 &&
               picture.Pixel(x, y).a < 120;
    };
    return WorstPatch(skin, near, {.todo = todo, .step = 2, .fewest = 4, .preference = 1.5f});
}

/// Steers the tool to the spot by a drag, then works it to and fro with the finger still down.
bool Play(Player& player) {
    const Ref<TattooEraseMinigame> game = Scene::Find<TattooEraseMinigame>();
    if (!game || game->IsFinished()) return false;
    const Ref<GameMechBehaviours::MiniGames::TattooErase::Painter> tool =
        game->IsErasing() ? game->_eraser : game->_pen;
    if (!tool || !tool->IsInitialized() || !game->_paintable) return false;
    PaintableTexture& skin = *game->_paintable;
    const Ref<GameMechBehaviours::MiniGames::TattooErase::BrushController> brush = game->_controller;

    // The brush moves in world z and y; the skin's own axes may be turned and mirrored, so go through the world.
    const Vec3 aim = brush->_targetPosWithoutLerp->Position();
    const Vec2 here = Vec2(skin.LocalPoint(aim));
    const bool erasing = game->IsErasing();
    const std::optional<Vec2> spot = Unfinished(skin, here, erasing);
    if (!spot) return false;
    const Vec3 there = skin.Object().TransformPoint({*spot, 0});
    const Vec2 drag = Vec2(there.z - aim.z, there.y - aim.y) / brush->_stepSize;

    const Vec2 screen{Screen::Width(), Screen::Height()};
    const Vec2 start = glm::clamp(screen / 2.f - drag / 2.f, Vec2(Margin), screen - Margin);
    const Vec2 end = start + drag, wiggle = Vec2(0.03f, 0.02f) / brush->_stepSize;
    player.Press(start);
    player.MoveTo(end, std::clamp(glm::length(drag) / 1500, 0.2f, 0.5f));
    for (int pass = 0; pass < 2; ++pass) {
        player.MoveTo(end + wiggle, 0.15f);
        player.MoveTo(end - wiggle * Vec2(1, -1), 0.15f);
        if (!game || game->IsErasing() != erasing || game->IsFinished()) break;
    }
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::TattooErase, Play);

}  // namespace
}  // namespace playtest
