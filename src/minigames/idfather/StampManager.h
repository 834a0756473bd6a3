#pragma once

#include "minigames/idfather/DecisionButtons.h"
#include "minigames/idfather/FatherCandidateBehaviour.h"
#include "minigames/idfather/StampController.h"
#include "minigames/idfather/WrongItemHandler.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

struct FatherPositions {
    /// Where a candidate is judged, and where he goes when stamped the father or not.
    Ref<GameObject> Standing, Real, Fake;
};

/// Calls the candidates up in turn and judges the player's verdicts. The first wrong one loses.
class StampManager : public Component {
public:
    using DecisionButtons = IDFather_Scripts::DecisionButtons;
    using Candidates = std::vector<Ref<FatherCandidateBehaviour>>;

    /// Takes the triggers "Right" and "Wrong".
    Ref<Animator> _feedBackAnimator;
    FatherPositions _fatherPositions;
    Ref<StampController> _stampController;
    DecisionButtons _decisionButtons;

    void Initialize(Candidates fatherCandidates, Ref<WrongItemHandler> wrongItemHandler);
    /// Calls up the next candidate, or wins when none is left.
    void IterateFather();
    /// The verdict on the current candidate: true says that he is the father.
    void Stamp(bool decision);

    /// The next to be judged; null when none is left.
    Ref<FatherCandidateBehaviour> CurrentCandidate() const;

private:
    Candidates _fatherCandidates;
    Ref<WrongItemHandler> _wrongItemHandler;
    int _index = 0;
    bool _isGameFinished = false;
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
