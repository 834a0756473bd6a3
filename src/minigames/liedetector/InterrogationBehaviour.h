#pragma once

#include "minigames/liedetector/DecisionBar.h"
#include "minigames/liedetector/DecisionButtons.h"
#include "minigames/liedetector/MeterBehaviour.h"
#include "minigames/liedetector/Victim.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// Runs the questioning: a reading and an answer, a verdict, and again, five times.
class InterrogationBehaviour : public Component {
public:
    /// The verdicts in a questioning.
    static constexpr int Questions = 5;

    Ref<LieDetector_Scripts::MeterBehaviour> MeterBehaviour;
    /// The suspect being questioned; set as play starts.
    Ref<LieDetector_Scripts::Victim> Victim;
    /// One reading for each answer, in order.
    std::vector<LieDetector_Scripts::MeterBehaviour::LieMeter> LieMeters;
    DecisionButtons _decisionButtons;
    DecisionBar _decisionBar;

    void Initialize();
    /// The next reading and answer.
    void IterateNext();
    /// The player's verdict on the answer shown; one per answer.
    void Decide(bool believe);

    /// A verdict has been given on the answer shown.
    bool IsDeciding() const { return isDeciding; }

private:
    int _index = 0;
    bool isDeciding = false;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
