#pragma once

#include "minigames/idmother/IDMotherStampManager.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

/// The root of a level: the pairs, in order.
class IDMotherLevelManager : public Component {
public:
    std::vector<DoubleMothers> MotherCandidates;
    /// Unused here: this game marks no clues.
    Ref<IDMotherStampManager::WrongItemHandler> WrongItemHandler;

    void OnInitialize(IDMotherStampManager& stampManager) const {
        stampManager.Initialize(MotherCandidates, WrongItemHandler);
    }
};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
