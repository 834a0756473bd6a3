/*
 * Runs the judging loop: a candidate walks up, the buttons show, a verdict sends him off, and his
 * exit calls up the next one. `_index` is the shared state that ties the candidate, his sheet and
 * his clues together. A wrong verdict sets a flag that stops the loop.
 */
#include "minigames/idfather/StampManager.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/idfather/IDFatherMinigameManager.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

/// "TrueChoice" is the verdict "father", whether or not it is right.
std::string ReactionTrigger(bool isRealFather, bool decision) {
    // A real father who is turned down gives "TrueFatherWrongChoice".
    return std::string(isRealFather ? "TrueFather" : "WrongFather") + (decision ? "TrueChoice" : "WrongChoice");
}

}  // namespace

void StampManager::Initialize(Candidates fatherCandidates, Ref<WrongItemHandler> wrongItemHandler) {
    _fatherCandidates = std::move(fatherCandidates);
    _wrongItemHandler = std::move(wrongItemHandler);
    _decisionButtons.Construct();
    IterateFather();
}

void StampManager::IterateFather() {
    // The exit of a wrongly judged candidate still calls back here, and without this check it
    // would call up another man or report a win.
    if (_isGameFinished) return;
    if (const auto candidate = CurrentCandidate()) {
        candidate->Move(_fatherPositions.Standing->Position(), Action(this, [this] { _decisionButtons.Show(); }));
    } else {
        IDFatherMinigameManager::Instance->Finish(false);
    }
}

void StampManager::Stamp(bool decision) {
    const auto candidate = CurrentCandidate();
    if (!candidate) return;

    candidate->Clipboard.Stamp(decision);
    _stampController->Use(decision);
    candidate->Out((decision ? _fatherPositions.Real : _fatherPositions.Fake)->Position(),
                   Action(this, &StampManager::IterateFather), ReactionTrigger(candidate->IsRealFather, decision));

    if (decision == candidate->IsRealFather) {
        _wrongItemHandler->MarkGreen(_index);
        _feedBackAnimator->SetTrigger("Right");
    } else {
        _wrongItemHandler->MarkRed(_index);
        _feedBackAnimator->SetTrigger("Wrong");
        IDFatherMinigameManager::Instance->Finish(true);
        Managers::VibrationManager::Vibrate(HapticTypes::Failure);
        _isGameFinished = true;
    }

    // Advanced only after the clues are marked, which need the judged man's index, and well before
    // his exit calls `IterateFather` at 2.5 s.
    ++_index;
    if (const auto next = CurrentCandidate()) next->Clipboard.ComeIn();
}

Ref<FatherCandidateBehaviour> StampManager::CurrentCandidate() const {
    return _index < std::ssize(_fatherCandidates) ? _fatherCandidates[_index] : nullptr;
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
