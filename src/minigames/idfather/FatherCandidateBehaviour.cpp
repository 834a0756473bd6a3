#include "minigames/idfather/FatherCandidateBehaviour.h"

#include "engine/motion/Tween.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

constexpr float WalkSeconds = 1.5f, TurnDegreesPerUnit = -3;

}  // namespace

void FatherCandidateBehaviour::Move(Vec3 position, Action callback) {
    Animate("Walk");
    Tween::Move(this, position, WalkSeconds).OnComplete([this, callback] {
        Animate("Idle");
        callback();
    });
}

void FatherCandidateBehaviour::Out(Vec3 position, Action callback, std::string animValue) {
    Tween::Delay(this, 0.35f, [this, animValue] { Animate(animValue); });
    Tween::Move(this, Axis::Y, 0.3f, 0.15f).SetDelay(1).PingPong(5);
    Tween::RotateAround(_body, Math::Up, position.x * TurnDegreesPerUnit, 0.5f).SetDelay(1.5f);
    Tween::Move(this, position, WalkSeconds).SetDelay(2).OnComplete([this] { Object().SetActive(false); });
    Tween::Delay(this, 2.5f, std::move(callback));
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
