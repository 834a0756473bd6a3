#pragma once

#include "minigames/reallifetinder/RealLifeTinder_Indicators.h"
#include "minigames/reallifetinder/RealLifeTinder_Level.h"

namespace MiniGames::RealLifeTinder {

/// Picks the variant, keeps the three indicators and the tutorial hand, and says when the queue is done.
class RealLifeTinder_Gameplay : public Component {
public:
    /// The variants, authored inactive.
    std::vector<Ref<RealLifeTinder_Level>> _levels;
    Ref<GameObject> _tutorialHand;
    Ref<RealLifeTinder_FunBehaviour> rightObject;
    Ref<RealLifeTinder_MarryBehaviour> upObject;
    Ref<RealLifeTinder_TrashBehaviour> leftObject;
    Event<> GameFinished;

    /// Plays the variant of that index, wrapping around; the hand comes a second later.
    void InitGameplay(int index);
    /// Shows the hand; hides it only the first time it is asked to.
    void TutorialHandStatus(bool value);
    void FinishGame() { GameFinished(); }

    Ref<RealLifeTinder_Level> CurrentLevel() const { return _currentLevel; }

private:
    Ref<RealLifeTinder_Level> _currentLevel;
    bool _firstDragOccured = false;
};

}  // namespace MiniGames::RealLifeTinder
