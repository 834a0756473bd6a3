#pragma once

#include "minigames/bathroomselfie/DirectionArrow.h"
#include "minigames/bathroomselfie/SwipeGenerationBehaviour.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

struct BathroomSelfieTutorial {
    bool IsTutoring = false;
    /// Tutorial stops shown so far.
    int Total = 0;
    /// True for a moment after a correct swipe, which spares the next arrow its stop.
    bool Passed = false;
};

/// Scrolls the strip of arrows from right to left under the point area. Each arrow has a period of 180 units, of which
/// the last 60 are in the zone; the first two arrows stop the strip and show the hand.
class SelfieGameplayManager : public Component {
public:
    static constexpr float Period = 180, ZoneStart = 120, TutorialPoint = 150, End = -2770;
    static constexpr int TutorialSteps = 2;

    Ref<BathroomSelfie_Scripts::SwipeGenerationBehaviour> SwipeGenerationBehaviour;
    /// In strip order.
    std::vector<Ref<DirectionArrow>> Arrows;
    Ref<DirectionArrow> CurrentArrow;
    BathroomSelfieTutorial Tutorial;
    Ref<RectTransform> _arrowGroup;
    /// Takes the touches for the input component.
    Ref<Image> _inputManagerImage;
    /// Units a second.
    float _flowSpeed = 120;

    bool InZone() const { return _inZone; }
    void SetInZone(bool inZone) { _inZone = inZone; }
    /// Whether the player's touches reach the input component.
    void ActiveGameplay(bool value) { _inputManagerImage->RaycastTarget = value; }
    void IterateArrow();
    bool IsFinished() const { return _gameplayFinished; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool _inZone = false, _arrowAssigned = false, _arrowOutOfRange = false, _gameplayFinished = false;
    int _index = 0;
};

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
