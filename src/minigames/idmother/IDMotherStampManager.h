#pragma once

#include "minigames/idfather/StampManager.h"
#include "minigames/idmother/DoubleMothers.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

struct MotherPositions {
    /// Where a pair is judged, and the height and depth at which the two leave.
    Ref<GameObject> Standing, Target;
};

/// Calls the pairs up in turn and judges which of the two the player picks. The first wrong pick loses.
class IDMotherStampManager : public Component {
public:
    using StampController = IDFather_Minigame::IDFather_Scripts::StampController;
    using DecisionButtons = IDFather_Minigame::IDFather_Scripts::StampManager::DecisionButtons;
    using WrongItemHandler = IDFather_Minigame::IDFather_Scripts::WrongItemHandler;

    /// Takes the triggers "Right" and "Wrong".
    Ref<Animator> _feedBackAnimator;
    MotherPositions motherPositions;
    Ref<StampController> _stampController;
    DecisionButtons _decisionButtons;

    /// The sheets are not marked in this game, so the handler is not kept.
    void Initialize(std::vector<DoubleMothers> motherCandidates, Ref<WrongItemHandler> wrongItemHandler);
    /// Calls up the next pair, or wins when none is left.
    void IterateMother();
    /// The pick for the current pair: true for the woman on the left, false for the one on the right.
    void Stamp(bool decision);

    /// The next pair to be judged; null when none is left.
    const DoubleMothers* CurrentPair() const;

private:
    std::vector<DoubleMothers> _motherCandidates;
    int _index = 0;
    bool _isGameFinished = false;
};

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
