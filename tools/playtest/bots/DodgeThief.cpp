#include "minigames/fitinthecloset/DodgeThiefLevelManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

namespace rules = MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts;

constexpr float DragSeconds = 0.3f;
constexpr Vec2 Middle{540, 900};

/// Where a gap is at the limb's distance along the way: across the way from the gap, along it from the limb.
Vec3 GapBeside(const GameObject& gap, Vec3 limb, rules::LevelType type) {
    const Vec3 p = gap.Position();
    return type == rules::LevelType::Horizontal ? Vec3(p.x, p.y, limb.z) : Vec3(p.x, limb.y, p.z);
}

/// Taps to start, then at each grid drags every limb in danger onto the nearest gap. Out to lose, it only taps.
bool Play(Player& player) {
    const Ref<rules::DodgeThiefMinigameManager> game = Scene::Find<rules::DodgeThiefMinigameManager>();
    if (!game || !game->CurrentLevel() || !game->CurrentLevel()->Thief()) return false;
    const Ref<rules::DodgeThiefLevelManager> level = game->CurrentLevel();
    const rules::ThiefBodyController& thief = *level->Thief();
    if (thief.IsCaught) return false;
    if (thief.TapText && thief.TapText->Object().ActiveInHierarchy() && level->_tapInputListener &&
        level->_tapInputListener->Object().ActiveInHierarchy() && !thief.IsRunning) {
        player.Tap(Middle);
        return true;
    }
    if (player.WantsToLose) return false;
    const Camera& camera = *thief.CameraBehaviour->Camera;
    for (const auto& limb : thief._bodyPartBehaviours) {
        if (!limb->Enabled || limb->IsSafe) continue;
        const Vec3 at = limb->Object().Position();
        GameObject* nearest = nullptr;
        float best = 1e9f;
        for (Collider* collider : Scene::FindAll<Collider>()) {
            GameObject& gap = collider->Object();
            if (gap.Tag != "Target" || !gap.ActiveInHierarchy()) continue;
            const float distance = glm::distance(GapBeside(gap, at, level->LevelType), at);
            if (distance < best) best = distance, nearest = &gap;
        }
        if (!nearest) return false;
        const Vec3 from = camera.WorldToScreenPoint(at);
        const Vec3 to = camera.WorldToScreenPoint(GapBeside(*nearest, at, level->LevelType));
        player.Press({from.x, from.y});
        player.MoveTo({to.x, to.y}, DragSeconds);
        player.Release();
        return true;
    }
    return false;
}

const RegisterBot bot(MiniGameTypes::SugarMama, Play);

}  // namespace
}  // namespace playtest
