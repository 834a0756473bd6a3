#pragma once

#include "minigames/bathroomselfie/BathroomGirlBehaviour.h"
#include "minigames/bathroomselfie/BathroomSelfieInputManager.h"
#include "minigames/bathroomselfie/SelfieGameplayManager.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

/// Judges each touch once, by its first clear movement, against the arrow in the zone.
class SwipeDetector : public Component {
public:
    /// Movements in screen pixels since the last pointer event.
    static constexpr float Jitter = 7, Clear = 20;
    static constexpr float GreenSeconds = 0.3f, PassedSeconds = 0.8f, ShakeSeconds = 0.2f, ShakeTo = -110;
    static constexpr Color Rest = Colors::White, Right{0.25f, 0.81f, 0.44f, 1}, Wrong{1, 0.3f, 0.43f, 1};

    Event<> OnCorrect, OnIncorrect;
    Ref<BathroomGirlBehaviour> BathroomGirl;
    Ref<SelfieGameplayManager> _gameplayManager;
    Ref<BathroomSelfieInputManager> _inputManager;
    Ref<SwipeGenerationBehaviour> _swipeGenerationBehaviour;
    Ref<Image> _pointArea;

    /// The direction of a movement that is clear enough, horizontal first.
    static SwipeDirections Classify(Vec2 delta);

    void CorrectSwipe();
    void IncorrectSwipe();

protected:
    void OnStart() override;

private:
    void Judge(const PointerEvent& data);
    void Open() { _iterated = false; }

    bool _iterated = false, _isTweeningIncorrect = false;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
