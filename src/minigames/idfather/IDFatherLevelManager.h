#pragma once

#include "minigames/idfather/StampManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// The root of a level: who is judged, in order, and their clues.
class IDFatherLevelManager : public Component {
public:
    StampManager::Candidates FatherCandidates;
    Ref<IDFather_Scripts::WrongItemHandler> WrongItemHandler;

    void OnInitialize(StampManager& stampManager) const { stampManager.Initialize(FatherCandidates, WrongItemHandler); }
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
