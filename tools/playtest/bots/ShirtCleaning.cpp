#include <array>

#include "engine/Application.h"
#include "minigames/common/Countdown.h"
#include "minigames/common/DragFollower.h"
#include "minigames/shirtcleaning/CleanerHandler.h"
#include "playtest/Bot.h"
#include "playtest/PaintSpots.h"

namespace playtest {
namespace {

namespace rules = MiniGames::ShirtCleaning_Minigame::ShirtCleaning_Scripts;

constexpr float Margin = 150;

/// The tool at work now: the spray, or the brush once the spray has gone.
Ref<rules::CleanerHandler> ActiveTool() {
    for (rules::CleanerHandler* tool : Scene::FindAll<rules::CleanerHandler>()) {
        if (tool->Object().ActiveInHierarchy()) return tool;
    }
    return nullptr;
}

/// Where on the surface most work is still to do, as a person would see it: the middle of the worst patch, nearest
/// the tool among equals; none when all is done. Spraying covers the lipstick with foam, scrubbing takes it away.
std::optional<Vec2> Unfinished(PaintableTexture& surface, Vec2 near, bool spraying) {
    const Texture& picture = *surface.Texture();
    const auto todo = [&](int x, int y) {
        if (!spraying) return picture.Pixel(x, y).a > 60;
        const Texture& mask = *surface.Mask;
        return mask.Pixel(x * mask.Width() / picture.Width(), y * mask.Height() / picture.Height()).a > 128 &&
               picture.Pixel(x, y).a < 120;
    };
    return WorstPatch(surface, near, {.todo = todo, .step = 3, .fewest = 4, .preference = 1.2f});
}

/// Steers the tool there by a drag, then works the spot: the spray is held over it, the brush goes to and fro.
bool Play(Player& player) {
    const Ref<rules::CleanerHandler> tool = ActiveTool();
    const Ref<rules::BrushController> follower = Scene::Find<rules::BrushController>();
    const Ref<rules::TimerBehaviour> countdown = Scene::Find<rules::TimerBehaviour>();
    // Once the countdown stops, the shirt is clean or she has seen it.
    if (!countdown || !countdown->IsRunning()) return false;
    if (!tool || !follower || !tool->_painter || tool->_painter->Targets.empty()) return false;
    const bool spraying = tool->_cleanerType == rules::CleanerHandler::Cleaner::Spray;
    PaintableTexture& surface = *tool->_painter->Targets.front();

    const Vec3 aim = follower->_targetPosWithoutLerp->Position();
    const Vec2 here = Vec2(surface.LocalPoint(aim));
    const auto spot =
        player.WantsToLose ? std::optional<Vec2>(-surface.Size * 0.42f) : Unfinished(surface, here, spraying);
    if (!spot) return false;

    const Vec2 drag = (*spot - here) / follower->_stepSize;
    const Vec2 screen{Screen::Width(), Screen::Height()};
    const Vec2 start = glm::clamp(screen / 2.f - drag / 2.f, Vec2(Margin), screen - Margin);
    const Vec2 end = start + drag, wiggle = Vec2(0.035f, 0.02f) / follower->_stepSize;
    player.Press(start);
    player.MoveTo(end, std::clamp(glm::length(drag) / 1500, 0.2f, 0.6f));
    for (int pass = 0; pass < 3; ++pass) {
        player.MoveTo(end + wiggle, spraying ? 0.25f : 0.18f);
        player.MoveTo(end - wiggle * Vec2(1, -1), spraying ? 0.25f : 0.18f);
        if (!tool || !tool->Object().ActiveInHierarchy()) break;
    }
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::ShirtCleaning, Play);

}  // namespace
}  // namespace playtest
