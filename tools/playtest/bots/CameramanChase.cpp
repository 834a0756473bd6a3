#include "engine/Application.h"
#include "engine/physics/Collider.h"
#include "minigames/cameramanchase/CameramanChaseController.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts;

/// Room kept between the runner's middle and an obstacle's edge, in the chase's units, past his own width.
constexpr float RunnerRadius = 3.2f, Spare = 2.5f;
/// How far ahead it minds obstacles, from farthest to nearest, when no lane is clear of them all.
constexpr float Horizons[] = {110, 70, 40};
constexpr float Step = 2, SteerSeconds = 0.25f, IdleSeconds = 0.1f;
/// Screen pixels that one frame of drag turns into a unit of sideways travel, at 60 frames a second.
constexpr float FramesPerSecond = 60;

struct Thumb {
    Ref<CameramanChaseLevel> level;
    bool down = false;
    Vec2 at;
};
Thumb thumb;

/// Where the runner should be: the nearest lane clear of what is coming.
std::optional<float> ClearLane(const CameramanChaseLevel& level, float from, float horizon) {
    const PlayerController& player = *level.PlayerController;
    const GameObject& frame = player.Object();
    struct Block {
        float x, half;
    };
    std::vector<Block> blocks;
    for (const TriggerObject* obstacle : level.Object().GetAllInChildren<TriggerObject>()) {
        if (obstacle->Triggered()) continue;
        const auto* box = obstacle->Object().Get<BoxCollider>();
        const Vec3 local = frame.InverseTransformPoint(obstacle->Object().Position());
        if (!box || local.z < -4 || local.z > horizon) continue;
        blocks.push_back({local.x, std::max(box->Size.x, box->Size.z) / 2});
    }
    std::optional<float> best;
    for (float lane = player._xClampMin; lane <= player._xClampMax; lane += Step) {
        const bool clear = std::ranges::none_of(blocks, [lane](const Block& block) {
            return std::abs(lane - block.x) < block.half + RunnerRadius + Spare;
        });
        if (!clear) continue;
        if (!best || std::abs(lane - from) < std::abs(*best - from)) best = lane;
    }
    return best;
}

/// Keeps a thumb on the screen and slides it sideways to put the cameraman in a clear lane.
bool Play(Player& player) {
    const Ref<CameramanChaseController> controller = CameramanChaseController::Instance;
    if (!controller || !controller->CurrentLevel()) return false;
    const Ref<CameramanChaseLevel> level = controller->CurrentLevel();
    if (thumb.level != level) thumb = {level};
    PlayerController& cameraman = *level->PlayerController;
    const SplineFollower& path = cameraman.Follower();
    if (path.HasEnded()) {
        if (!thumb.down) return false;
        player.Release();
        thumb.down = false;
        return true;
    }
    if (path.Speed <= 0) return false;

    const float target = cameraman._sideMovTargetTransform->LocalPosition().x;
    std::optional<float> lane;
    for (const float horizon : Horizons) {
        if ((lane = ClearLane(*level, cameraman._sideMovParent->LocalPosition().x, horizon))) break;
    }
    if (!lane || std::abs(*lane - target) < Step / 2) {
        player.Wait(IdleSeconds);
        return true;
    }
    const Vec2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.45f};
    const float pixels = (*lane - target) * FramesPerSecond / cameraman._directionSpeed;
    if (!thumb.down || std::abs(thumb.at.x + pixels - middle.x) > Screen::Width() * 0.45f) {
        if (thumb.down) player.Release();
        player.Press(middle);
        thumb.down = true;
        thumb.at = middle;
    }
    thumb.at.x += pixels;
    player.MoveTo(thumb.at, SteerSeconds);
    return true;
}

const RegisterBot bot(MiniGameTypes::CameramanChase, Play);

}  // namespace
}  // namespace playtest
