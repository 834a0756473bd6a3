#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// The countdown at the top of the screen: a bar that empties while the husband's icon walks towards the scared lover.
/// Its animator takes "Enter" and "Exit".
class FitInTheClosetTimer : public Component {
public:
    /// The husband icon's anchored x at full time and at none.
    static constexpr float AngryManStartX = 352, AngryManEndX = -260;

    Ref<RectTransform> _angryMan;
    Ref<Image> _scaredManImage;
    Ref<Image> _countdownBar;
    Ref<Text> _timerText;
    Ref<::Animator> Animator;
    float TimeLimit = 15;

    bool IsTimeTicking = false;
    Event<> OnTimesUp;

    void Initialize(SpritePtr scaredMan);
    void StartTimer();
    void StopTimer() { IsTimeTicking = false; }
    float TimeRemaining() const { return _timeRemaining; }

protected:
    void OnUpdate() override;

private:
    float _timeRemaining = 0;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
