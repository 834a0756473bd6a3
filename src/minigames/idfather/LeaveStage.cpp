/*
 * Schedules a whole exit at once as separate delayed tweens, so the steps overlap by their delays
 * and none waits for another.
 */
#include "minigames/idfather/LeaveStage.h"

#include "engine/motion/Tween.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

constexpr float WalkSeconds = 1.5f, TurnDegreesPerUnit = -3;

}  // namespace

void LeaveStage(Component& walker, const Ref<Animator>& animator, const Ref<GameObject>& body, Vec3 position,
                Action callback, std::string trigger) {
    Tween::Delay(walker, 0.35f, [animator, trigger] { animator->SetTrigger(trigger); });
    Tween::Move(walker, Axis::Y, 0.3f, 0.15f).SetDelay(1).PingPong(5);
    // An exit at x = 4 turns the body by -12 degrees.
    Tween::RotateAround(body, Math::Up, position.x * TurnDegreesPerUnit, 0.5f).SetDelay(1.5f);
    Tween::Move(walker, position, WalkSeconds).SetDelay(2).OnComplete([&walker] { walker.Object().SetActive(false); });
    // The walk runs from 2 s to 3.5 s, so the callback comes a second before the walker is
    // switched off.
    Tween::Delay(walker, 2.5f, std::move(callback));
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
