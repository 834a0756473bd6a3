#pragma once

#include "engine/motion/Animator.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// How someone who has just been stamped reacts and walks off, timed from the call: the trigger at 0.35 s, five hops
/// from 1 s, `body` turning towards the exit (3 degrees for each unit of `position.x`, the other way) from 1.5 s, the
/// walk to `position` from 2 s, at the end of which `walker` is switched off, and the callback at 2.5 s, while the walk
/// is still on. Everything pending ends with `walker`.
void LeaveStage(Component& walker, const Ref<Animator>& animator, const Ref<GameObject>& body, Vec3 position,
                Action callback, std::string trigger);

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
