/*
 * Runs the rounds of the maternity game. `IterateMother` walks a pair up and shows the buttons,
 * `Stamp` judges the pick, and the real mother's exit calls `IterateMother` again. `_index` moves
 * on inside `Stamp`, so the walk-off callback already finds the next pair.
 */
#include "minigames/idmother/IDMotherStampManager.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/idmother/IDMotherMinigameManager.h"

namespace MiniGames::IDMother_Minigame::IDMother_Scripts {

void IDMotherStampManager::Initialize(std::vector<DoubleMothers> motherCandidates, Ref<WrongItemHandler>) {
    _motherCandidates = std::move(motherCandidates);
    _decisionButtons.Construct();
    IterateMother();
}

void IDMotherStampManager::IterateMother() {
    if (_isGameFinished) return;
    if (const DoubleMothers* pair = CurrentPair()) {
        // The callback runs for each of the two women, so `Show` is called twice per pair.
        pair->Move(motherPositions.Standing->Position(), Action(this, [this] { _decisionButtons.Show(); }));
    } else {
        IDMotherMinigameManager::Instance->Finish(false);
    }
}

void IDMotherStampManager::Stamp(bool decision) {
    const DoubleMothers* pair = CurrentPair();
    if (!pair) return;

    // The sheet is approved whoever is picked: the pick is in who walks off happy.
    pair->Clipboard.Stamp(true);
    _stampController->Use(true);

    const auto [found, real, other] = pair->GetRealMother();
    const Direction picked = decision ? Direction::Left : Direction::Right;
    const Vec3 target = motherPositions.Target->Position();
    const Action next(this, &IDMotherStampManager::IterateMother);
    if (real->_direction == picked) {
        // Only the real mother carries `next`; given to both, it would call the following pair up
        // twice.
        real->Out(target, next, "TrueMotherTrueChoice");
        other->Out(target, {}, "WrongMotherTrueChoice");
        _feedBackAnimator->SetTrigger("Right");
    } else {
        real->Out(target, next, "TrueMotherWrongChoice");
        other->Out(target, {}, "WrongMotherWrongChoice");
        _feedBackAnimator->SetTrigger("Wrong");
        IDMotherMinigameManager::Instance->Finish(true);
        Managers::VibrationManager::Vibrate(HapticTypes::Failure);
        // The real mother still calls `next` on her way out. This flag makes `IterateMother`
        // return then, so a lost game neither brings up another pair nor reports a win.
        _isGameFinished = true;
    }

    ++_index;
    if (const DoubleMothers* pairAfter = CurrentPair()) pairAfter->Clipboard.ComeIn();
}

const DoubleMothers* IDMotherStampManager::CurrentPair() const {
    return _index < std::ssize(_motherCandidates) ? &_motherCandidates[_index] : nullptr;
}

}  // namespace MiniGames::IDMother_Minigame::IDMother_Scripts
