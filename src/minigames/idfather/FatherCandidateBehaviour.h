#pragma once

#include "engine/motion/Animator.h"
#include "minigames/idfather/ClipboardContext.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// A man who walks up, is judged and leaves.
class FatherCandidateBehaviour : public Component {
public:
    using ClipboardContext = IDFather_Scripts::ClipboardContext;

    ClipboardContext Clipboard;
    bool IsRealFather = false;
    /// Takes the triggers "Walk" and "Idle", and the four of the verdicts.
    Ref<Animator> _animator;
    /// Turns as he leaves.
    Ref<GameObject> _body;

    /// Walks there, then calls back.
    void Move(Vec3 position, Action callback);
    /// Reacts with the trigger `animValue`, hops and leaves; calls back while he is still on his way.
    void Out(Vec3 position, Action callback, std::string animValue);
    void Animate(const std::string& value) { _animator->SetTrigger(value); }
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
