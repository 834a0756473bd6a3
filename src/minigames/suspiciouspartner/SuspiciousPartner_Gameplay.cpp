/*
 * Runs a round from choosing the room to playing its verdict. `InitGameplay` passes references
 * down, from game to room to evidence, and then starts the magnifier. Finds travel back up the
 * same way: a piece marks itself found, the room counts it, and the game forwards it to the UI.
 * When the count reaches the size of the evidence list, the room hands its verdict to
 * `FinishGameplay`.
 */
#include "minigames/suspiciouspartner/SuspiciousPartner_Gameplay.h"

#include "engine/motion/Tween.h"

namespace MiniGames::Suspicious_Partner_Minigame {

// Evidence

void SuspiciousPartner_Object::InitObject(SuspiciousPartner_Level& level) {
    _level = level;
    _found = false;
    if (_animEvent) {
        // Removing before adding leaves a single subscription when a room is set up again.
        _animEvent->AnimEventOccuredNonParam.Remove(this, &SuspiciousPartner_Object::Collect);
        _animEvent->AnimEventOccuredNonParam.Add(this, &SuspiciousPartner_Object::Collect);
    }
}

void SuspiciousPartner_Object::OnDestroy() {
    if (_animEvent) _animEvent->AnimEventOccuredNonParam.Remove(this, &SuspiciousPartner_Object::Collect);
}

void SuspiciousPartner_Object::Collect() {
    // A piece counts once, whatever its clip does when the ray comes back to it.
    if (_found) return;
    _found = true;
    SetAnimator("Collect");
    if (_level) _level->OneMoreObjectSeen(_objectIs);
}

void SuspiciousPartner_Object::SetAnimator(const std::string& trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

// Room

void SuspiciousPartner_Level::InitLevel(SuspiciousPartner_Gameplay& gameplay) {
    _gameplay = gameplay;
    _currentEvidenceSeen = 0;
    for (const auto& evidence : _evidenceList) {
        if (evidence) evidence->InitObject(*this);
    }
}

void SuspiciousPartner_Level::OneMoreObjectSeen(StateOfSuspicion status) {
    // The index is the order of discovery from zero, while the counter already includes this
    // piece: the first find reports 0 and leaves 1.
    const int index = _currentEvidenceSeen++;
    if (!_gameplay) return;
    _gameplay->OneMoreObjectSeen(index, status);
    // Runs after the UI has been told, so the last piece is reported before the outro. The verdict
    // is the room's own setting and is not worked out from the pieces' statuses.
    if (_currentEvidenceSeen == std::ssize(_evidenceList)) _gameplay->FinishGameplay(_suspectIs);
}

// Game

void SuspiciousPartner_Gameplay::InitGameplay(int levelIndex) {
    if (_levels.empty()) return;
    const int count = int(_levels.size());
    // Wraps any index into the list, negative ones too: with three rooms, 4 gives room 1 and -1
    // gives room 2.
    _currentLevel = _levels[((levelIndex % count) + count) % count];
    _currentLevel->Object().SetActive(true);
    _currentLevel->InitLevel(*this);
    if (_mercek) _mercek->Init();
}

void SuspiciousPartner_Gameplay::MercekOut() {
    if (!_mercek) return;
    GameObject& magnifier = _mercek->Object();
    Tween::Move(magnifier, magnifier.Position() + Math::Right * MercekOutDistance, MercekOutSeconds);
}

void SuspiciousPartner_Gameplay::FinishGameplay(StateOfSuspicion result) {
    // The outro triggers and `GameFinished` go out once, however often a verdict arrives.
    if (_finished) return;
    _finished = true;
    // Also cancels a dead time still running, so the magnifier cannot wake during the outro.
    if (_mercek) _mercek->SetEnableDevice(false);
    MercekOut();
    const auto trigger = [](const Ref<Animator>& animator, const char* name) {
        if (animator) animator->SetTrigger(name);
    };
    if (result == StateOfSuspicion::Innocent) {
        trigger(_animator, "OutroInnocent");
        trigger(_charAnimator, "Innocent");
        trigger(_ladyAnimator, "Innocent");
    } else {
        trigger(_ladyAnimator, "Cheater");
        trigger(_charAnimator, "Cheater");
        trigger(_animator, "OutroCheater");
    }
    // Raised last, so listeners find the game marked finished and the outro triggers already set.
    GameFinished();
}

void SuspiciousPartner_Gameplay::OneMoreObjectSeen(int index, StateOfSuspicion status) {
    if (_uiObjectsHandler) _uiObjectsHandler->OneMoreObjectSeen(index, status);
}

}  // namespace MiniGames::Suspicious_Partner_Minigame
