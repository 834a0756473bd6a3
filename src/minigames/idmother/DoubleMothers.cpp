/*
 * Moves a pair of women up together and finds the real mother by comparing the flags the two
 * carry.
 */
#include "minigames/idmother/DoubleMothers.h"

#include "base/Log.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

void DoubleMothers::Move(Vec3 position, const Action& callback) const {
    Left->Move(position, callback);
    Right->Move(position, callback);
}

DoubleMothers::Verdict DoubleMothers::GetRealMother() const {
    if (Left->IsRealMother == Right->IsRealMother) Log::Error("Wrong mothers");
    if (Left->IsRealMother) return {true, Left, Right};
    // With no real mother `found` comes out false, though both refs are still filled.
    return {Right->IsRealMother, Right, Left};
}

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
