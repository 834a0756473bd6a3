#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"

namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts {

/// The suspect: gives the answers in turn, keeps count of how many were believed and reacts to each verdict.
class Victim : public Component {
public:
    /// Takes the triggers "Relax", "Shake", "EndCheering" and "EndCrying".
    Ref<Animator> _animator;
    /// The bubble's text.
    Ref<Text> _answer;
    std::vector<std::string> _answers;
    /// Shown at the scale (-1, -1, 1), so it is authored turned half round.
    Ref<GameObject> _bubble;

    /// The next answer, or, once they are all given, the end of the game.
    void IterateMessage();
    void PopBubble();
    void DeactiveBubble();
    /// Believed counts one for the suspect, not believed one against.
    void OnDecisionAnimation(bool believe);
    /// Cheers when `condition` holds, and cries otherwise; then ends the game with it.
    void FinishAnimation(bool condition);

    int Score() const { return _score; }

private:
    int _index = 0, _score = 0;
    bool _gameFinished = false;
};

}  // namespace MiniGames::LieDetector_Minigame::LieDetector_Scripts
