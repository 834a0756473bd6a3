#pragma once

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/motion/Animator.h"
#include "minigames/suspiciouspartner/Mercek.h"
#include "minigames/suspiciouspartner/StateOfSuspicion.h"
#include "minigames/suspiciouspartner/UIObjectsHandler.h"

namespace MiniGames::Suspicious_Partner_Minigame {

class SuspiciousPartner_Level;

/// A piece of evidence. Its animator takes "Loading", "Cancel" and "Collect"; the end of its discovery clip calls the
/// relay's argument-less event, once.
class SuspiciousPartner_Object : public Component {
public:
    StateOfSuspicion _objectIs = StateOfSuspicion::Innocent;
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEvent;
    Ref<SuspiciousPartner_Level> _level;

    void InitObject(SuspiciousPartner_Level& level);
    void Loading() { SetAnimator("Loading"); }
    void Cancel() { SetAnimator("Cancel"); }
    void Collect();
    void SetAnimator(const std::string& trigger);

    bool IsFound() const { return _found; }

protected:
    void OnDestroy() override;

private:
    bool _found = false;
};

class SuspiciousPartner_Gameplay;

/// One room: its evidence and its verdict.
class SuspiciousPartner_Level : public Component {
public:
    StateOfSuspicion _suspectIs = StateOfSuspicion::Innocent;
    std::vector<Ref<SuspiciousPartner_Object>> _evidenceList;
    Ref<SuspiciousPartner_Gameplay> _gameplay;
    int _currentEvidenceSeen = 0;

    void InitLevel(SuspiciousPartner_Gameplay& gameplay);
    void OneMoreObjectSeen(StateOfSuspicion status);
};

/// Picks the room, hands the magnifier over and plays the verdict.
class SuspiciousPartner_Gameplay : public Component {
public:
    static constexpr float MercekOutDistance = 5, MercekOutSeconds = 0.25f;

    /// The scene's outro, and the two people of the verdict.
    Ref<Animator> _animator, _charAnimator, _ladyAnimator;
    std::vector<Ref<SuspiciousPartner_Level>> _levels;
    Ref<Mercek_Detector> _mercek;
    Ref<UIObjectsHandler> _uiObjectsHandler;
    Ref<SuspiciousPartner_Level> _currentLevel;
    Event<> GameFinished;

    void InitGameplay(int levelIndex);
    void MercekOut();
    void FinishGameplay(StateOfSuspicion result);
    void OneMoreObjectSeen(int index, StateOfSuspicion status);

    bool IsFinished() const { return _finished; }

private:
    bool _finished = false;
};

}  // namespace MiniGames::Suspicious_Partner_Minigame
