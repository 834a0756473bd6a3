#pragma once

#include "engine/ui/TextLabel.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

/// On the board's trigger: a dart that sticks flashes the light behind it.
class DartBoardTriggerHandler : public Component {
public:
    /// A sprite behind the board, faintly lit at rest.
    Ref<GameObject> _backLight;

    /// Flashes green on the target, red elsewhere, and back.
    void OnTrigger(bool onTarget);
};

class ScoreboardController;

/// On the picture's trigger, in front of the board: a dart in it scores.
class PictureTriggerHandler : public DartBoardTriggerHandler {
public:
    Ref<ScoreboardController> _scoreboardController;

    void UpdateScore(int value);
};

/// The scoreboard: the number counts up to each new score, and enough points arm the last dart.
class ScoreboardController : public Component {
public:
    /// From this score on, the next dart is the last.
    static constexpr int FinalStageScore = 1750;
    /// From this score on, the number shows green.
    static constexpr int GreenScore = 2000;
    static constexpr float CountSeconds = 0.5f;

    Ref<TextLabel> _scoreText;

    void UpdateScore(int scoreValue);

    int Score() const { return _score; }

private:
    int _score = 0;
};

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
