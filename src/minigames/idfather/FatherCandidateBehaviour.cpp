/*
 * Moves a candidate to the desk and hands his exit over to `LeaveStage`.
 */
#include "minigames/idfather/FatherCandidateBehaviour.h"

#include "engine/motion/Tween.h"
#include "minigames/idfather/LeaveStage.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

constexpr float WalkSeconds = 1.5f;

}  // namespace

void FatherCandidateBehaviour::Move(Vec3 position, Action callback) {
    Animate("Walk");
    Tween::Move(this, position, WalkSeconds).OnComplete([this, callback] {
        // Idle is set before the callback, so whatever the callback triggers on the animator comes
        // after it and is not followed by a late "Idle".
        Animate("Idle");
        callback();
    });
}

void FatherCandidateBehaviour::Out(Vec3 position, Action callback, std::string animValue) {
    LeaveStage(*this, _animator, _body, position, std::move(callback), std::move(animValue));
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
