#pragma once

#include "minigames/idfather/ClipboardContext.h"
#include "minigames/idmother/MotherCandidateBehaviour.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

/// The same sheet as in the paternity game.
using ClipboardContext = IDFather_Minigame::IDFather_Scripts::ClipboardContext;

/// Two women who walk up together and share one clipboard.
struct DoubleMothers {
    struct Verdict {
        bool found;
        Ref<MotherCandidateBehaviour> real, other;
    };

    ClipboardContext Clipboard;
    Ref<MotherCandidateBehaviour> Left, Right;

    /// Both walk up; the callback runs once for each of them.
    void Move(Vec3 position, const Action& callback) const;
    /// The real mother and the other one. A pair with two real mothers or none is logged: with two the left one
    /// counts, with none the right one.
    Verdict GetRealMother() const;
};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
