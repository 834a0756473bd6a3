#pragma once

#include "minigames/idfather/StampShowManager.h"
#include "minigames/idmother/IDMotherLevelManager.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

/// The maternity game: of each pair of women, pick the real mother.
class IDMotherMinigameManager
    : public IDFather_Minigame::IDFather_Scripts::StampShowManager<IDMotherMinigameManager, IDMotherLevelManager,
                                                                   IDMotherStampManager> {};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
