/*
 * Walks a woman up to the desk and off again, setting her animator as she goes.
 */
#include "minigames/idmother/MotherCandidateBehaviour.h"

#include "engine/motion/Tween.h"
#include "minigames/idfather/LeaveStage.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {
namespace {

constexpr float WalkSeconds = 1.5f;

}  // namespace

void MotherCandidateBehaviour::Move(Vec3 position, Action callback) {
    Animate("Walk");
    // Only Z is moved, so two women sent to the same position keep their own places side by side.
    Tween::Move(this, Axis::Z, position.z, WalkSeconds).OnComplete([this, callback] {
        Animate("Idle");
        callback();
    });
}

void MotherCandidateBehaviour::Out(Vec3 position, Action callback, std::string animValue) {
    // Her side decides the exit, not `position.x`: left goes to -20, right to 20.
    const float x = _direction == Direction::Left ? -ExitX : ExitX;
    IDFather_Minigame::IDFather_Scripts::LeaveStage(*this, _animator, _body, {x, position.y, position.z},
                                                    std::move(callback), std::move(animValue));
}

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
